#include "forms/menus/SharedCommands.h"
#include "system/Steps.h"
#include "forms/frmAbout/frmAbout.h"
#include "forms/menus/MenuBars.h"
#include "links/LinkTarget.h"

#include <QAction>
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

void connectSharedCommands(QMainWindow *window)
{
    using namespace SharedCommands;
    const struct { const char *name; void (*handler)(); } links[] = {
        {"mnuOnline", mnuOnline_Click}, {"mnuVisit", mnuVisit_Click},
        {"mnuUpdate", mnuUpdate_Click}, {"mnuDonate", mnuDonate_Click},
        {"mnuMakeMoney", mnuMakeMoney_Click},
    };
    for (const auto &link : links) {
        if (QAction *action = menuCommand(window, link.name))
            QObject::connect(action, &QAction::triggered, window, link.handler);
    }
    if (QAction *about = menuCommand(window, "mnuAbout"))
        QObject::connect(about, &QAction::triggered, window, [window] { mnuAbout_Click(window); });
    // Designed switched off: shown greyed, never chosen.
    if (QAction *makeMoney = menuCommand(window, "mnuMakeMoney"))
        makeMoney->setEnabled(false);
}
