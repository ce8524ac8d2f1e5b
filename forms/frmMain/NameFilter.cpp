#include "forms/frmMain/NameFilter.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;

} // namespace

std::optional<int> nameKeyFilter(int keyAscii)
{
    if (keyAscii >= 'a' && keyAscii <= 'z')
        return keyAscii - ('a' - 'A');
    if (keyAscii >= 'A' && keyAscii <= 'Z')
        return keyAscii;
    if (keyAscii == kBackspace || keyAscii == kEnter || keyAscii == 32)
        return keyAscii;
    return std::nullopt;
}

NameEdit nameTextFilter(QStringView text, bool overSelection)
{
    NameEdit edit;
    edit.inserted.reserve(text.size());
    for (const QChar typed : text) {
        const std::optional<int> passed = nameKeyFilter(typed.unicode());
        if (!passed) {
            edit.refused = true;
            continue;
        }
        if (*passed == kEnter)
            continue;
        const bool takesSelection = overSelection && !edit.edits;
        edit.edits = true;
        if (*passed != kBackspace)
            edit.inserted.append(QChar(*passed));
        else if (takesSelection)
            continue;
        else if (!edit.inserted.isEmpty())
            edit.inserted.chop(1);
        else
            ++edit.erased;
    }
    return edit;
}
