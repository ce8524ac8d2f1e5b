#pragma once

#include <QStringList>

// Puts the program in the desktop's language: the first of the desktop's languages that
// the program has decides, English, as the program is written, counting as one it has.
// A language the program has for another region only is served by that translation
// (Canadian French by the French one, Portugal's Portuguese by Brazil's). Its own texts
// and Qt's (message-box buttons, text-field menus) are translated, and the built-in texts
// and pictures of that language are read in place of the English ones.
// Called once at start-up with QLocale::system().uiLanguages() (the desktop's languages in
// its order of preference, as LANGUAGE, LC_ALL, LC_MESSAGES and LANG give them), after the
// application exists.
void installTranslations(const QStringList &desktopLanguages);

// Whether the program speaks English, as its texts are written and its windows were
// drawn for: no translation was installed.
bool inWrittenLanguage();
