#pragma once

class QLocale;

// Puts the program in the desktop's language: the first of the desktop's languages that
// the program has a translation for, or English, as written, where it has none. Its own
// texts and Qt's (message-box buttons, text-field menus) are translated, and the built-in
// texts of that language are read in place of the English ones.
// Called once at start-up with QLocale::system(), after the application exists.
void installTranslations(const QLocale &desktop);

// Whether the program speaks English, as its texts are written and its windows were
// drawn for: no translation was installed.
bool inWrittenLanguage();
