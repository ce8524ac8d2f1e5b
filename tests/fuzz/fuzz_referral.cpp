// Any five field texts through the refer-a-friend checks and address builder. The
// address always goes to the referral page, has exactly the six fields taf1..taf6, and
// carries exactly the trimmed texts.
#include "links/Addresses.h"
#include "links/TellAFriend.h"

#include <QUrl>
#include <QUrlQuery>
#include <cstdint>
#include <cstdlib>

using namespace modTellAFriend;

namespace {

ReferralFields fieldsFrom(const uint8_t *data, size_t size)
{
    // The input is the five texts separated by NUL bytes.
    const QList<QByteArray> parts =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0');
    auto part = [&parts](int i) {
        return i < parts.size() ? QString::fromUtf8(parts[i]) : QString();
    };
    return {part(0), part(1), part(2), part(3), part(4)};
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ReferralFields trimmed = withoutOuterSpaces(fieldsFrom(data, size));
    submitCheckFailure(trimmed);
    sendCheckFailure(trimmed);

    const QUrl address(referralAddress(trimmed), QUrl::StrictMode);
    const QUrl page(QString::fromLatin1(Addresses::kReferAFriendPage));
    require(address.isValid());
    require(address.scheme() == page.scheme() && address.host() == page.host()
            && address.path() == page.path() && address.fragment().isNull());

    // Read back as the referral page's server does: the percent-encoded UTF-8 bytes.
    // Qt's own full decoding turns Unicode noncharacters (U+FFFF, U+7FFFF...) into
    // replacement characters, which the address does not.
    const auto items = QUrlQuery(address).queryItems(QUrl::FullyEncoded);
    const QString expected[] = {trimmed.senderName,
                                trimmed.senderEmail,
                                trimmed.message,
                                trimmed.friendName,
                                trimmed.friendEmail,
                                QString::fromLatin1(Addresses::kProductSiteAddress)};
    require(items.size() == 6);
    for (int i = 0; i < 6; ++i) {
        require(items[i].first == QStringLiteral("taf%1").arg(i + 1));
        require(QByteArray::fromPercentEncoding(items[i].second.toLatin1())
                == expected[i].toUtf8());
    }
    return 0;
}
