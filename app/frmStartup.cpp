#include "app/frmStartup.h"
#include "forms/widgets/MessageBox.h"
#include "forms/frmMain/frmMain.h"
#include "links/CoBrand.h"
#include "links/UpdateReminder.h"
#include "system/Random.h"

#include <QCoreApplication>

frmStartup::frmStartup(ProgramFlow::EndProcess endProcess)
    : m_flow(std::move(endProcess))
{
}

void frmStartup::Form_Load()
{
    if (m_runningCopy.anotherIsRunning()) {
        MessageBox::information(nullptr,
                                QCoreApplication::translate("frmStartup",
                                                            "Application is already running"));
        m_flow.UnloadAllAndEnd();
        return;
    }
    Random::seedFromTimer();
    // Asked before any window is up, so the question stands alone.
    UpdateReminder([](const QString &question) { return MessageBox::askYesNo(nullptr, question); });
    m_flow.loadInputWindow()->show();
    CoBrand_Randomize();
}

void frmStartup::CoBrand_Randomize()
{
    intCoBrandRandomNumber = qint16(coBrandNumber(Random::draw()));
    if (const auto offer = offerBroughtToFront(intCoBrandRandomNumber))
        m_flow.loadInputWindow()->bringOfferToFront(*offer);
}
