#include "links/Addresses.h"
#include "links/LinkTarget.h"
#include "tests/support/OpenedPages.h"

#include <QtTest>
#include <set>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(LinkTarget)

namespace {

// Schemes the tests catch, so that nothing ever reaches a real browser.
const QStringList kCaughtSchemes = {u"https"_s, u"http"_s, u"file"_s, u"ftp"_s, u"mailto"_s};

} // namespace

// The link table and the operations that open web pages.
class TestLinks : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void rowHasItsSitesAbsoluteAddress_data();
    void rowHasItsSitesAbsoluteAddress();
    void rowsHaveDistinctAddresses();
    void openLinkOpensItsRowOncePerCall_data();
    void openLinkOpensItsRowOncePerCall();
    void addressReachesTheBrowserUnchanged_data();
    void addressReachesTheBrowserUnchanged();
    void malformedAddressOpensNothing_data();
    void malformedAddressOpensNothing();

private:
    OpenedPages m_pages{kCaughtSchemes};
};

void TestLinks::init()
{
    m_pages.urls.clear();
}

void TestLinks::rowHasItsSitesAbsoluteAddress_data()
{
    QTest::addColumn<LinkTarget>("target");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("site");
    const QString product = QStringLiteral("www.velarune.example");
    const QString maker = QStringLiteral("www.quellmoor.example");
    const struct {
        const char *name;
        LinkTarget target;
        const char *address;
        const QString &site;
    } rows[] = {
        {"OnlineHelp", LinkTarget::OnlineHelp, Addresses::kOnlineHelp, product},
        {"HomePage", LinkTarget::HomePage, Addresses::kMakerHome, maker},
        {"UpdateDownload", LinkTarget::UpdateDownload, Addresses::kUpdateDownload, product},
        {"DonationInfo", LinkTarget::DonationInfo, Addresses::kDonationInfo, maker},
        {"CoBranding", LinkTarget::CoBranding, Addresses::kCoBranding, maker},
        {"FullBranding", LinkTarget::FullBranding, Addresses::kFullBranding, maker},
        {"ProductRange", LinkTarget::ProductRange, Addresses::kProductRange, maker},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.target << QString::fromLatin1(row.address) << row.site;
}

void TestLinks::rowHasItsSitesAbsoluteAddress()
{
    QFETCH(LinkTarget, target);
    QFETCH(QString, address);
    QFETCH(QString, site);
    QCOMPARE(linkAddress(target), address);
    const QUrl url(address, QUrl::StrictMode);
    QVERIFY(url.isValid());
    QVERIFY(!url.isRelative());
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.host(), site);
}

void TestLinks::rowsHaveDistinctAddresses()
{
    const LinkTarget targets[] = {LinkTarget::OnlineHelp,     LinkTarget::HomePage,
                                  LinkTarget::UpdateDownload, LinkTarget::DonationInfo,
                                  LinkTarget::CoBranding,     LinkTarget::FullBranding,
                                  LinkTarget::ProductRange};
    std::set<QString> addresses;
    for (LinkTarget target : targets)
        addresses.insert(
            QUrl(linkAddress(target)).adjusted(QUrl::NormalizePathSegments).toString());
    QCOMPARE(addresses.size(), std::size(targets));
}

void TestLinks::openLinkOpensItsRowOncePerCall_data()
{
    rowHasItsSitesAbsoluteAddress_data();
}

void TestLinks::openLinkOpensItsRowOncePerCall()
{
    QFETCH(LinkTarget, target);
    QFETCH(QString, address);
    OpenLink(target);
    QCOMPARE(m_pages.urls, QList<QUrl>({QUrl(address)}));
    OpenLink(target); // nothing is remembered between calls
    QCOMPARE(m_pages.urls, QList<QUrl>({QUrl(address), QUrl(address)}));
}

void TestLinks::addressReachesTheBrowserUnchanged_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("plain page") << QStringLiteral("https://www.quellmoor.example/programs.html");
    QTest::newRow("encoded query")
        << QStringLiteral("https://www.quellmoor.example/r?a=b%26c%3Dd&e=%20%0D%0A");
    QTest::newRow("port and fragment")
        << QStringLiteral("https://www.velarune.example:8443/help.html#top");
    QTest::newRow("other scheme") << QStringLiteral("http://www.velarune.example/");
}

void TestLinks::addressReachesTheBrowserUnchanged()
{
    QFETCH(QString, address);
    QVERIFY(OpenWebPage(address));
    QCOMPARE(m_pages.urls.size(), 1);
    QCOMPARE(m_pages.urls.first().toString(QUrl::FullyEncoded), address);
}

void TestLinks::malformedAddressOpensNothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("empty") << QString();
    QTest::newRow("words") << QStringLiteral("not an address");
    QTest::newRow("no scheme") << QStringLiteral("www.quellmoor.example/programs.html");
    QTest::newRow("space in host") << QStringLiteral("https://www.quell moor.example/");
    QTest::newRow("space in path") << QStringLiteral("https://www.quellmoor.example/a b");
    QTest::newRow("broken bracket") << QStringLiteral("https://[www.quellmoor.example/");
    QTest::newRow("bad escape") << QStringLiteral("https://www.quellmoor.example/%zz");
    QTest::newRow("bad port") << QStringLiteral("https://www.quellmoor.example:port/");
}

void TestLinks::malformedAddressOpensNothing()
{
    QFETCH(QString, address);
    QVERIFY(!OpenWebPage(address));
    QVERIFY(m_pages.urls.isEmpty());
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
