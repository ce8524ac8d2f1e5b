/*
 * Tests the refer-a-friend logic through its plain functions: withoutOuterSpaces, Submit and
 * SendReferral with the messages they report, and referralAddress. The submitted and sent helpers
 * gather each message passed to their callback into a list. The tests expect a submission that
 * passes every check to add exactly one address to m_pages.urls, which init empties before each
 * test function. Each opened address is read two ways, by QUrlQuery and by serverReadQuery, so a
 * value encoded wrongly for either reader fails. expectedQuery fixes the field names, their order
 * and the closing taf6 product address.
 */
#include "links/Addresses.h"
#include "links/TellAFriend.h"
#include "tests/support/OpenedPages.h"

#include <QRandomGenerator>
#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

using namespace modTellAFriend;

// Registers ReferralFields with the meta-type system so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(ReferralFields)

namespace {

// The message placeholder keeps its line break. Trimming leaves the line break in place, so this
// text is accepted as a message, while a bare "Your Message" is rejected.
const QString kUntouchedMessage = QStringLiteral("Your Message\r\n");

// The form as first shown, with each field holding its placeholder. Fields are in the order sender
// name, sender e-mail, message, friend name, friend e-mail.
ReferralFields untouchedForm()
{
    return {QStringLiteral("Your Name"), QStringLiteral("Your Email Address"), kUntouchedMessage,
            QStringLiteral("Friend's Name"), QStringLiteral("Friend's Email Address")};
}

// A form that passes every check; the "everything filled in" row expects no message for it.
ReferralFields filledForm()
{
    return {QStringLiteral("Ann Reed"), QStringLiteral("ann@mail.example"),
            QStringLiteral("Try this one"), QStringLiteral("Bo Lind"),
            QStringLiteral("bo@mail.example")};
}

// The query of an address, decoded, as name and value pairs in their order.
QList<QPair<QString, QString>> decodedQuery(const QUrl &url)
{
    // FullyDecoded turns escapes such as "%26" back into "&". QUrlQuery leaves "+" as it is, which
    // is why serverReadQuery also checks each address.
    return QUrlQuery(url).queryItems(QUrl::FullyDecoded);
}

// The query as a web server reads it: fields split at "&", name and value at the first
// "=", and "+" taken for a space before percent-decoding.
QList<QPair<QString, QString>> serverReadQuery(const QUrl &url)
{
    QList<QPair<QString, QString>> fields;
    // The query is split while it is still encoded, so an "&" or "=" inside a value, sent as an
    // escape, cannot split a field.
    const QString query = url.query(QUrl::FullyEncoded);
    for (const QString &field : query.split(QLatin1Char('&'))) {
        // With no "=", indexOf gives -1, so left(-1) and mid(0) both return the whole field as its
        // name and its value.
        const qsizetype equals = field.indexOf(QLatin1Char('='));
        // "+" becomes a space before decoding. A literal "+" therefore reads as a space, while an
        // escaped "%2B" survives as "+". The encoded query is ASCII, so toLatin1 loses nothing.
        auto decoded = [](QString part) {
            return QUrl::fromPercentEncoding(
                part.replace(QLatin1Char('+'), QLatin1Char(' ')).toLatin1());
        };
        fields.append({decoded(field.left(equals)), decoded(field.mid(equals + 1))});
    }
    return fields;
}

QList<QPair<QString, QString>> expectedQuery(const ReferralFields &values)
{
    return {{u"taf1"_s, values.senderName},
            {u"taf2"_s, values.senderEmail},
            {u"taf3"_s, values.message},
            {u"taf4"_s, values.friendName},
            {u"taf5"_s, values.friendEmail},
            {u"taf6"_s, QString::fromLatin1(Addresses::kProductSiteAddress)}};
}

// What the user is told of a submission of `typed` values, in order.
QStringList submitted(const ReferralFields &typed)
{
    QStringList said;
    // The lambda captures by reference, and the list is read after Submit returns. The tests
    // therefore rely on every message being reported before Submit returns.
    Submit(typed, [&said](const QString &message) { said << message; });
    return said;
}

// What the user is told when the `kept` values are sent.
QStringList sent(const ReferralFields &kept)
{
    QStringList said;
    SendReferral(kept, [&said](const QString &message) { said << message; });
    return said;
}

} // namespace

