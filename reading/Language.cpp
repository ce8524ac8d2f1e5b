#include "reading/Language.h"

#include <QFile>
#include <QLocale>

using namespace Qt::StringLiterals;

QString inProgramLanguage(const QString &folder, const QString &name)
{
    // The program's language is the default locale (see installTranslations).
    const QString language = QLocale::languageToCode(QLocale().language());
    const QString translated = u"%1/%2/%3"_s.arg(folder, language, name);
    return QFile::exists(translated) ? translated : u"%1/%2"_s.arg(folder, name);
}
