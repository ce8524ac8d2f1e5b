#include "forms/frmFarewell/frmFarewell.h"
#include "forms/frmFarewell/FarewellPlacements.h"
#include "forms/frmFarewell/FarewellFields.h"
#include "forms/accessibility/Accessibility.h"
#include "forms/widgets/Controls.h"
#include "system/Random.h"
#include "forms/look/FixedWindow.h"
#include "forms/look/GrowToTexts.h"
#include "forms/widgets/LinkLabel.h"
#include "forms/look/Looks.h"
#include "forms/widgets/MessageBox.h"
#include "forms/widgets/Paragraph.h"
#include "forms/widgets/StatusMessage.h"
#include "forms/widgets/TextArea.h"
#include "forms/widgets/TextBox.h"
#include "forms/look/ProgramIcon.h"
#include "forms/look/ProgramTitle.h"
#include "forms/look/Twips.h"
#include "links/Addresses.h"
#include "links/LinkTarget.h"
#include "links/TellAFriend.h"
#include "reading/Content.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using namespace modTellAFriend;

namespace {

template<typename Control>
Control *placed(Control *control, const Placement &place)
{
    control->setObjectName(QLatin1String(place.name));
    setTwipsGeometry(control, place.left, place.top, place.width, place.height);
    return control;
}

// The pitch's two paragraphs are separated by a run of spaces meant to make the label
// wrap there; shown, the run becomes a line break, so the second starts a new line.
QString pitchAsParagraphs(const QString &pitch)
{
    static const QRegularExpression spaceRun(QStringLiteral(" {2,}"));
    return QString(pitch).replace(spaceRun, QStringLiteral("\n"));
}

// The placeholders swap as the focus moves between controls, not when the window
// merely loses or regains activation (a message box coming up, a context menu).
bool movedWithinWindow(const QEvent *event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// A field that drops its placeholder as it takes the focus changes its text before Qt
// tells of the focus (QWidget::setFocus sends the focus-in event first, still so in
// Qt 6.12 dev); a screen reader takes that news of the caret for the focus
// arriving, silently, and then ignores the focus as nothing new. Told once more after
// the focus, the caret lets the earlier news go, and the focus is spoken.
void tellCaretAfterFocus(QWidget *field)
{
    QMetaObject::invokeMethod(
        field,
        [field] {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(field);
            if (face && face->textInterface()) {
                QAccessibleTextCursorEvent caret(field, face->textInterface()->cursorPosition());
                QAccessible::updateAccessibility(&caret);
            }
        },
        Qt::QueuedConnection);
}

} // namespace

int farewellAppealNumber(double r)
{
    return std::clamp(int(std::floor(kFarewellAppeals * r)), 0, kFarewellAppeals - 1);
}

frmFarewell::frmFarewell(QWidget *parent)
    : DialogWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                               | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(programTitle());
    if (const QPixmap icon = programIcon(); !icon.isNull())
        setWindowIcon(icon);
    fixWindowSize(this, twipsSize(11115, 4725));
    setFont(windowFont());
    paintColors(this, Qt::white, Qt::black);
    createHeading();
    createReferralFrame();
    createDownloadFrame();
    setTabOrderAsDesigned();
    growToTexts(this, [this] { showTallestAppeal(); });
    Form_Load();
    centreOnScreen(this);
}

void frmFarewell::setVisible(bool visible)
{
    // Built and filled at its loading, long before the user sees it.
    if (visible && !isVisible())
        renewAccessibleObjects(this);
    DialogWindow::setVisible(visible);
}

void frmFarewell::showActive()
{
    show();
    raise();
    activateWindow();
}

void frmFarewell::Form_Load()
{
    Random::seedFromTimer();
    m_appeal->setText(appealText(farewellAppealNumber(Random::draw())));
}

QString frmFarewell::appealText(int number)
{
    return contentText(QStringLiteral("ui/farewell-appeal-%1").arg(number));
}

