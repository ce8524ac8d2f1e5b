#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// Asks the user a question and tells whether the answer was yes.
using AskYesNo = std::function<bool(const QString &question)>;

// Once in a while, at start-up, offers to open the product's download page: `ask` puts
// the question. The date of the last reminder is kept in the settings store as an ISO
// date text (yyyy-MM-dd).
void UpdateReminder(const AskYesNo &ask);

namespace Reminder {

// Translated in the context "UpdateReminder"; the \r breaks the line.
inline constexpr char kQuestion[] = QT_TRANSLATE_NOOP(
    "UpdateReminder",
    "There maybe an update to this software available\rDo you want to check for an update?");

// The stored text as a date; none when it is empty or not a valid ISO date.
std::optional<QDate> parseStoredDate(const QString &text);

// Due when the stored date lies 15 or more calendar days away from today, either way.
bool isDue(QDate stored, QDate today);

} // namespace Reminder
