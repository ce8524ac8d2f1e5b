#pragma once

#include <QString>

// The maker's fixed web pages, named by their role.
enum class LinkTarget {
    OnlineHelp,
    HomePage,
    UpdateDownload,
    DonationInfo,
    CoBranding,
    FullBranding,
    ProductRange,
};

// The row's absolute address.
QString linkAddress(LinkTarget target);

// Opens the row's page in the user's browser, as OpenWebPage does.
bool OpenLink(LinkTarget target);

// Opens any address in the user's browser. Returns at once: true once the desktop has
// taken the address. A page that cannot be opened (no browser, malformed address) is
// logged and not shown to the user. Nothing passes through a shell.
bool OpenWebPage(const QString &address);
