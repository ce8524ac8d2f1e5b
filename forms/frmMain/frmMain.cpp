#include "forms/frmMain/frmMain.h"
#include "forms/frmMain/NameBox.h"
#include "forms/frmMain/NameFilter.h"
#include "app/ExitFlow.h"
#include "app/Steps.h"
#include "app/Windows.h"
#include "forms/common/Controls.h"
#include "forms/common/FixedWindow.h"
#include "forms/common/LinkLabel.h"
#include "forms/common/Looks.h"
#include "forms/common/MessageBox.h"
#include "forms/common/ProgramIcon.h"
#include "forms/common/PromoLinks.h"
#include "forms/common/Twips.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmFarewell/frmFarewell.h"
#include "forms/frmMain/ReadingAssembly.h"
#include "forms/frmStartup/frmStartup.h"
#include "forms/menus/MenuBars.h"
#include "reading/Content.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr const char *kMonths[] = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December",
};
constexpr int kDays = 31;
constexpr int kFirstYear = 1901;
constexpr int kLastYear = 2050;

// List positions the input check looks at.
constexpr int kFebruary = 1;
constexpr int kThirtyDayMonths[] = {3, 5, 8, 10}; // April, June, September, November
constexpr int kDay29 = 28;
constexpr int kDay30 = 29;
constexpr int kDay31 = 30;

// A caption in the teal of the personal details, bold.
QLabel *fieldLabel(const char *name, const QString &caption, QWidget *parent)
{
    auto *label = named(new QLabel(caption, parent), name);
    label->setFont(verdana(8.25, FontWeight::Bold));
    setTextColor(label, Colors::kPanel);
    return label;
}

// The name box and the date lists: white on teal.
void paintField(QWidget *field, const QString &accessibleName)
{
    field->setFont(windowFont());
    paintColors(field, Colors::kPanel, Qt::white);
    field->setAccessibleName(accessibleName);
}

QComboBox *pickList(const char *name, const QString &accessibleName, QWidget *parent)
{
    auto *list = named(new QComboBox(parent), name);
    list->setEditable(false); // pick only: no free text
    paintField(list, accessibleName);
    return list;
}

} // namespace

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Velarune v1.0"));
    setWindowIcon(programIcon());
    createMenuBar(this, kInputWindowMenu);
    createControls();
    connectCommands();
    Form_Load();
    txtName->setFocus();
    centreOnScreen(this);
}

void frmMain::createControls()
{
    auto *client = named(new QWidget, "clientArea");
    client->setFont(windowFont());
    paintColors(client, Qt::black, Qt::white);
    makeFixedWindow(this, client, twipsSize(8205, 4455), MinimizeBox::Without);

    placeAt(createForumLink(client), 1620, 0, 4965, 390);

    auto *description = named(new QLabel(contentText(QStringLiteral("ui/main-description")), client),
                              "Label2(0)");
    description->setWordWrap(true);
    paintColors(description, Colors::kPanel, Colors::kLightYellow);
    placeAt(description, 120, 600, 7995, 615);

    createPersonalDetails(client);

    cmdCalculate = createCommandButton("cmdCalculate", QStringLiteral("Get My &Color Tarot Reading"), client);
    placeAt(cmdCalculate, 1560, 3120, 4935, 375);

    createOffers(client);

    setTabOrder(txtName, cboMonth);
    setTabOrder(cboMonth, cboDate);
    setTabOrder(cboDate, cboYear);
    setTabOrder(cboYear, cmdCalculate);
}

void frmMain::createPersonalDetails(QWidget *client)
{
    auto *frame = named(new QGroupBox(QStringLiteral("Personal Details"), client), "Frame1");
    frame->setFont(verdana(9, FontWeight::Bold));
    paintColors(frame, Colors::kLightGrey, Colors::kPanel);
    placeAt(frame, 1560, 1560, 4935, 1215);

    QLabel *nameLabel = fieldLabel("Label1(0)", QStringLiteral("Name"), frame);
    placeAt(nameLabel, 120, 450, 555, 195);
    txtName = named(new NameBox(frame), "txtName");
    paintField(txtName, nameLabel->text());
    txtName->installEventFilter(this);
    nameLabel->setBuddy(txtName);
    placeAt(txtName, 1530, 360, 3300, 285);

    QLabel *dateLabel = fieldLabel("Label1(1)", QStringLiteral("Date of Birth"), frame);
    placeAt(dateLabel, 120, 855, 1230, 195);
    cboMonth = pickList("cboMonth", QStringLiteral("Month"), frame);
    placeAt(cboMonth, 1530, 765, 1400, 315);
    dateLabel->setBuddy(cboMonth);
    cboDate = pickList("cboDate", QStringLiteral("Day"), frame);
    placeAt(cboDate, 3030, 765, 700, 315);
    cboYear = pickList("cboYear", QStringLiteral("Year"), frame);
    placeAt(cboYear, 3825, 765, 1000, 315);
}

