#include "system/Logging.h"
#include "system/Settings.h"

#include <QSettings>

namespace {

QSettings store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quellmoor"),
                     QStringLiteral("Velarune"));
}

} // namespace

QString Settings::value(const char *key)
{
    const QSettings settings = store();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcSettings, "Could not read %s", qUtf8Printable(settings.fileName()));
    const QVariant stored = settings.value(QLatin1String(key));
    return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

void Settings::setValue(const char *key, const QString &text)
{
    QSettings settings = store();
    settings.setValue(QLatin1String(key), text);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcSettings, "Could not store %s in %s", key, qUtf8Printable(settings.fileName()));
}
