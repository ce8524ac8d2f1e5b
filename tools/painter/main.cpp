// velarune-painter: paints the sign pictures, card faces, colour swatches,
// program icon and contact sheet of Velarune, all from vector drawings.

#include "fonts.h"
#include "pictureset.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velarune-painter"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Paints all pictures of Velarune."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"),
                                       QStringLiteral(
                                           "Write the pictures under <root> (assets/ and docs/)."),
                                       QStringLiteral("root"));
    const QCommandLineOption checkOption(
        QStringLiteral("check"),
        QStringLiteral(
            "Repaint into a temporary folder and compare with the pictures under <root>."),
        QStringLiteral("root"));
    parser.addOption(outOption);
    parser.addOption(checkOption);
    parser.process(app);

    QTextStream errors(stderr);
    QString fontError;
    if (!loadFonts(&fontError)) {
        errors << fontError << Qt::endl;
        return 1;
    }
    if (parser.isSet(checkOption)) {
        QTextStream report(stdout);
        return checkPictureFiles(parser.value(checkOption), report) ? 0 : 1;
    }
    if (parser.isSet(outOption))
        return writePictureFiles(paintPictureFiles(), parser.value(outOption), errors) ? 0 : 1;
    parser.showHelp(1);
}
