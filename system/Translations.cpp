#include "system/Translations.h"
#include "system/Logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

void installTranslations(const QLocale &desktop)
{
    // The default locale is the program's language, which the built-in texts and
    // assistive technology follow; nothing is formatted by it.
    auto *own = new QTranslator(QCoreApplication::instance());
    if (!own->load(desktop, u"velarune"_s, u"_"_s, u":/i18n"_s)) {
        delete own;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return; // English, as the program is written
    }
    QCoreApplication::installTranslator(own);
    const QLocale language(own->language());
    QLocale::setDefault(language);
    auto *qts = new QTranslator(QCoreApplication::instance());
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qts->load(language, u"qtbase"_s, u"_"_s, qtFolder)) {
        QCoreApplication::installTranslator(qts);
    } else {
        qCWarning(lcLanguage, "Qt's own texts stay English: no %s translation of Qt in %s",
                  qUtf8Printable(language.name()), qUtf8Printable(qtFolder));
        delete qts;
    }
}

bool inWrittenLanguage()
{
    const QLocale::Language language = QLocale().language();
    return language == QLocale::English || language == QLocale::C;
}
