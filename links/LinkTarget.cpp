#include "links/LinkTarget.h"
#include "links/Addresses.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

struct LinkRow {
    LinkTarget target;
    const char *address;
};

constexpr LinkRow kLinkRows[] = {
    {LinkTarget::OnlineHelp,     Addresses::kOnlineHelp},
    {LinkTarget::HomePage,       Addresses::kMakerHome},
    {LinkTarget::UpdateDownload, Addresses::kUpdateDownload},
    {LinkTarget::DonationInfo,   Addresses::kDonationInfo},
    {LinkTarget::CoBranding,     Addresses::kCoBranding},
    {LinkTarget::FullBranding,   Addresses::kFullBranding},
    {LinkTarget::ProductRange,   Addresses::kProductRange},
};

} // namespace

QString linkAddress(LinkTarget target)
{
    for (const LinkRow &row : kLinkRows) {
        if (row.target == target)
            return QString::fromLatin1(row.address);
    }
    return {};
}

void OpenWebPage(const QString &address)
{
    // Strict parsing: an address that is not already well-formed is refused rather
    // than guessed at. The desktop service starts the browser without a shell.
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid() && !url.isRelative())
        QDesktopServices::openUrl(url);
}

void OpenLink(LinkTarget target)
{
    OpenWebPage(linkAddress(target));
}
