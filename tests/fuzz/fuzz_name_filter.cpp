// Any sequence of 16-bit character codes through the name filter, one typed key at a
// time and as text arriving whole: never a crash, the name box can only ever receive
// capital letters and blanks, and whole text gets what typing it would.
// The first byte's lowest bit says whether the box has a selection.
#include "forms/frmMain/NameFilter.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool isLetter(int code)
{
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
}

void checkKey(int code)
{
    const std::optional<int> passed = nameKeyFilter(code);
    const bool control = code == 8 || code == 13 || code == 32;
    if (passed.has_value() != (isLetter(code) || control))
        std::abort();
    if (!passed)
        return;
    if (isLetter(code) && (*passed < 'A' || *passed > 'Z' || (*passed | 0x20) != (code | 0x20)))
        std::abort();
    if (control && *passed != code)
        std::abort();
}

void checkText(const QString &text, bool overSelection)
{
    const NameEdit edit = nameTextFilter(text, overSelection);
    QString typed; // letters in capitals and blanks, in order, backspaces aside
    qsizetype backspaces = 0;
    bool refused = false;
    bool selectionTaken = false;
    for (const QChar c : text) {
        const int code = c.unicode();
        if (isLetter(code) || code == ' ')
            typed.append(QChar(code).toUpper());
        else if (code == 8 && overSelection && typed.isEmpty() && backspaces == 0
                 && !selectionTaken)
            selectionTaken = true; // the first key to reach the box is this backspace
        else if (code == 8)
            ++backspaces;
        else if (code != 13)
            refused = true;
    }
    for (const QChar c : edit.inserted)
        if (!((c >= u'A' && c <= u'Z') || c == u' '))
            std::abort();
    if (edit.refused != refused
        || edit.edits != (!typed.isEmpty() || backspaces > 0 || selectionTaken))
        std::abort();
    // Each backspace takes one character: one typed before it, or one before the caret.
    if (edit.erased > backspaces || edit.inserted.size() + backspaces != typed.size() + edit.erased)
        std::abort();
    if (backspaces == 0 && (edit.inserted != typed || edit.erased != 0))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool overSelection = data[0] & 1;
    QString text;
    for (size_t at = 1; at + 1 < size; at += 2) {
        const int code = int(data[at]) | int(data[at + 1]) << 8;
        checkKey(code);
        text.append(QChar(char16_t(code)));
    }
    checkText(text, overSelection);
    return 0;
}
