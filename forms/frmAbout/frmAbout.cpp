#include "forms/frmAbout/frmAbout.h"
#include "forms/look/FixedWindow.h"
#include "forms/look/GrowToTexts.h"
#include "forms/widgets/LinkLabel.h"
#include "forms/look/Looks.h"
#include "forms/look/ProgramIcon.h"
#include "forms/look/ProgramTitle.h"
#include "forms/look/StablePalette.h"
#include "forms/look/Twips.h"
#include "forms/widgets/Controls.h"
#include "links/Addresses.h"
#include "links/LinkTarget.h"
#include "reading/Content.h"

#include <QLabel>
#include <QPushButton>

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(programTitle());
    fixWindowSize(this, twipsSize(7080, 4005));
    setFont(windowFont());
    paintColors(this, Qt::black, Qt::white);
    createTitle();
    createParagraphs();
    createLinks();
    createButtonRow();
    growToTexts(this);
    centreOnScreen(this);
}

void frmAbout::showModal(QWidget *parent)
{
    frmAbout about(parent);
    about.exec();
}

QLabel *frmAbout::addLabel(const char *name, const QString &text, const QColor &color,
                           const QFont &font)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setTextColor(label, color);
    return label;
}

void frmAbout::createTitle()
{
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    //: Velarune is the program's name: it stays as it is
    icon->setAccessibleName(tr("Velarune icon"));
    setTwipsGeometry(icon, 120, 120, 480, 480);
    if (const QSize size = showProgramIcon(icon); !size.isEmpty())
        icon->resize(size); // the picture box takes its picture's size

    QLabel *title = addLabel("Label2", windowTitle(), Colors::kLink,
                             uiFont(9.75, FontWeight::Bold));
    setTwipsGeometry(title, 840, 240, 2130, 240);
    title->adjustSize();
}

void frmAbout::createParagraphs()
{
    const QString description = contentText(QStringLiteral("ui/main-description"))
                                + QLatin1Char(' ') + contentText(QStringLiteral("ui/about-rights"));
    QLabel *about = addLabel("Label1", description, Colors::kSkyBlue, windowFont());
    about->setWordWrap(true);
    about->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTwipsGeometry(about, 240, 840, 6645, 855);

    QLabel *branding = addLabel("Label3", contentText(QStringLiteral("ui/about-full-branding")),
                                Colors::kSkyBlue, uiFont(8.25, FontWeight::Bold));
    branding->setWordWrap(true);
    branding->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTwipsGeometry(branding, 120, 2520, 6885, 435);
}

void frmAbout::createLinks()
{
    const struct {
        const char *name;
        QString caption;
        int left, top, width, height;
        void (*click)();
    } links[] = {
        //: %1 is the maker's web site
        {"lblHomePage", tr("Click here to visit %1").arg(QLatin1String(Addresses::kMakerSiteName)),
         2280, 2040, 4650, 195, lblHomePage_Click},
        {"lblCoBrand", tr("Click here for more details"), 4320, 3000, 2610, 195, lblCoBrand_Click},
    };
    for (const auto &link : links) {
        auto *label = new LinkLabel(link.caption, this);
        label->setObjectName(QLatin1String(link.name));
        label->setWordWrap(false);
        setTwipsGeometry(label, link.left, link.top, link.width, link.height);
        label->adjustSize(); // the label takes its text's size
        connect(label, &LinkLabel::clicked, this, link.click);
    }
}

void frmAbout::createButtonRow()
{
    auto *line = new QWidget(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(0, twips(3360), twips(7080), 1);
    paintColors(line, Colors::kSkyBlue, Colors::kSkyBlue); // a bar of colour, with no text on it

    auto *ok = new StablePushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setAccessibleName(shownCaption(ok->text()));
    ok->setFont(uiFont(8.25, FontWeight::Bold));
    paintColors(ok, Colors::kSilver, Qt::black);
    setTwipsGeometry(ok, 5745, 3600, 1260, 345);
    // Default and cancel button at once: Enter presses it, and Escape closes the
    // dialog just as it does.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
    placeLinksAfter(ok);
}

void frmAbout::lblHomePage_Click()
{
    OpenLink(LinkTarget::HomePage);
}

// It sits under the full-branding paragraph, so it opens that offer.
void frmAbout::lblCoBrand_Click()
{
    OpenLink(LinkTarget::FullBranding);
}
