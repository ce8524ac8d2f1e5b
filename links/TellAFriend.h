#pragma once

#include <QString>
#include <functional>
#include <optional>

// The refer-a-friend request of the farewell window: the values the user typed, the
// checks they must pass, and the web address that carries them to the maker's page.
namespace modTellAFriend {

// The five values of one submission, each without leading and trailing spaces.
struct ReferralFields {
    QString senderName;
    QString senderEmail;
    QString message;
    QString friendName;
    QString friendEmail;
};

// Each field starts with its placeholder, which also marks it as not filled in. The user
// sees it as referralText gives it.
inline constexpr char kNamePlaceholder[] = QT_TRANSLATE_NOOP("Referral", "Your Name");
inline constexpr char kEmailPlaceholder[] = QT_TRANSLATE_NOOP("Referral", "Your Email Address");
inline constexpr char kMessagePlaceholder[] = QT_TRANSLATE_NOOP("Referral", "Your Message");
inline constexpr char kFriendNamePlaceholder[] = QT_TRANSLATE_NOOP("Referral", "Friend's Name");
inline constexpr char kFriendEmailPlaceholder[] = QT_TRANSLATE_NOOP("Referral",
                                                                    "Friend's Email Address");

// A placeholder or message of the request as the user sees it: in the language the
// program speaks.
QString referralText(const char *text);

// Removes leading and trailing space characters only; tabs and line breaks stay.
QString withoutOuterSpaces(const QString &text);
ReferralFields withoutOuterSpaces(const ReferralFields &typed);

// The message of the first check of the Submit button that fails, none if all pass:
// two distinct e-mail addresses, each with an "@" and a ".".
std::optional<QString> submitCheckFailure(const ReferralFields &fields);

// The message of the first value SendReferral finds missing (empty or its placeholder).
std::optional<QString> sendCheckFailure(const ReferralFields &fields);

// The request address: the referral page with the query fields taf1..taf6. Every value
// is percent-encoded, so whatever was typed arrives as that text in its own field.
QString referralAddress(const ReferralFields &fields);

// Tells the user what is wrong with a submission; the window decides how.
using Complain = std::function<void(const QString &message)>;

// The Submit button: takes the typed values without their outer spaces, checks them
// and hands them to SendReferral, or complains with the first failing check's message.
void Submit(const ReferralFields &typed, const Complain &complain);

// Checks the values, then opens the request address in the browser, or complains with
// the message of the first value missing.
void SendReferral(const ReferralFields &fields, const Complain &complain);

} // namespace modTellAFriend
