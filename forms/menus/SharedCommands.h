#pragma once

class QMainWindow;

// The Help menu and bar commands, the same on the input and the reading window. Each
// handler calls one operation.
namespace SharedCommands {

void mnuOnline_Click();
void mnuVisit_Click();
void mnuUpdate_Click();
void mnuAbout_Click(QMainWindow *window);
void mnuDonate_Click();
void mnuMakeMoney_Click();

} // namespace SharedCommands
