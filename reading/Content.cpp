#include "reading/Content.h"
#include "reading/Logging.h"

#include <QFile>
#include <QLocale>

using namespace Qt::StringLiterals;

QString contentText(const QString &name)
{
    // The program's language is the default locale (see installTranslations).
    const QString language = QLocale::languageToCode(QLocale().language());
    QFile file(u":/text/%1/%2.txt"_s.arg(language, name));
    if (!file.exists())
        file.setFileName(u":/text/%1.txt"_s.arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcResources, "Could not read the built-in text %s",
                  qUtf8Printable(file.fileName()));
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
