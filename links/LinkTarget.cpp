#include "links/LinkTarget.h"
#include "links/Addresses.h"
#include "system/Logging.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

struct LinkRow {
    LinkTarget target;
    const char *address;
};

// clang-format off
constexpr LinkRow kLinkRows[] = {
    {LinkTarget::OnlineHelp,     Addresses::kOnlineHelp},
    {LinkTarget::HomePage,       Addresses::kMakerHome},
    {LinkTarget::UpdateDownload, Addresses::kUpdateDownload},
    {LinkTarget::DonationInfo,   Addresses::kDonationInfo},
    {LinkTarget::CoBranding,     Addresses::kCoBranding},
    {LinkTarget::FullBranding,   Addresses::kFullBranding},
    {LinkTarget::ProductRange,   Addresses::kProductRange},
};
// clang-format on

} // namespace

QString linkAddress(LinkTarget target)
{
    for (const LinkRow &row : kLinkRows) {
        if (row.target == target)
            return QString::fromLatin1(row.address);
    }
    return {};
}

bool OpenWebPage(const QString &address)
{
    // Strict parsing: an address that is not already well-formed is refused rather
    // than guessed at. The desktop service starts the browser without a shell.
    const QUrl url(address, QUrl::StrictMode);
    // The query stays out of the log: a referral's query holds the names and addresses
    // the user typed.
    const QString shown = url.toString(QUrl::RemoveQuery);
    if (!url.isValid() || url.isRelative()) {
        qCWarning(lcLinks, "Not opened, not a whole web address: %s", qUtf8Printable(shown));
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        qCWarning(lcLinks, "The desktop did not open %s", qUtf8Printable(shown));
        return false;
    }
    return true;
}

bool OpenLink(LinkTarget target)
{
    return OpenWebPage(linkAddress(target));
}
