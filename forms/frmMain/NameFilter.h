#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// What the name box does with one typed character code: letters become capitals,
// backspace (8), Enter (13) and space (32) pass unchanged, anything else is refused.
std::optional<int> nameKeyFilter(int keyAscii);

// What typing the characters of a text one after another would do to the name box.
struct NameEdit {
    QString inserted;     // what the box receives at the caret, capitals and blanks only
    qsizetype erased = 0; // backspaces beyond what they found in `inserted`: that many
                          // characters go from before the caret (or before the selection)
    bool edits = false;   // a character reached the box, so a selection goes
    bool refused = false; // a character was refused: the user is told once
};

// Text that arrives whole (composed, pasted, dropped) gets what typing it would give:
// each character goes through nameKeyFilter; a backspace erases, Enter types nothing.
// `overSelection`: the box has a selection, which the first backspace takes alone.
// Linear in the length of the text.
NameEdit nameTextFilter(QStringView text, bool overSelection);
