#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmDisplay/ReadingAssembly.h"
#include "forms/widgets/Controls.h"
#include "forms/look/FixedWindow.h"
#include "forms/look/GrowToTexts.h"
#include "forms/look/Looks.h"
#include "forms/frmDisplay/PaneClipboard.h"
#include "forms/look/ProgramIcon.h"
#include "forms/look/ProgramTitle.h"
#include "forms/widgets/LinkLabel.h"
#include "forms/widgets/PromoLabels.h"
#include "forms/widgets/ReadOnlyPane.h"
#include "forms/widgets/TabControl.h"
#include "forms/widgets/ValueLabel.h"
#include "forms/look/Twips.h"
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
    m_menu = createMenuBar(this, MenuBarOf::ReadingWindow);
    createControls();
    connectCommands();
    growToTexts(this, [this] { showWidestCaptions(m_view); });
    centreOnScreen(this);
}

// A value label that no reading wrote shows its name, on one line sized to it where the
// texts are as drawn. It is sized as the window is shown, not as it is made: the reading
// written in between sizes it to its value, and each sizing lays its text out anew.
void frmDisplay::showEvent(QShowEvent *event)
{
    if (textsAsDrawn())
        for (ValueLabel *label : findChildren<ValueLabel *>())
            if (!label->hasValue() && !label->wordWrap())
                label->adjustSize();
    MainWindow::showEvent(event);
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

QFrame *frmDisplay::createPageFrame(QWidget *page, const char *name, int left, int top, int width,
                                    int height)
{
    QFrame *frame = createPanel(page, name);
    m_view.SSTab1->placeOnPage(frame, left, top, width, height);
    return frame;
}

void frmDisplay::createPages(QWidget *client)
{
    auto *tabs = m_view.SSTab1 = named(new TabControl(client), "SSTab1");
    tabs->setAccessibleName(tr("Your reading")); // it hands the focus to its tabs
    // Tabs in the light grey of the buttons, so their captions stand out on black.
    paintColors(tabs, Colors::kLightGrey, Qt::black);
    setTwipsGeometry(tabs, 0, 960, 11655, 6255);

    QWidget *signPage = tabs->addPage(tr("&About Your Sun Sign"));
    QFrame *frame6 = createPageFrame(signPage, "Frame6", 120, 360, 11415, 5775);
    QFrame *frame4 = createPanel(frame6, "Frame4");
    setTwipsGeometry(frame4, 120, 120, 8175, 2175);
    addControls(frame4, kProfileControls, m_view);
    addControls(frame6, kSignControls, m_view);

    QWidget *cardPage = tabs->addPage(tr("About Your Tarot Card"));
    addControls(createPageFrame(cardPage, "Frame3", 120, 360, 11415, 5775), kCardControls, m_view);

    QWidget *planetPage = tabs->addPage(tr("More About Ruling Planet && Element"));
    addControls(createPageFrame(planetPage, "Frame1", 120, 360, 11415, 1335), kElementControls,
                m_view);
    addControls(createPageFrame(planetPage, "Frame2", 120, 1680, 11415, 4455), kPlanetControls,
                m_view);

    tabs->setCurrentIndex(0);
    // The reading opens on its tabs, the first of the window's own stops: the forum link
    // above them comes after the buttons (placeLinksAfter).
    tabs->setFocus();
    for (ReadOnlyPane *pane : {m_view.txtPT, m_view.txtNT, m_view.txtAboutTC, m_view.txtAboutTColor,
                               m_view.txtRTCAbout, m_view.txtRCAbout})
        m_paneClipboard.watch(pane);
}

void frmDisplay::createBottomStrip(QWidget *client)
{
    auto *strip = named(new QWidget(client), "Frame5");
    paintColors(strip, Qt::black, Qt::white);
    setTwipsGeometry(strip, 0, 7200, 11655, 765);

    // The full-branding offer is always the one in front.
    createOfferPair(strip, Offer::FullBranding, 120, 180, 8895, 495);

    cmdExit = createCommandButton("cmdExit", tr("&Exit"), strip);
    setTwipsGeometry(cmdExit, 9120, 240, 1215, 375);
    cmdBack = createCommandButton("cmdBack", tr("&Back"), strip);
    setTwipsGeometry(cmdBack, 10440, 240, 1095, 375);
    placeLinksAfter(cmdBack);
}

void frmDisplay::connectCommands()
{
    connect(cmdBack, &QPushButton::clicked, this, &frmDisplay::cmdBack_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmDisplay::cmdExit_Click);
    connect(m_menu.mnuBack, &QAction::triggered, this, &frmDisplay::cmdBack_Click);
    connect(m_menu.mnuExit, &QAction::triggered, this, &frmDisplay::mnuExit_Click);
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
