#include "forms/common/StablePalette.h"

#include <algorithm>
#include <vector>

QPalette stablePalette(const QPalette &palette)
{
    // One entry per set of colours the controls have been drawn with: a handful, and a
    // few more after each change of the desktop's theme.
    static std::vector<QPalette> shared;
    auto found = std::find(shared.begin(), shared.end(), palette); // compares colours
    if (found == shared.end())
        found = shared.insert(shared.end(), palette);
    QPalette stable = *found;
    stable.setCurrentColorGroup(palette.currentColorGroup()); // leaves its identity as it is
    return stable;
}