// The refer-a-friend request: its checks with their exact messages, and the address
// that carries the values to the maker's page.
class TestReferral : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void outerSpacesOnly_data();
    void outerSpacesOnly();
    void submitShowsFirstFailingCheck_data();
    void submitShowsFirstFailingCheck();
    void submitNeverAsksForAnEmailItsOwnChecksRejected();
    void submitChecksTheValuesWithoutOuterSpaces();
    void sendReferralChecksInOrder_data();
    void sendReferralChecksInOrder();
    void sentAddressCarriesTheTrimmedValues_data();
    void sentAddressCarriesTheTrimmedValues();
    void addressSurvivesAnyText();
    void eachSubmissionOpensOneMorePage();

private:
    // Collects the addresses opened during a test; the tests read and clear only its urls list.
    OpenedPages m_pages;
};

// QtTest runs init before each test function, so page counts start from zero in each test.
void TestReferral::init()
{
    m_pages.urls.clear();
}

void TestReferral::outerSpacesOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Only outer spaces go. Tabs, line breaks and the no-break space U+00A0 stay, and inner runs
    // of spaces are kept, as in " Ann  Reed " becoming "Ann  Reed".
    QTest::newRow("outer spaces") << QStringLiteral("  Ann  ") << QStringLiteral("Ann");
    QTest::newRow("inner spaces stay")
        << QStringLiteral(" Ann  Reed ") << QStringLiteral("Ann  Reed");
    QTest::newRow("only spaces") << QStringLiteral("    ") << QStringLiteral("");
    QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("");
    QTest::newRow("tabs stay") << QStringLiteral("\tAnn\t") << QStringLiteral("\tAnn\t");
    QTest::newRow("line break stays")
        << QStringLiteral(" Your Message\r\n") << QStringLiteral("Your Message\r\n");
    QTest::newRow("space after a line break")
        << QStringLiteral("Hi\r\n ") << QStringLiteral("Hi\r\n");
    QTest::newRow("no-break space stays")
        << QString(QChar(0xA0)) + u"Ann"_s << QString(QChar(0xA0)) + u"Ann"_s;
}

void TestReferral::outerSpacesOnly()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(withoutOuterSpaces(typed), kept);
}

