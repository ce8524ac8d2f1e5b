#include "reading/Content.h"
#include "reading/Logging.h"

#include <QFile>

QString contentText(const QString &name)
{
    QFile file(QStringLiteral(":/text/%1.txt").arg(name));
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
