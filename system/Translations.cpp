#include "system/Translations.h"
#include "system/Logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

void installTranslations(const QLocale &desktop)
{
    auto *own = new QTranslator(QCoreApplication::instance());
    if (!own->load(desktop, u"velarune"_s, u"_"_s, u":/i18n"_s)) {
        delete own;
        return; // English, as the program is written
    }
    QCoreApplication::installTranslator(own);
    const QLocale language(own->language());
    // The built-in texts are resources of that language (see CMakeLists.txt), which Qt
    // picks by the default locale.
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