// Where the texts are not as drawn (a translation, a raised DPI), the window grows for
// the tallest of the four appeals (growToTexts), so that its size does not depend on
// the draw.
void frmFarewell::showTallestAppeal()
{
    int tallest = 0;
    QString tallestText;
    for (int number = 0; number < kFarewellAppeals; ++number) {
        m_appeal->setText(appealText(number));
        if (const int height = m_appeal->heightForWidth(m_appeal->width()); height > tallest) {
            tallest = height;
            tallestText = m_appeal->text();
        }
    }
    m_appeal->setText(tallestText);
}

QLabel *frmFarewell::addLabel(QWidget *parent, const Placement &place, const QString &text,
                              const QFont &font, bool wraps)
{
    QLabel *label = wraps ? new Paragraph(text, parent) : new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return placed(label, place); // last, so that it is placed with its text as shown
}

void frmFarewell::createHeading()
{
    QFont titleFont;
    titleFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                           QStringLiteral("DejaVu Sans")});
    titleFont.setPointSize(18);
    addLabel(this, FarewellPlace::Label1, windowTitle(), titleFont);

    m_picture = addLabel(this, FarewellPlace::Picture1, QString(), windowFont());
    showProgramIcon(m_picture);
    //: Velarune is the program's name: it stays as it is
    m_picture->setAccessibleName(tr("Velarune icon"));
    m_picture->setFocusPolicy(Qt::TabFocus); // a picture box is a stop in the tab order

    m_appeal = addLabel(this, FarewellPlace::Label2, QString(), uiFont(9.75, FontWeight::Bold),
                        true);

    m_check1 =
        placed(new QCheckBox(contentText(QStringLiteral("ui/farewell-visit-checkbox")), this),
               FarewellPlace::Check1);
    setTextColor(m_check1, Colors::kCheckBlue);
    m_check1->setCursor(Qt::PointingHandCursor);
    // What the box does, as a screen reader says on reaching it.
    //: %1 is the maker's web site
    m_check1->setAccessibleDescription(
        tr("Opens the home page of %1 in your browser, and clears itself.")
            .arg(QLatin1String(Addresses::kMakerSiteName)));
    m_status = new StatusMessage(m_check1);
    connect(m_check1, &QCheckBox::toggled, this, &frmFarewell::Check1_Click);

    m_close = placed(new QPushButton(tr("E&xit"), this), FarewellPlace::cmdClose);
    m_close->setAccessibleName(shownCaption(m_close->text()));
    m_close->setAutoDefault(true); // Enter presses the button that has the focus
    connect(m_close, &QPushButton::clicked, this, &frmFarewell::endRequested);
    m_close->setFocus();
}

QGroupBox *frmFarewell::addFrame(const Placement &place, const QString &caption)
{
    QGroupBox *frame = placed(createFrame(place.name, caption, this), place);
    // Bold white caption and white text; the controls inside keep their own fonts.
    paintColors(frame, Colors::kNavy, Qt::white);
    frame->setFont(uiFont(8.25, FontWeight::Bold));
    return frame;
}

void frmFarewell::addTextField(FormField field, const Placement &place, const char *placeholder)
{
    QWidget *widget = placed(fieldWidget(field), place);
    widget->setFont(windowFont());
    const QString shown = referralText(placeholder);
    widget->setAccessibleName(shown);
    m_fields.insert(widget, {field, shown});
    widget->installEventFilter(this);
}

void frmFarewell::createReferralFrame()
{
    QGroupBox *frame = addFrame(FarewellPlace::Frame2, tr("Refer A Friend"));
    const struct {
        TextBox *ReferralForm::*field;
        const Placement *place;
        const char *placeholder;
    } lines[] = {
        {&ReferralForm::name, &FarewellPlace::txtName, kNamePlaceholder},
        {&ReferralForm::email, &FarewellPlace::txtEmail, kEmailPlaceholder},
        {&ReferralForm::friendName, &FarewellPlace::txtFriendName, kFriendNamePlaceholder},
        {&ReferralForm::friendEmail, &FarewellPlace::txtFriendEmail, kFriendEmailPlaceholder},
    };
    for (const auto &line : lines) {
        m_form.*line.field = new TextBox(referralText(line.placeholder), frame);
        addTextField(m_form.*line.field, *line.place, line.placeholder);
    }

    m_submit = placed(new QPushButton(tr("Refer A Friend &Now"), frame), FarewellPlace::cmdSubmit);
    m_submit->setFont(windowFont());
    m_submit->setAutoDefault(true);
    connect(m_submit, &QPushButton::clicked, this, &frmFarewell::cmdSubmit_Click);

    m_form.message = new TextArea(frame);
    m_form.message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFieldText(m_form.message, referralText(kMessagePlaceholder) + QLatin1String("\r\n"));
    addTextField(m_form.message, FarewellPlace::txtMessage, kMessagePlaceholder);
}