void TestReferral::submitShowsFirstFailingCheck_data()
{
    QTest::addColumn<ReferralFields>("typed");
    QTest::addColumn<QString>("message"); // empty: all checks pass and the page opens

    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    ReferralFields f;

    // The two e-mail placeholders differ, so the distinctness check passes. The properness check
    // then fails because neither placeholder has an "@".
    QTest::newRow("untouched form") << untouchedForm() << proper;
    f = untouchedForm();
    // Two empty addresses are equal, and the distinctness message comes before the properness
    // message.
    f.senderEmail = f.friendEmail = u""_s;
    QTest::newRow("both e-mails emptied") << f << distinct;
    f = filledForm();
    // "  " and " " both trim to "", so they count as the same address.
    f.senderEmail = u"  "_s;
    f.friendEmail = u" "_s;
    QTest::newRow("both e-mails only spaces") << f << distinct;
    f = filledForm();
    f.friendEmail = u" ann@mail.example "_s;
    QTest::newRow("same e-mail, outer spaces aside") << f << distinct;
    f = filledForm();
    // The e-mail comparison is case-sensitive, so addresses differing only in case pass as
    // distinct.
    f.friendEmail = u"ANN@mail.example"_s;
    QTest::newRow("e-mails differing in case only") << f << QString();
    f = filledForm();
    // A proper address here needs both an "@" and a ".". Each of the next two rows drops one of
    // them.
    f.senderEmail = u"ann@mailexample"_s;
    QTest::newRow("sender e-mail without dot") << f << proper;
    f = filledForm();
    f.friendEmail = u"bo.mail.example"_s;
    QTest::newRow("friend e-mail without @") << f << proper;
    f = filledForm();
    f.senderEmail = u""_s;
    QTest::newRow("sender e-mail empty") << f << proper;
    f = filledForm();
    // The friend's placeholder is rejected as improper because it has no "@".
    f.friendEmail = u"Friend's Email Address"_s;
    QTest::newRow("friend e-mail untouched") << f << proper;
    f = filledForm();
    f.senderName = u"Your Name"_s;
    QTest::newRow("sender name untouched") << f << QStringLiteral("Please Enter Your Name");
    f = filledForm();
    // The name is trimmed before it is compared with the placeholder, so "   Your Name " still
    // matches.
    f.senderName = u"   Your Name "_s;
    QTest::newRow("sender name placeholder in spaces")
        << f << QStringLiteral("Please Enter Your Name");
    f = filledForm();
    f.senderName = u"   "_s;
    QTest::newRow("sender name only spaces") << f << QStringLiteral("Please Enter Your Name");
    f = filledForm();
    // The placeholder comparison is case-sensitive, so "your name" counts as a real name.
    f.senderName = u"your name"_s;
    QTest::newRow("placeholder in other case counts as a name") << f << QString();
    f = filledForm();
    // Without its line break the text equals the trimmed placeholder and is rejected. With the
    // line break (kUntouchedMessage) it passes.
    f.message = u"Your Message"_s;
    QTest::newRow("message emptied and left") << f << QStringLiteral("Please Enter Your Message");
    f = filledForm();
    f.message = u""_s;
    QTest::newRow("message empty") << f << QStringLiteral("Please Enter Your Message");
    f = filledForm();
    f.message = kUntouchedMessage;
    QTest::newRow("message untouched") << f << QString();
    f = filledForm();
    f.friendName = u"Friend's Name"_s;
    QTest::newRow("friend name untouched")
        << f << QStringLiteral("Please Enter Your Friend's Name");
    f = filledForm();
    f.friendName = u""_s;
    QTest::newRow("friend name empty") << f << QStringLiteral("Please Enter Your Friend's Name");
    f = filledForm();
    // These three rows fix the order of checks: distinct, then proper e-mails, then sender name,
    // then message, then friend name.
    f.senderName = u""_s;
    f.message = u""_s;
    QTest::newRow("name is checked before message")
        << f << QStringLiteral("Please Enter Your Name");
    f = filledForm();
    f.message = u""_s;
    f.friendName = u""_s;
    QTest::newRow("message is checked before friend's name")
        << f << QStringLiteral("Please Enter Your Message");
    f = filledForm();
    f.senderName = u""_s;
    f.friendEmail = f.senderEmail;
    QTest::newRow("e-mail checks come before the name") << f << distinct;
    QTest::newRow("everything filled in") << filledForm() << QString();
}

void TestReferral::submitShowsFirstFailingCheck()
{
    QFETCH(ReferralFields, typed);
    QFETCH(QString, message);

    const QStringList seen = submitted(typed);

    // An empty expected message marks the passing case. It must produce no message and one page
    // whose query holds the trimmed values.
    if (message.isEmpty()) {
        QCOMPARE(seen.size(), 0);
        QCOMPARE(m_pages.urls.size(), 1);
        QCOMPARE(decodedQuery(m_pages.urls.first()), expectedQuery(withoutOuterSpaces(typed)));
        return;
    }
    QCOMPARE(seen, QStringList{message});
    QVERIFY(m_pages.urls.isEmpty());
}

// The Submit button's own checks reject every e-mail address that SendReferral would
// call missing, so its two e-mail messages never come up from the button.
void TestReferral::submitNeverAsksForAnEmailItsOwnChecksRejected()
{
    // Empty, blank, both placeholders, a proper address with outer spaces, a proper one, and two
    // improper ones. Every sender is paired with every friend address.
    const QStringList addresses = {u""_s,
                                   u"   "_s,
                                   u"Your Email Address"_s,
                                   u"Friend's Email Address"_s,
                                   u" ann@mail.example "_s,
                                   u"bo@mail.example"_s,
                                   u"ann@mail"_s,
                                   u"ann.mail"_s};
    // Counts submissions that produced no message and so opened a page.
    int sent = 0;
    for (const QString &sender : addresses) {
        for (const QString &friendAddress : addresses) {
            ReferralFields typed = filledForm();
            typed.senderEmail = sender;
            typed.friendEmail = friendAddress;
            const QStringList seen = submitted(typed);
            for (const QString &text : seen) {
                QVERIFY2(text != QLatin1String("Please Enter Your Email")
                             && text != QLatin1String("Please Enter Your Friend's Email"),
                         qPrintable(sender + u" / "_s + friendAddress));
            }
            sent += seen.isEmpty() ? 1 : 0;
        }
    }
    QCOMPARE(sent, 2); // only the two proper, distinct addresses, either way round
    // Each silent submission opens one page, and the 64 pairs run in one test function, so the
    // count covers all of them.
    QCOMPARE(m_pages.urls.size(), 2);
}

