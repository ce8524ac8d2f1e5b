#include "reading/Language.h"

#include <QFile>
#include <QLocale>

using namespace Qt::StringLiterals;

QString inProgramLanguage(const QString &folder, const QString &name)
{
    // The program's language is the default locale (see installTranslations).
    const QLocale language;
    if (language.language() != QLocale::English && language.language() != QLocale::C) {
        for (const QString &translation :
             {language.name(), QLocale::languageToCode(language.language())}) {
            const QString translated = u"%1/%2/%3"_s.arg(folder, translation, name);
            if (QFile::exists(translated))
                return translated;
        }
    }
    return u"%1/%2"_s.arg(folder, name);
}