void frmFarewell::createDownloadFrame()
{
    //: Quellmoor is the maker's name: it stays as it is
    QGroupBox *frame = addFrame(FarewellPlace::Frame6, tr("Download Quellmoor"));
    const QString pitchText = pitchAsParagraphs(contentText(QStringLiteral("ui/farewell-pitch")));
    addLabel(frame, FarewellPlace::Label3, pitchText, uiFont(9), true);

    //: Quellmoor is the maker's name: it stays as it is
    auto *goToHome = placed(new LinkLabel(tr("Click Here To Visit Quellmoor"), frame),
                            FarewellPlace::lblGoToHome);
    setTextColor(goToHome, Colors::kYellow);
    connect(goToHome, &LinkLabel::clicked, this, [] { OpenLink(LinkTarget::ProductRange); });
}

void frmFarewell::setTabOrderAsDesigned()
{
    QWidget *const order[] = {m_close,       m_check1,     m_picture,          m_form.name,
                              m_submit,      m_form.email, m_form.friendEmail, m_form.friendName,
                              m_form.message};
    for (size_t stop = 1; stop < std::size(order); ++stop)
        setTabOrder(order[stop - 1], order[stop]);
    placeLinksAfter(order[std::size(order) - 1]);
}

void frmFarewell::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit endRequested();
}

bool frmFarewell::eventFilter(QObject *watched, QEvent *event)
{
    const auto entry = m_fields.constFind(watched);
    if (entry == m_fields.cend())
        return DialogWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (movedWithinWindow(event))
            field_GotFocus(*entry);
        break;
    case QEvent::FocusOut:
        if (movedWithinWindow(event))
            field_LostFocus(*entry);
        break;
    case QEvent::KeyPress:
        if (watched == m_form.email || watched == m_form.friendEmail)
            return email_KeyPress(fieldWidget(entry->field), static_cast<QKeyEvent *>(event));
        break;
    default:
        break;
    }
    return DialogWindow::eventFilter(watched, event);
}

void frmFarewell::field_GotFocus(const PlaceholderField &entry)
{
    if (withoutOuterSpaces(fieldText(entry.field)) == entry.placeholder) {
        setFieldText(entry.field, QString());
        tellCaretAfterFocus(fieldWidget(entry.field));
    }
}

void frmFarewell::field_LostFocus(const PlaceholderField &entry)
{
    if (withoutOuterSpaces(fieldText(entry.field)).isEmpty())
        setFieldText(entry.field, entry.placeholder);
}

bool frmFarewell::email_KeyPress(QWidget *field, const QKeyEvent *event)
{
    if (event->text() != QLatin1String(" "))
        return false;
    MessageBox::critical(this, tr("Email Address Cannot Contain Space"));
    field->setFocus();
    return true; // the space is dropped
}

// The box never stays ticked: ticking it opens the home page and unticks it, and
// that untick comes back here and finds nothing to do.
void frmFarewell::Check1_Click(bool checked)
{
    if (!checked)
        return;
    m_check1->setChecked(false);
    // The desktop took the address, which is all the program can know of the browser.
    if (OpenLink(LinkTarget::HomePage))
        m_status->tell(tr("Your browser was asked to open the home page; the box is clear again."));
}

void frmFarewell::cmdSubmit_Click()
{
    const ReferralFields typed{fieldText(m_form.name), fieldText(m_form.email),
                               fieldText(m_form.message), fieldText(m_form.friendName),
                               fieldText(m_form.friendEmail)};
    Submit(typed, [this](const QString &message) { MessageBox::critical(this, message); });
}
