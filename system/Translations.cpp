#include "system/Translations.h"
#include "system/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The program's own translations are built in as velarune_<name>.qm, each named by its
// language ("de"), or by its language and region where it is written for one ("pt_BR").
const QString kOwnFolder = u":/i18n"_s;
const QString kOwnPrefix = u"velarune_"_s;

QStringList ownTranslations()
{
    QStringList names = QDir(kOwnFolder).entryList({kOwnPrefix + u"*.qm"_s}, QDir::Files);
    for (QString &name : names)
        name = name.mid(kOwnPrefix.size()).chopped(3);
    return names;
}

// The translation that serves one of the desktop's languages: the one written for its
// region, else the one for its language; an empty name for English, as written; none
// where the program does not have the language.
std::optional<QString> servedBy(const QLocale &asked, const QStringList &translations)
{
    if (asked.language() == QLocale::English)
        return QString();
    std::optional<QString> sameLanguage;
    for (const QString &name : translations) {
        const QLocale translation(name);
        if (translation.language() != asked.language())
            continue;
        const bool forRegion = name.contains(u'_');
        if (forRegion && translation.territory() == asked.territory())
            return name;
        if (!sameLanguage || !forRegion) // one for the language alone before another region's
            sameLanguage = name;
    }
    return sameLanguage;
}

QString chosenTranslation(const QStringList &desktopLanguages)
{
    const QStringList translations = ownTranslations();
    for (const QString &language : desktopLanguages) {
        if (const std::optional<QString> served = servedBy(QLocale(language), translations))
            return *served;
    }
    return {};
}

// A translator of the program's, installed; false, logged, where the file cannot be read.
bool install(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    qCWarning(lcLanguage, "Could not load the translation %s from %s", qUtf8Printable(file),
              qUtf8Printable(folder));
    delete translator;
    return false;
}

} // namespace

void installTranslations(const QStringList &desktopLanguages)
{
    // The default locale is the program's language, which the built-in texts, the pictures
    // and assistive technology follow; nothing is formatted by it.
    const QString chosen = chosenTranslation(desktopLanguages);
    if (chosen.isEmpty() || !install(kOwnPrefix + chosen, kOwnFolder)) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return; // English, as the program is written
    }
    const QLocale language(chosen);
    QLocale::setDefault(language);
    // Qt's own words, from its catalogue for the same language (qtbase_pt_BR, qtbase_de).
    auto *qts = new QTranslator(QCoreApplication::instance());
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qts->load(language, u"qtbase"_s, u"_"_s, qtFolder)) {
        QCoreApplication::installTranslator(qts);
    } else {
        qCWarning(lcLanguage, "Qt's own texts stay English: no %s translation of Qt in %s",
                  qUtf8Printable(chosen), qUtf8Printable(qtFolder));
        delete qts;
    }
}

bool inWrittenLanguage()
{
    const QLocale::Language language = QLocale().language();
    return language == QLocale::English || language == QLocale::C;
}