// The checks see the values as they are sent: without their outer spaces.
void TestReferral::submitChecksTheValuesWithoutOuterSpaces()
{
    ReferralFields typed = filledForm();
    typed.senderEmail = QStringLiteral("  ann@mail.example");
    typed.friendEmail = QStringLiteral("ann@mail.example  ");
    QCOMPARE(submitted(typed),
             QStringList{QStringLiteral("Please Enter Distinct Email Addresses")});
    typed = filledForm();
    typed.senderName = QStringLiteral("   ");
    QCOMPARE(submitted(typed), QStringList{QStringLiteral("Please Enter Your Name")});
    QVERIFY(m_pages.urls.isEmpty());
}

// SendReferral checks fields in form order: sender name, sender e-mail, message, friend name,
// friend e-mail. It reports only the first failure.
void TestReferral::sendReferralChecksInOrder_data()
{
    QTest::addColumn<ReferralFields>("kept");
    QTest::addColumn<QString>("message");
    ReferralFields f;

    QTest::newRow("all placeholders")
        << untouchedForm() << QStringLiteral("Please Enter Your Name");
    f = filledForm();
    f.senderEmail = u"Your Email Address"_s;
    QTest::newRow("sender e-mail placeholder") << f << QStringLiteral("Please Enter Your Email");
    f = filledForm();
    f.senderEmail = u""_s;
    QTest::newRow("sender e-mail empty") << f << QStringLiteral("Please Enter Your Email");
    f = filledForm();
    // The placeholder is matched even when surrounded by spaces, so outer spaces are ignored here
    // too.
    f.message = u"  Your Message  "_s;
    QTest::newRow("message placeholder in spaces")
        << f << QStringLiteral("Please Enter Your Message");
    f = filledForm();
    f.friendName = u"Friend's Name"_s;
    QTest::newRow("friend's name placeholder")
        << f << QStringLiteral("Please Enter Your Friend's Name");
    f = filledForm();
    f.friendEmail = u"Friend's Email Address"_s;
    QTest::newRow("friend e-mail placeholder")
        << f << QStringLiteral("Please Enter Your Friend's Email");
    f = filledForm();
    f.friendEmail = u" "_s;
    QTest::newRow("friend e-mail only a space")
        << f << QStringLiteral("Please Enter Your Friend's Email");
    f = filledForm();
    f.senderEmail = u"Friend's Email Address"_s;
    f.friendEmail = u"Your Email Address"_s;
    // Each field is compared only with its own placeholder, so the swapped placeholders pass. No
    // format or distinctness check is made here.
    QTest::newRow("placeholders swapped are values") << f << QString();
    QTest::newRow("all filled in") << filledForm() << QString();
}

void TestReferral::sendReferralChecksInOrder()
{
    QFETCH(ReferralFields, kept);
    QFETCH(QString, message);

    const QStringList seen = sent(kept);

    // At most one message, and a page opens exactly when there is none.
    QCOMPARE(seen.size(), message.isEmpty() ? 0 : 1);
    QCOMPARE(m_pages.urls.size(), message.isEmpty() ? 1 : 0);
    if (!message.isEmpty())
        QCOMPARE(seen.first(), message);
}

