#include "links/TellAFriend.h"
#include "links/Addresses.h"
#include "links/LinkTarget.h"

#include <QCoreApplication>
#include <QUrl>

namespace modTellAFriend {

namespace {

// SendReferral's checks, in the order it makes them.
struct RequiredValue {
    QString ReferralFields::*value;
    const char *placeholder;
    const char *missingMessage;
};

// clang-format off
constexpr RequiredValue kRequiredValues[] = {
    {&ReferralFields::senderName, kNamePlaceholder,
     QT_TRANSLATE_NOOP("Referral", "Please Enter Your Name")},
    {&ReferralFields::senderEmail, kEmailPlaceholder,
     QT_TRANSLATE_NOOP("Referral", "Please Enter Your Email")},
    {&ReferralFields::message, kMessagePlaceholder,
     QT_TRANSLATE_NOOP("Referral", "Please Enter Your Message")},
    {&ReferralFields::friendName, kFriendNamePlaceholder,
     QT_TRANSLATE_NOOP("Referral", "Please Enter Your Friend's Name")},
    {&ReferralFields::friendEmail, kFriendEmailPlaceholder,
     QT_TRANSLATE_NOOP("Referral", "Please Enter Your Friend's Email")},
};
// clang-format on

bool hasAtAndDot(const QString &address)
{
    return address.contains(QLatin1Char('@')) && address.contains(QLatin1Char('.'));
}

QString queryItem(const char *name, const QString &value)
{
    return QLatin1String(name) + QLatin1Char('=')
           + QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString referralText(const char *text)
{
    return QCoreApplication::translate("Referral", text);
}

QString withoutOuterSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == QLatin1Char(' '))
        ++first;
    while (end > first && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(first, end - first);
}

ReferralFields withoutOuterSpaces(const ReferralFields &typed)
{
    return {withoutOuterSpaces(typed.senderName), withoutOuterSpaces(typed.senderEmail),
            withoutOuterSpaces(typed.message), withoutOuterSpaces(typed.friendName),
            withoutOuterSpaces(typed.friendEmail)};
}

std::optional<QString> submitCheckFailure(const ReferralFields &fields)
{
    if (fields.senderEmail == fields.friendEmail)
        return referralText(QT_TRANSLATE_NOOP("Referral", "Please Enter Distinct Email Addresses"));
    if (!hasAtAndDot(fields.senderEmail) || !hasAtAndDot(fields.friendEmail))
        return referralText(QT_TRANSLATE_NOOP("Referral", "Please Enter Proper Email Address"));
    return std::nullopt;
}

std::optional<QString> sendCheckFailure(const ReferralFields &fields)
{
    for (const RequiredValue &required : kRequiredValues) {
        const QString value = withoutOuterSpaces(fields.*required.value);
        if (value.isEmpty() || value == referralText(required.placeholder))
            return referralText(required.missingMessage);
    }
    return std::nullopt;
}

QString referralAddress(const ReferralFields &fields)
{
    const QStringList items = {
        queryItem("taf1", fields.senderName),
        queryItem("taf2", fields.senderEmail),
        queryItem("taf3", fields.message),
        queryItem("taf4", fields.friendName),
        queryItem("taf5", fields.friendEmail),
        queryItem("taf6", QString::fromLatin1(Addresses::kProductSiteAddress)),
    };
    return QString::fromLatin1(Addresses::kReferAFriendPage) + QLatin1Char('?')
           + items.join(QLatin1Char('&'));
}

void Submit(const ReferralFields &typed, const Complain &complain)
{
    const ReferralFields fields = withoutOuterSpaces(typed);
    if (const std::optional<QString> failure = submitCheckFailure(fields)) {
        complain(*failure);
        return;
    }
    SendReferral(fields, complain);
}

void SendReferral(const ReferralFields &fields, const Complain &complain)
{
    if (const std::optional<QString> failure = sendCheckFailure(fields)) {
        complain(*failure);
        return;
    }
    OpenWebPage(referralAddress(fields));
}

} // namespace modTellAFriend
