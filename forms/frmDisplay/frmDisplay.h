#pragma once

#include "forms/frmDisplay/PaneClipboard.h"
#include "forms/frmDisplay/ReadingView.h"
#include "forms/menus/MenuBars.h"
#include "forms/widgets/MainWindow.h"

class QFrame;
class QPushButton;

// The reading window: one reading on three tab pages. The flow writes a reading into
// its view and shows it; the window reports Back, and Exit, File > Exit and its close
// box unload it.
class frmDisplay : public MainWindow
{
    Q_OBJECT

public:
    // `paneClipboard` is the clipboard rule of the panes; it outlives the window.
    explicit frmDisplay(PaneClipboard &paneClipboard, QWidget *parent = nullptr);

    // The places a reading writes.
    const ReadingView &readingView() const { return m_view; }

signals:
    // Back, by its button or its menu item: the input window is wanted again.
    void backRequested();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void cmdBack_Click();
    void cmdExit_Click();
    void mnuExit_Click();

private:
    void createControls();
    void createPages(QWidget *client);
    void createBottomStrip(QWidget *client);
    void connectCommands();
    QFrame *createPageFrame(QWidget *page, const char *name, int left, int top, int width,
                            int height);

    PaneClipboard &m_paneClipboard;
    MenuCommands m_menu;
    ReadingView m_view;
    QPushButton *cmdExit = nullptr;
    QPushButton *cmdBack = nullptr;
};