void TestReferral::sentAddressCarriesTheTrimmedValues_data()
{
    QTest::addColumn<ReferralFields>("typed");
    QTest::addColumn<ReferralFields>("sent");
    ReferralFields typed = filledForm();

    // The expected values come from withoutOuterSpaces itself. That function is checked separately
    // in outerSpacesOnly.
    auto add = [](const char *name, const ReferralFields &typed) {
        QTest::newRow(name) << typed << withoutOuterSpaces(typed);
    };
    typed.senderName = u"Ann & Bo=friends #1"_s;
    // Text shaped like extra query fields must stay inside taf4 and must not add a second taf6 or
    // a taf7.
    typed.friendName = u"taf6=https://elsewhere.example/&taf7=x"_s;
    add("ampersand, equals and hash", typed);
    typed = filledForm();
    // A literal "+" must reach the server as "+", not as a space. serverReadQuery catches it if it
    // was left unescaped.
    typed.senderName = u"  C++ fan + friend  "_s;
    typed.senderEmail = u"ann+tarot@mail.example"_s;
    add("plus signs and outer spaces", typed);
    typed = filledForm();
    typed.message = kUntouchedMessage;
    add("untouched message with its line break", typed);
    typed = filledForm();
    typed.message = u"Line one\r\nLine two\n\tand a tab? 100% sure; a/b\\c"_s;
    add("line breaks, tab, percent and slashes", typed);
    typed = filledForm();
    typed.senderName = QStringLiteral("Zoë Ångström");
    typed.friendName = QStringLiteral("Łucja Dvořák 星");
    typed.message = QStringLiteral("Ça va? Grüße — «tarot»");
    add("letters beyond ASCII", typed);
    typed = filledForm();
    // The value must arrive as typed, escapes included, so it must not be decoded twice.
    typed.senderName = u"%41%2B already encoded?"_s;
    add("text that looks encoded", typed);
}

void TestReferral::sentAddressCarriesTheTrimmedValues()
{
    QFETCH(ReferralFields, typed);
    QFETCH(ReferralFields, sent);

    QCOMPARE(submitted(typed), QStringList{});
    QCOMPARE(m_pages.urls.size(), 1);

    const QUrl opened = m_pages.urls.first();
    // Only the query may vary. Scheme, host and path must match kReferAFriendPage. A "#" in a
    // value must be escaped, or it would start a fragment.
    const QUrl page(QString::fromLatin1(Addresses::kReferAFriendPage));
    QCOMPARE(opened.scheme(), page.scheme());
    QCOMPARE(opened.host(), page.host());
    QCOMPARE(opened.path(), page.path());
    QVERIFY(!opened.hasFragment());
    QCOMPARE(decodedQuery(opened), expectedQuery(sent));
    QCOMPARE(serverReadQuery(opened), expectedQuery(sent));
    // Ties Submit's opened address to referralAddress, character for character.
    QCOMPARE(opened.toString(QUrl::FullyEncoded), referralAddress(sent));
}

// Whatever the values hold, the address is well formed and decodes to exactly them.
void TestReferral::addressSurvivesAnyText()
{
    // Mixes URL delimiters, "+", "%", quotes, tab and line breaks, letters beyond ASCII and a
    // zero-width space.
    const QString alphabet = QStringLiteral("aZ9 &=#+%?/;:@.,!'\"<>[]{}|\\^`~\t\r\nöß€星\u200b");
    // A fixed seed makes every run produce the same 2000 cases, so a failure can be reproduced.
    QRandomGenerator random(20240611);
    auto randomText = [&] {
        QString text;
        // Lengths run from 0 to 11, so empty values are covered.
        const int length = random.bounded(12);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(int(alphabet.size())));
        return text;
    };
    for (int round = 0; round < 2000; ++round) {
        const ReferralFields values{randomText(), randomText(), randomText(), randomText(),
                                    randomText()};
        // StrictMode makes the parse fail on malformed escapes and characters not allowed in an
        // address.
        const QUrl url(referralAddress(values), QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        // Removing the query must leave exactly the page address.
        QCOMPARE(url.toString(QUrl::RemoveQuery),
                 QString::fromLatin1(Addresses::kReferAFriendPage));
        QCOMPARE(decodedQuery(url), expectedQuery(values));
        QCOMPARE(serverReadQuery(url), expectedQuery(values));
    }
}

void TestReferral::eachSubmissionOpensOneMorePage()
{
    // Three identical submissions must each open a page with the same address, so nothing carries
    // over from one submission to the next.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(submitted(filledForm()), QStringList{});
    QCOMPARE(m_pages.urls.size(), 3);
    QCOMPARE(m_pages.urls.at(2), m_pages.urls.at(0));
    QCOMPARE(m_pages.urls.at(1), m_pages.urls.at(0));
}

QTEST_MAIN(TestReferral)
#include "tst_referral.moc"
