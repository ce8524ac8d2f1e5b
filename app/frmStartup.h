#pragma once

#include "app/ProgramFlow.h"
#include "system/RunningCopy.h"

#include <QtGlobal>

// The program's start-up object, the first one made. It is never shown: its load step
// runs the start-up sequence, and it stays loaded, hidden, until the program ends. It
// holds the flow between the windows for the whole run.
class frmStartup
{
public:
    explicit frmStartup(ProgramFlow::EndProcess endProcess = ProgramFlow::endProcessAtOnce);

    ProgramFlow &flow() { return m_flow; }

    // The start-up sequence: refuse a second copy, seed the random numbers, remind
    // about updates, show the input window and pick its offer banner.
    void Form_Load();
    void CoBrand_Randomize();

    qint16 intCoBrandRandomNumber = 0;

private:
    RunningCopy m_runningCopy;
    ProgramFlow m_flow;
};