void frmMain::createOffers(QWidget *client)
{
    auto *frame = named(new QFrame(client), "fraFullBrand");
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    paintColors(frame, Qt::black, Colors::kLightGrey); // the text colour draws its border
    placeAt(frame, 30, 3600, 8145, 855);

    // Created in this order, the co-branding offer is in front until the start-up
    // picks one.
    lblFullBrand = createOfferLink(Offer::FullBranding, frame);
    placeAt(lblFullBrand, 120, 165, 7905, 615);
    lblCobrand = createOfferLink(Offer::CoBranding, frame);
    placeAt(lblCobrand, 120, 165, 7905, 615);
}

void frmMain::connectCommands()
{
    connect(cmdCalculate, &QPushButton::clicked, this, &frmMain::cmdCalculate_Click);
    connect(txtName, &NameBox::refused, this, &frmMain::txtName_Refused);
    if (QAction *reading = menuCommand(this, "mnuMayan"))
        connect(reading, &QAction::triggered, this, &frmMain::cmdCalculate_Click);
    if (QAction *exit = menuCommand(this, "mnuExit"))
        connect(exit, &QAction::triggered, this, [this] { runStep([this] { Windows::unload(this); }); });
}

void frmMain::Form_Load()
{
    for (const char *month : kMonths)
        cboMonth->addItem(QLatin1String(month));
    for (int day = 1; day <= kDays; ++day)
        cboDate->addItem(QString::number(day));
    for (int year = kFirstYear; year <= kLastYear; ++year)
        cboYear->addItem(QString::number(year));
    cboMonth->setCurrentIndex(0);
    cboDate->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
}

int frmMain::txtName_KeyPress(int keyAscii)
{
    if (const std::optional<int> passed = nameKeyFilter(keyAscii))
        return *passed;
    txtName_Refused();
    return 0;
}

void frmMain::txtName_Refused()
{
    MessageBox::information(QStringLiteral("Please Enter only Letters"));
}

bool frmMain::filterNameKey(QKeyEvent *event)
{
    // Keys that move the focus or delete forwards type no character.
    static constexpr Qt::Key kNotTyped[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Delete};
    if (event->text().isEmpty() || std::ranges::find(kNotTyped, event->key()) != std::end(kNotTyped))
        return false;
    if (event->text().size() > 1) { // several characters from one key go as a whole
        txtName->enter(event->text());
        return true;
    }
    const int typed = event->text().at(0).unicode();
    const int passed = txtName_KeyPress(typed);
    if (passed == typed)
        return false;
    if (passed != 0)
        txtName->insert(QString(QChar(passed)));
    return true; // the character as typed never reaches the box
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtName && event->type() == QEvent::KeyPress)
        return filterNameKey(static_cast<QKeyEvent *>(event));
    return QMainWindow::eventFilter(watched, event);
}

bool frmMain::ValidateInput()
{
    if (txtName->text().isEmpty()) { // blanks make a name too
        MessageBox::information(QStringLiteral("Please Enter  Your Name !"));
        txtName->setFocus();
        return false;
    }
    // Within 1901..2050 divisibility by 4 is exactly the leap-year rule.
    const bool leapYear = cboYear->currentText().toInt() % 4 == 0;
    const int month = cboMonth->currentIndex();
    const int day = cboDate->currentIndex();
    if (month == kFebruary && day >= (leapYear ? kDay30 : kDay29)) {
        MessageBox::information(QStringLiteral("Please Enter Correct Date Or Month!"));
        return false;
    }
    if (std::ranges::find(kThirtyDayMonths, month) != std::end(kThirtyDayMonths) && day == kDay31) {
        MessageBox::information(QStringLiteral("Please Enter Correct Date Or Month !"));
        return false;
    }
    return true;
}

void frmMain::cmdCalculate_Click()
{
    if (!ValidateInput())
        return;
    // A date the lists cannot give makes no sign: the last reading's sign stands.
    runStep([this] {
        if (const auto sign = SunSignFromDate(cboMonth->currentIndex(), cboDate->currentIndex()))
            m_lastSign = sign;
    });
    runStep([] { Windows::display(); });
    runStep([this] {
        if (m_lastSign)
            writeReading(*Windows::display(), Reading::of(*m_lastSign), m_pictureLists);
    });
    runStep([] { Windows::display()->show(); });
    runStep([this] { hide(); });
    runStep([] { Windows::hideStartup(); });
    runStep([] { Windows::farewell()->hide(); });
}

void frmMain::bringOfferToFront(Offer offer)
{
    (offer == Offer::CoBranding ? lblCobrand : lblFullBrand)->raise();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    ExitFlow::mainWindowUnloading();
    Windows::forget(this);
    event->accept();
}
