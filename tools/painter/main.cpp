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
    const QCommandLineOption translationsOption(
        QStringLiteral("translations"),
        QStringLiteral("Paint the words of the translations velarune_<language>.ts in <folder> "
                       "(default: <root>/translations)."),
        QStringLiteral("folder"));
    parser.addOption(outOption);
    parser.addOption(checkOption);
    parser.addOption(translationsOption);
    parser.process(app);

    const bool checking = parser.isSet(checkOption);
    if (!checking && !parser.isSet(outOption))
        parser.showHelp(1);
    const QString root = parser.value(checking ? checkOption : outOption);
    const QString translationsFolder = parser.isSet(translationsOption)
                                           ? parser.value(translationsOption)
                                           : root + QStringLiteral("/translations");

    QTextStream errors(stderr);
    QString fontError;
    if (!loadFonts(&fontError)) {
        errors << fontError << Qt::endl;
        return 1;
    }
    const std::optional<QList<Wording>> translations = readTranslatedWordings(translationsFolder,
                                                                              errors);
    if (!translations)
        return 1;
    if (checking) {
        QTextStream report(stdout);
        return checkPictureFiles(root, *translations, report) ? 0 : 1;
    }
    return writePictureFiles(paintPictureFiles(*translations), root, errors) ? 0 : 1;
}
