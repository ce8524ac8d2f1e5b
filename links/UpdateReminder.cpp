#include "links/UpdateReminder.h"
#include "links/LinkTarget.h"
#include "system/Settings.h"

#include <QCoreApplication>

std::optional<QDate> Reminder::parseStoredDate(const QString &text)
{
    const QDate date = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool Reminder::isDue(QDate stored, QDate today)
{
    const qint64 days = today.daysTo(stored);
    return days < -14 || days > 14;
}

void UpdateReminder(const AskYesNo &ask)
{
    const QDate today = QDate::currentDate();
    const QString todayText = today.toString(Qt::ISODate);
    const std::optional<QDate> stored =
        Reminder::parseStoredDate(Settings::value(Settings::kLastReminderDate));
    // No date yet, or one that cannot be read: this counts as the first run, so a
    // damaged value cannot switch the reminder off for good.
    if (!stored) {
        Settings::setValue(Settings::kLastReminderDate, todayText);
        return;
    }
    if (!Reminder::isDue(*stored, today))
        return;
    const bool wantsUpdate =
        ask(QCoreApplication::translate("UpdateReminder", Reminder::kQuestion));
    Settings::setValue(Settings::kLastReminderDate, todayText);
    if (wantsUpdate)
        OpenLink(LinkTarget::UpdateDownload);
}
