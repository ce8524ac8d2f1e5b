#pragma once

#include <QString>

// The per-user settings store. The program keeps exactly one value in it.
namespace Settings {

inline constexpr char kLastReminderDate[] = "LastReminderDate";

// The stored text, or an empty one when nothing (readable) is stored.
QString value(const char *key);
// Stores the text; a store that cannot be written is left as it is, and logged.
void setValue(const char *key, const QString &text);

} // namespace Settings
