#include "forms/frmMain/frmMain.h"
#include "forms/frmMain/NameBox.h"
#include "forms/widgets/Controls.h"
#include "forms/look/FixedWindow.h"
#include "forms/look/GrowToTexts.h"
#include "forms/widgets/LinkLabel.h"
#include "forms/look/Looks.h"
#include "forms/widgets/MessageBox.h"
#include "forms/widgets/Panel.h"
#include "forms/widgets/PickList.h"
#include "forms/look/ProgramIcon.h"
#include "forms/look/ProgramTitle.h"
#include "forms/widgets/PromoLabels.h"
#include "forms/look/Twips.h"
#include "forms/menus/MenuBars.h"
#include "reading/Content.h"

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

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
    label->setFont(uiFont(8.25, FontWeight::Bold));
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
    auto *list = named(new PickList(parent), name); // pick only: no free text
    paintField(list, accessibleName);
    return list;
}

// The month list, January first.
constexpr const char *kMonths[] = {
    QT_TRANSLATE_NOOP("Month", "January"),   QT_TRANSLATE_NOOP("Month", "February"),
    QT_TRANSLATE_NOOP("Month", "March"),     QT_TRANSLATE_NOOP("Month", "April"),
    QT_TRANSLATE_NOOP("Month", "May"),       QT_TRANSLATE_NOOP("Month", "June"),
    QT_TRANSLATE_NOOP("Month", "July"),      QT_TRANSLATE_NOOP("Month", "August"),
    QT_TRANSLATE_NOOP("Month", "September"), QT_TRANSLATE_NOOP("Month", "October"),
    QT_TRANSLATE_NOOP("Month", "November"),  QT_TRANSLATE_NOOP("Month", "December"),
};

// A list's entries, made whole before it gets them: one insertion costs the list one
// round of updates instead of one per entry.
QStringList months()
{
    QStringList entries;
    entries.reserve(std::size(kMonths));
    for (const char *month : kMonths)
        entries.append(QCoreApplication::translate("Month", month));
    return entries;
}

QStringList numbers(int first, int last)
{
    QStringList entries;
    entries.reserve(last - first + 1);
    for (int number = first; number <= last; ++number)
        entries.append(QString::number(number));
    return entries;
}

} // namespace

frmMain::frmMain(QWidget *parent)
    : MainWindow(parent)
{
    setWindowTitle(programTitle());
    setWindowIcon(programIcon());
    m_menu = createMenuBar(this, MenuBarOf::InputWindow);
    createControls();
    connectCommands();
    Form_Load();
    txtName->setFocus();
    growToTexts(this);
    centreOnScreen(this);
}

void frmMain::createControls()
{
    auto *client = named(new QWidget, "clientArea");
    client->setFont(windowFont());
    paintColors(client, Qt::black, Qt::white);
    fixWindowSize(this, client, twipsSize(8205, 4455), MinimizeBox::Without);

    setTwipsGeometry(createForumLink(client), 1620, 0, 4965, 390);

    auto *description =
        named(new QLabel(contentText(QStringLiteral("ui/main-description")), client), "Label2(0)");
    description->setWordWrap(true);
    paintColors(description, Colors::kPanel, Colors::kLightYellow);
    setTwipsGeometry(description, 120, 600, 7995, 615);

    createPersonalDetails(client);

    cmdCalculate = createCommandButton("cmdCalculate", tr("Get My &Color Tarot Reading"), client);
    setTwipsGeometry(cmdCalculate, 1560, 3120, 4935, 375);

    createOffers(client);

    setTabOrder(txtName, cboMonth);
    setTabOrder(cboMonth, cboDate);
    setTabOrder(cboDate, cboYear);
    setTabOrder(cboYear, cmdCalculate);
    placeLinksAfter(cmdCalculate);
}

