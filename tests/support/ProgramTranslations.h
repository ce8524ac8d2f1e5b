#pragma once

#include <QStringList>

// The translations the program has, named as their files are ("de", "pt_BR"); the build
// gives their list to every test.
inline QStringList programTranslations()
{
    return QStringLiteral(VELARUNE_TRANSLATIONS).split(u' ');
}
