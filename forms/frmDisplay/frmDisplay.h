#pragma once

#include "forms/frmDisplay/ReadingSlots.h"

#include <QMainWindow>

class QFrame;
class TabControl;

// The reading window: one reading on three tab pages. The input window's reading fills
// and shows it; Back returns to the input window, Exit leads to the farewell window.
class frmDisplay : public QMainWindow, public ReadingSlots
{
    Q_OBJECT

public:
    explicit frmDisplay(QWidget *parent = nullptr);

    void cmdBack_Click();
    void cmdExit_Click();

    // The slots a reading writes.
    void setCaption(const char *slot, const QString &caption) override;
    QString caption(const char *slot) const override;
    void setPaneText(const char *slot, const QString &text) override;
    void setPicture(const char *slot, const SharpPicture::Source &picture,
                    const QString &subject) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createPages(QWidget *client);
    void createBottomStrip(QWidget *client);
    void connectCommands();
    QFrame *createPageFrame(TabControl *tabs, QWidget *page, const char *name, int left,
                            int top, int width, int height);
};
