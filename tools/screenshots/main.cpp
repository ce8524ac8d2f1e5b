// Takes the README's screenshots: each window as the user sees it, at the screen's
// scale (QT_SCALE_FACTOR), in a language (LANGUAGE) and in a light or, with --dark, a
// dark desktop theme.
//     velarune-screenshots [--dark] <folder>

#include "app/frmStartup.h"
#include "forms/look/Looks.h"
#include "forms/frmAbout/frmAbout.h"
#include "system/Translations.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmFarewell/frmFarewell.h"
#include "forms/frmMain/frmMain.h"
#include "reading/Content.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>

namespace {

// What a dark desktop theme gives a Fusion program.
QPalette darkPalette()
{
    const QColor window(0x2b, 0x2b, 0x2b), text(0xee, 0xee, 0xee), blue(0x3d, 0x8e, 0xe6);
    QPalette dark(QColor(0x35, 0x35, 0x35), window); // button, window; Fusion derives the rest
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    dark.setColor(QPalette::Highlight, blue);
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x6c, 0xb0, 0xff));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(QPalette::Disabled, role, QColor(0x7f, 0x7f, 0x7f));
    return dark;
}

QPixmap shown(QWidget *window)
{
    window->show();
    QApplication::processEvents();
    return window->grab();
}

bool save(const QPixmap &picture, const QDir &folder, const QString &name, QWidget *window)
{
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    // The grab must hold one pixel per device pixel, or the picture is an enlargement.
    const bool sharp = picture.size() == window->size() * picture.devicePixelRatio();
    const bool saved = sharp && picture.save(path);
    std::printf("%s: %dx%d pixels at %gx%s\n", qPrintable(path), picture.width(), picture.height(),
                picture.devicePixelRatio(), saved ? "" : " NOT SAVED");
    return saved;
}

void fillInput(frmMain *input)
{
    input->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("ADA"));
    input->findChild<QComboBox *>(QStringLiteral("cboMonth"))->setCurrentIndex(2);
    input->findChild<QComboBox *>(QStringLiteral("cboDate"))->setCurrentIndex(20);
    input->findChild<QComboBox *>(QStringLiteral("cboYear"))
        ->setCurrentText(QStringLiteral("1990"));
}

// The About window over the input window it was opened from.
QPixmap aboutOverInput(frmMain *input)
{
    QPixmap picture = shown(input);
    frmAbout about(input);
    const QPixmap dialog = shown(&about);
    QPainter painter(&picture);
    const QRect place(about.pos() - input->pos(), about.size());
    painter.drawPixmap(place.topLeft(), dialog);
    painter.setPen(QApplication::palette().color(QPalette::Mid)); // the window's edge
    painter.drawRect(place.adjusted(0, 0, -1, -1));
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool dark = arguments.removeAll(QStringLiteral("--dark")) > 0;
    if (arguments.size() != 1 || !QDir().mkpath(arguments.first())) {
        std::fprintf(stderr, "usage: velarune-screenshots [--dark] <folder>\n");
        return 2;
    }
    const QDir folder(arguments.first());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (dark)
        QApplication::setPalette(darkPalette());
    QApplication::setFont(windowFont());
    installTranslations(
        QLocale::system().uiLanguages()); // LANGUAGE picks the language, as for the program

    bool ok = true;
    frmStartup program;
    frmMain *input = program.flow().loadInputWindow();
    fillInput(input);
    ok &= save(shown(input), folder, QStringLiteral("input-window"), input);
    ok &= save(aboutOverInput(input), folder, QStringLiteral("about-window"), input);

    input->findChild<QPushButton *>(QStringLiteral("cmdCalculate"))->click();
    frmDisplay *reading = program.flow().loadReadingWindow();
    auto *tabs = reading->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        ok &= save(shown(reading), folder, QStringLiteral("reading-tab%1").arg(tab + 1), reading);
    }

    // One appeal of the four the window draws at random, so that a retake changes nothing.
    frmFarewell *farewell = program.flow().loadFarewellWindow();
    farewell->findChild<QLabel *>(QStringLiteral("Label2"))
        ->setText(contentText(QStringLiteral("ui/farewell-appeal-0")));
    ok &= save(shown(farewell), folder, QStringLiteral("farewell-window"), farewell);
    return ok ? 0 : 1;
}
