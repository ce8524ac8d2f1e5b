#include "forms/menus/SharedCommands.h"
#include "forms/frmAbout/frmAbout.h"
#include "links/LinkTarget.h"

#include <QMainWindow>

void SharedCommands::mnuOnline_Click()
{
    OpenLink(LinkTarget::OnlineHelp);
}
void SharedCommands::mnuVisit_Click()
{
    OpenLink(LinkTarget::HomePage);
}
void SharedCommands::mnuUpdate_Click()
{
    OpenLink(LinkTarget::UpdateDownload);
}
void SharedCommands::mnuDonate_Click()
{
    OpenLink(LinkTarget::DonationInfo);
}
void SharedCommands::mnuMakeMoney_Click()
{
    OpenLink(LinkTarget::FullBranding);
}

void SharedCommands::mnuAbout_Click(QMainWindow *window)
{
    frmAbout::showModal(window);
}
