#include "app/frmStartup.h"
#include "forms/common/MessageBox.h"
#include "forms/frmMain/frmMain.h"
#include "links/CoBrand.h"
#include "links/UpdateReminder.h"
#include "system/Random.h"
#include "system/Steps.h"

frmStartup::frmStartup(ProgramFlow::EndProcess endProcess)
    : m_flow(*this, std::move(endProcess))
{
}

void frmStartup::Form_Load()
{
    if (m_runningCopy.anotherIsRunning()) {
        MessageBox::information(nullptr, QStringLiteral("Application is already running"));
        m_flow.UnloadAllAndEnd();
        return;
    }
    Random::seedFromTimer();
    // Asked before any window is up, so the question stands alone.
    runStep([] { UpdateReminder([](const QString &question) { return MessageBox::askYesNo(nullptr, question); }); });
    runStep([this] { m_flow.loadInputWindow()->show(); });
    Hide();
    runStep([this] { CoBrand_Randomize(); });
}

void frmStartup::Form_Unload()
{
    m_flow.UnloadAllAndEnd();
}

void frmStartup::CoBrand_Randomize()
{
    intCoBrandRandomNumber = qint16(coBrandNumber(Random::draw()));
    if (const auto offer = offerBroughtToFront(intCoBrandRandomNumber))
        m_flow.loadInputWindow()->bringOfferToFront(*offer);
}
