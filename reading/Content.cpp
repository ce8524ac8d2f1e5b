#include "reading/Content.h"
#include "reading/Language.h"
#include "reading/Logging.h"

#include <QFile>

using namespace Qt::StringLiterals;

QString contentText(const QString &name)
{
    QFile file(inProgramLanguage(u":/text"_s, name + u".txt"_s));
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