void frmMain::createPersonalDetails(QWidget *client)
{
    QGroupBox *frame = createFrame("Frame1", tr("Personal Details"), client);
    frame->setFont(uiFont(9, FontWeight::Bold));
    paintColors(frame, Colors::kLightGrey, Colors::kPanel);
    setTwipsGeometry(frame, 1560, 1560, 4935, 1215);

    //: The person's name, above the box it is typed in
    QLabel *nameLabel = fieldLabel("Label1(0)", tr("Name"), frame);
    setTwipsGeometry(nameLabel, 120, 450, 555, 195);
    txtName = named(new NameBox(frame), "txtName");
    paintField(txtName, nameLabel->text());
    nameLabel->setBuddy(txtName);
    setTwipsGeometry(txtName, 1530, 360, 3300, 285);

    QLabel *dateLabel = fieldLabel("Label1(1)", tr("Date of Birth"), frame);
    setTwipsGeometry(dateLabel, 120, 855, 1230, 195);
    cboMonth = pickList("cboMonth", tr("Month"), frame);
    setTwipsGeometry(cboMonth, 1530, 765, 1400, 315);
    dateLabel->setBuddy(cboMonth);
    //: The list of the days of the month
    cboDate = pickList("cboDate", tr("Day"), frame);
    setTwipsGeometry(cboDate, 3030, 765, 700, 315);
    cboYear = pickList("cboYear", tr("Year"), frame);
    setTwipsGeometry(cboYear, 3825, 765, 1000, 315);
}

void frmMain::createOffers(QWidget *client)
{
    auto *frame = named(new Panel(client), "fraFullBrand");
    paintColors(frame, Qt::black, Colors::kLightGrey); // the text colour draws its border
    setTwipsGeometry(frame, 30, 3600, 8145, 855);

    // The co-branding offer is in front until the start-up picks one.
    const OfferPair offers = createOfferPair(frame, Offer::CoBranding, 120, 165, 7905, 615);
    lblCobrand = offers.coBranding;
    lblFullBrand = offers.fullBranding;
}

void frmMain::connectCommands()
{
    connect(cmdCalculate, &QPushButton::clicked, this, &frmMain::cmdCalculate_Click);
    connect(txtName, &NameBox::refused, this, &frmMain::txtName_KeyPress);
    connect(m_menu.mnuMayan, &QAction::triggered, this, &frmMain::cmdCalculate_Click);
    connect(m_menu.mnuExit, &QAction::triggered, this, [this] { unload(LeaveReason::FileExit); });
}

void frmMain::Form_Load()
{
    cboMonth->addItems(months());
    cboDate->addItems(numbers(1, kDays));
    cboYear->addItems(numbers(kFirstYear, kLastYear));
    cboMonth->setCurrentIndex(0);
    cboDate->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
}

void frmMain::txtName_KeyPress()
{
    //: The name takes letters A to Z and blanks only
    MessageBox::information(this, tr("Please Enter only Letters"));
}

bool frmMain::ValidateInput()
{
    if (txtName->text().isEmpty()) { // blanks make a name too
        MessageBox::information(this, tr("Please Enter  Your Name !"));
        txtName->setFocus();
        return false;
    }
    // Within 1901..2050 divisibility by 4 is exactly the leap-year rule.
    const bool leapYear = cboYear->currentText().toInt() % 4 == 0;
    const int month = cboMonth->currentIndex();
    const int day = cboDate->currentIndex();
    if (month == kFebruary && day >= (leapYear ? kDay30 : kDay29)) {
        //: February has no such day that year
        MessageBox::information(this, tr("Please Enter Correct Date Or Month!"));
        return false;
    }
    if (std::ranges::find(kThirtyDayMonths, month) != std::end(kThirtyDayMonths) && day == kDay31) {
        //: The month has 30 days; the English differs from February's message by a space only
        MessageBox::information(this, tr("Please Enter Correct Date Or Month !"));
        return false;
    }
    return true;
}

void frmMain::cmdCalculate_Click()
{
    if (ValidateInput())
        emit readingRequested(cboMonth->currentIndex(), cboDate->currentIndex());
}

void frmMain::bringOfferToFront(Offer offer)
{
    lblCobrand->setVisible(offer == Offer::CoBranding);
    lblFullBrand->setVisible(offer == Offer::FullBranding);
}
