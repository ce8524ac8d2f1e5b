// The mock-up: the input window built with Qt alone, none of the program. The same
// widgets, fonts, texts, colours and geometry, made the plainest way Qt offers, so
// it shows what the toolkit itself asks for this window. Like the floor, it prints
// its mark and quits once the window has first been painted. It has no title-bar icon:
// that picture is the program's, not the toolkit's.
#include "Mark.h"
#include "PaintWatch.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QColor kTeal(0, 105, 136);
const QColor kLightYellow(255, 255, 128);
const QColor kLightGrey(224, 224, 224);
const QColor kCyan(32, 191, 219);

// A design-time rectangle in twips, 15 to the pixel, each edge rounded on its own.
QRect twips(int left, int top, int width, int height)
{
    const auto px = [](int value) { return qRound(value / 15.0); };
    return QRect(QPoint(px(left), px(top)), QPoint(px(left + width) - 1, px(top + height) - 1));
}

QFont uiFont(qreal points, bool bold = false, bool underlined = false)
{
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Verdana"),
                                                                     Qt::CaseInsensitive)
                                      ? QStringLiteral("Verdana")
                                      : QStringLiteral("DejaVu Sans");
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underlined);
    return font;
}

// Background and text colours; controls with a face of their own take both for it.
void paint(QWidget *widget, const QColor &background, const QColor &text, bool face = false)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    if (face) {
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::Button, background);
        palette.setColor(QPalette::ButtonText, text);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QString text(const char *name)
{
    QFile file(QStringLiteral(":/text/ui/%1.txt").arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QLabel *link(const QString &caption, QWidget *parent, const QRect &place)
{
    auto *label = new QLabel(caption, parent);
    label->setFont(uiFont(8.25, true, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kCyan);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    return label;
}

void addMenus(QMenuBar *bar)
{
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Get My &Color Tarot Reading"));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"));
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Online Help"));
    help->addAction(QStringLiteral("&Visit Us Online"));
    help->addSeparator();
    help->addAction(QStringLiteral("Check for Software &Update"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About Software"));
    bar->addAction(QStringLiteral("&Donate"));
    bar->addAction(QStringLiteral("Make Money &Online"));
}

QComboBox *pickList(const QStringList &entries, QWidget *parent, const QRect &place)
{
    auto *list = new QComboBox(parent);
    list->setFont(uiFont(8.25));
    paint(list, kTeal, Qt::white, true);
    list->addItems(entries);
    list->setGeometry(place);
    return list;
}

QStringList numbers(int first, int last)
{
    QStringList entries;
    for (int n = first; n <= last; ++n)
        entries.append(QString::number(n));
    return entries;
}

QLineEdit *addPersonalDetails(QWidget *client)
{
    auto *frame = new QGroupBox(QStringLiteral("Personal Details"), client);
    frame->setFont(uiFont(9, true));
    paint(frame, kLightGrey, kTeal);
    frame->setGeometry(twips(1560, 1560, 4935, 1215));
    for (const auto &[caption, place] :
         {std::pair(QStringLiteral("Name"), twips(120, 450, 555, 195)),
          std::pair(QStringLiteral("Date of Birth"), twips(120, 855, 1230, 195))}) {
        auto *label = new QLabel(caption, frame);
        label->setFont(uiFont(8.25, true));
        label->setGeometry(place);
    }
    auto *name = new QLineEdit(frame);
    name->setFont(uiFont(8.25));
    paint(name, kTeal, Qt::white, true);
    name->setGeometry(twips(1530, 360, 3300, 285));
    pickList({u"January"_s, u"February"_s, u"March"_s, u"April"_s, u"May"_s, u"June"_s, u"July"_s,
              u"August"_s, u"September"_s, u"October"_s, u"November"_s, u"December"_s},
             frame, twips(1530, 765, 1400, 315));
    pickList(numbers(1, 31), frame, twips(3030, 765, 700, 315));
    pickList(numbers(1901, 2050), frame, twips(3825, 765, 1000, 315));
    return name;
}

void addOffers(QWidget *client)
{
    auto *frame = new QFrame(client);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    paint(frame, Qt::black, kLightGrey);
    frame->setGeometry(twips(30, 3600, 8145, 855));
    for (const char *offer : {"promo-full-branding", "promo-co-branding"})
        paint(link(text(offer).replace(QStringLiteral("&&"), QStringLiteral("&")), frame,
                   twips(120, 165, 7905, 615)),
              Qt::black, kCyan);
}

QWidget *clientArea()
{
    auto *client = new QWidget;
    paint(client, Qt::black, Qt::white);
    client->setFixedSize(547, 297);
    link(text("promo-forum"), client, twips(1620, 0, 4965, 390));
    auto *description = new QLabel(text("main-description"), client);
    description->setWordWrap(true);
    paint(description, kTeal, kLightYellow);
    description->setGeometry(twips(120, 600, 7995, 615));
    QLineEdit *name = addPersonalDetails(client);
    auto *button = new QPushButton(QStringLiteral("Get My &Color Tarot Reading"), client);
    button->setFont(uiFont(8.25, true));
    paint(button, kLightGrey, Qt::black, true);
    button->setAutoDefault(false);
    button->setGeometry(twips(1560, 3120, 4935, 375));
    addOffers(client);
    name->setFocus();
    return client;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(uiFont(8.25));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velarune v1.0"));
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    addMenus(window.menuBar());
    window.setCentralWidget(clientArea());
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.adjustSize();
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());
    PaintWatch::arm([&window](QWidget *painted) { return painted == &window; },
                    [](QWidget *) {
                        printMark();
                        QCoreApplication::quit();
                    });
    window.show();
    return app.exec();
}
