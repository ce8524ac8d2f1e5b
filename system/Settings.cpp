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
    const QVariant stored = store().value(QLatin1String(key));
    return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

void Settings::setValue(const char *key, const QString &text)
{
    QSettings settings = store();
    settings.setValue(QLatin1String(key), text);
    settings.sync();
}
