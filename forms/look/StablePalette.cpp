#include "forms/look/StablePalette.h"

#include <algorithm>
#include <deque>

namespace {

// The palettes handed out, one per set of colours: the program's few, and a few more
// after a change of the desktop's theme. The oldest goes when a new one needs room.
class SharedPalettes
{
public:
    const QPalette &of(const QPalette &palette)
    {
        const auto found = std::find(m_palettes.begin(), m_palettes.end(),
                                     palette); // compares colours
        if (found != m_palettes.end())
            return *found;
        if (m_palettes.size() == kCapacity)
            m_palettes.pop_front();
        return m_palettes.emplace_back(palette);
    }

private:
    static constexpr std::size_t kCapacity = 16;
    std::deque<QPalette> m_palettes;
};

} // namespace

QPalette stablePalette(const QPalette &palette)
{
    static SharedPalettes shared;
    QPalette stable = shared.of(palette);
    stable.setCurrentColorGroup(palette.currentColorGroup()); // leaves its identity as it is
    return stable;
}
