#include "forms/menus/SharedCommands.h"
#include "system/Steps.h"
#include "forms/frmAbout/frmAbout.h"
#include "links/LinkTarget.h"

#include <QMainWindow>

void SharedCommands::mnuOnline_Click() { runStep([] { OpenLink(LinkTarget::OnlineHelp); }); }
void SharedCommands::mnuVisit_Click() { runStep([] { OpenLink(LinkTarget::HomePage); }); }
void SharedCommands::mnuUpdate_Click() { runStep([] { OpenLink(LinkTarget::UpdateDownload); }); }
void SharedCommands::mnuDonate_Click() { runStep([] { OpenLink(LinkTarget::DonationInfo); }); }
void SharedCommands::mnuMakeMoney_Click() { runStep([] { OpenLink(LinkTarget::FullBranding); }); }

void SharedCommands::mnuAbout_Click(QMainWindow *window)
{
    runStep([window] { frmAbout::showModal(window); });
}
