#pragma once

#include <array>
#include <string_view>

// File names of the pictures, in list order (position 1 first). Signs follow the
// zodiac; cards and swatches are alphabetical.

constexpr std::array<std::string_view, 12> kSignPictureKeys = {
    "aries.jpg", "taurus.jpg",  "gemini.jpg",      "cancer.jpg",    "leo.jpg",      "virgo.jpg",
    "libra.jpg", "scorpio.jpg", "sagittarius.jpg", "capricorn.jpg", "aquarius.jpg", "pisces.jpg",
};

constexpr std::array<std::string_view, 19> kCardPictureKeys = {
    "death.jpg",      "empress.jpg",   "highpriestess2.jpg", "justice.jpg",    "magician.jpg",
    "strength.jpg",   "sun.jpg",       "temperance.jpg",     "thechariot.jpg", "thedevil.jpg",
    "theemperor.jpg", "thehermit.jpg", "thehierophant.jpg",  "thelovers.jpg",  "themoon.jpg",
    "thestar.jpg",    "tower.jpg",     "wheeloffortune.jpg", "world.jpg",
};

constexpr std::array<std::string_view, 12> kColorSwatchKeys = {
    "blue.jpg",  "coral.jpg",  "gold.jpg", "green.jpg",     "indigo.jpg", "magenta.jpg",
    "olive.jpg", "orange.jpg", "red.jpg",  "turquoise.jpg", "violet.jpg", "yellow.jpg",
};
