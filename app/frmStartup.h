#pragma once

#include "system/RunningCopy.h"

#include <QtGlobal>

class ProgramFlow;

// The program's start-up object. It is never shown: its load step runs the start-up
// sequence, and it stays loaded, hidden, until the program ends.
class frmStartup
{
public:
    explicit frmStartup(ProgramFlow &flow);

    // The start-up sequence: refuse a second copy, seed the random numbers, remind
    // about updates, show the input window and pick its offer banner.
    void Form_Load();
    void Form_Unload();
    void CoBrand_Randomize();
    // It is never on screen; hiding it is harmless.
    void Hide() {}

    qint16 intCoBrandRandomNumber = 0;

private:
    ProgramFlow &m_flow;
    RunningCopy m_runningCopy;
};
