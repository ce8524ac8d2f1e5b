#include "forms/frmDisplay/frmDisplay.h"
#include "forms/common/Controls.h"
#include "forms/common/FixedWindow.h"
#include "forms/common/LinkLabel.h"
#include "forms/common/Looks.h"
#include "forms/common/PaneClipboard.h"
#include "forms/common/ProgramIcon.h"
#include "forms/common/ProgramTitle.h"
#include "forms/common/PromoLabels.h"
#include "forms/common/ReadOnlyPane.h"
#include "forms/common/TabControl.h"
#include "forms/common/Twips.h"
#include "forms/frmDisplay/PageLayout.h"
#include "forms/menus/MenuBars.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

frmDisplay::frmDisplay(PaneClipboard &paneClipboard, QWidget *parent)
    : MainWindow(parent)
    , m_paneClipboard(paneClipboard)
{
    setWindowTitle(programTitle());
    setWindowIcon(programIcon());
    createMenuBar(this, kReadingWindowMenu);
    createControls();
    connectCommands();
    centreOnScreen(this);
}

void frmDisplay::createControls()
{
    auto *client = named(new QWidget, "clientArea");
    client->setFont(windowFont());
    paintColors(client, Qt::black, Qt::white);
    fixWindowSize(this, client, twipsSize(11655, 7950), MinimizeBox::With);

    setTwipsGeometry(createForumLink(client), 3480, 0, 4965, 390);

    auto *title = named(new QLabel(QStringLiteral("Velarune"), client), "Label2(0)");
    title->setFont(uiFont(15.75, FontWeight::Bold));
    title->setAlignment(Qt::AlignCenter);
    paintColors(title, Colors::kPanel, Qt::white);
    setTwipsGeometry(title, 30, 480, 11595, 375);

    createPages(client);
    createBottomStrip(client);
}

QFrame *frmDisplay::createPageFrame(TabControl *tabs, QWidget *page, const char *name,
                                    int left, int top, int width, int height)
{
    QFrame *frame = createPanel(page, name);
    tabs->placeOnPage(frame, left, top, width, height);
    return frame;
}

void frmDisplay::createPages(QWidget *client)
{
    auto *tabs = named(new TabControl(client), "SSTab1");
    tabs->setAccessibleName(QStringLiteral("Your reading")); // it hands the focus to its tabs
    // Tabs in the light grey of the buttons, so their captions stand out on black.
    paintColors(tabs, Colors::kLightGrey, Qt::black);
    setTwipsGeometry(tabs, 0, 960, 11655, 6255);

    QWidget *signPage = tabs->addPage(QStringLiteral("&About Your Sun Sign"));
    QFrame *frame6 = createPageFrame(tabs, signPage, "Frame6", 120, 360, 11415, 5775);
    QFrame *frame4 = createPanel(frame6, "Frame4");
    setTwipsGeometry(frame4, 120, 120, 8175, 2175);
    addControls(frame4, kProfileControls);
    addControls(frame6, kSignControls);

    QWidget *cardPage = tabs->addPage(QStringLiteral("About Your Tarot Card"));
    addControls(createPageFrame(tabs, cardPage, "Frame3", 120, 360, 11415, 5775), kCardControls);

    QWidget *planetPage = tabs->addPage(QStringLiteral("More About Ruling Planet && Element"));
    addControls(createPageFrame(tabs, planetPage, "Frame1", 120, 360, 11415, 1335),
                kElementControls);
    addControls(createPageFrame(tabs, planetPage, "Frame2", 120, 1680, 11415, 4455),
                kPlanetControls);

    tabs->setCurrentIndex(0);
    for (ReadOnlyPane *pane : tabs->findChildren<ReadOnlyPane *>())
        m_paneClipboard.watch(pane);
}

void frmDisplay::createBottomStrip(QWidget *client)
{
    auto *strip = named(new QFrame(client), "Frame5");
    paintColors(strip, Qt::black, Qt::white);
    setTwipsGeometry(strip, 0, 7200, 11655, 765);

    // The full-branding offer is always the one in front.
    createOfferPair(strip, Offer::FullBranding, 120, 180, 8895, 495);

    setTwipsGeometry(createCommandButton("cmdExit", QStringLiteral("&Exit"), strip), 9120, 240, 1215, 375);
    setTwipsGeometry(createCommandButton("cmdBack", QStringLiteral("&Back"), strip), 10440, 240, 1095, 375);
}

void frmDisplay::connectCommands()
{
    const struct { const char *button; void (frmDisplay::*handler)(); } buttons[] = {
        {"cmdBack", &frmDisplay::cmdBack_Click},
        {"cmdExit", &frmDisplay::cmdExit_Click},
    };
    for (const auto &command : buttons) {
        if (auto *button = findChild<QPushButton *>(QLatin1String(command.button)))
            connect(button, &QPushButton::clicked, this, command.handler);
    }
    const struct { const char *item; void (frmDisplay::*handler)(); } menuItems[] = {
        {"mnuBack", &frmDisplay::cmdBack_Click},
        {"mnuExit", &frmDisplay::mnuExit_Click},
    };
    for (const auto &command : menuItems) {
        if (QAction *item = menuCommand(this, command.item))
            connect(item, &QAction::triggered, this, command.handler);
    }
}

void frmDisplay::cmdBack_Click()
{
    emit backRequested();
}

void frmDisplay::cmdExit_Click()
{
    unload(LeaveReason::ExitButton);
}

void frmDisplay::mnuExit_Click()
{
    unload(LeaveReason::FileExit);
}

void frmDisplay::setCaption(const char *slot, const QString &caption)
{
    auto *label = findChild<QLabel *>(QLatin1String(slot));
    if (!label)
        return;
    label->setText(caption);
    // A screen reader says which sign the reading is for as the window opens.
    auto *tabs = findChild<QWidget *>(QStringLiteral("SSTab1"));
    if (tabs && qstrcmp(slot, "lblYourSunSign") == 0)
        tabs->setAccessibleName(QStringLiteral("Your reading for %1").arg(caption));
    if (!label->wordWrap())
        label->adjustSize(); // keeps its left and top edges
}

QString frmDisplay::caption(const char *slot) const
{
    const auto *label = findChild<QLabel *>(QLatin1String(slot));
    return label ? label->text() : QString();
}

void frmDisplay::setPaneText(const char *slot, const QString &text)
{
    if (auto *pane = findChild<ReadOnlyPane *>(QLatin1String(slot)))
        pane->setPlainText(text);
}

void frmDisplay::setPicture(const char *slot, const SharpPicture::Source &picture,
                            const QString &subject)
{
    auto *box = findChild<QLabel *>(QLatin1String(slot));
    if (!box)
        return;
    const QSize size = SharpPicture::show(box, picture);
    if (size.isEmpty())
        return;
    box->resize(size + QSize(2, 2) * box->frameWidth());
    box->setAccessibleName(subject);
}
