#pragma once

#include "forms/common/MainWindow.h"
#include "forms/common/PaneClipboard.h"
#include "forms/frmDisplay/ReadingSlots.h"

class QFrame;
class TabControl;

// The reading window: one reading on three tab pages. A reading fills and shows it;
// it reports Back, and Exit, File > Exit and its close box unload it.
class frmDisplay : public MainWindow, public ReadingSlots
{
    Q_OBJECT

public:
    // `paneClipboard` is the clipboard rule of the panes; it outlives the window.
    explicit frmDisplay(PaneClipboard &paneClipboard, QWidget *parent = nullptr);

    void cmdBack_Click();
    void cmdExit_Click();
    void mnuExit_Click();

    // The slots a reading writes.
    void setCaption(const char *slot, const QString &caption) override;
    QString caption(const char *slot) const override;
    void setPaneText(const char *slot, const QString &text) override;
    void setPicture(const char *slot, const SharpPicture::Source &picture,
                    const QString &subject) override;

signals:
    // Back, by its button or its menu item: the input window is wanted again.
    void backRequested();

private:
    void createControls();
    void createPages(QWidget *client);
    void createBottomStrip(QWidget *client);
    void connectCommands();
    QFrame *createPageFrame(TabControl *tabs, QWidget *page, const char *name, int left,
                            int top, int width, int height);

    PaneClipboard &m_paneClipboard;
};
