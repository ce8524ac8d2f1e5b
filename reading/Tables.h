#pragma once

#include "reading/SunSign.h"

#include <QString>
#include <span>

// Rows of the constant reading tables. Every table is built once, on first use, and
// handed out as constant references that stay valid for the whole run. Its words (names,
// keywords, days...) are translated as it is built, into the language of the translators
// installed then: the program installs them before it makes any reading.

// Colours, in swatch order: the value is the swatch's position in the swatch list.
enum class Color : int {
    Blue = 1,
    Coral,
    Gold,
    Green,
    Indigo,
    Magenta,
    Olive,
    Orange,
    Red,
    Turquoise,
    Violet,
    Yellow
};

// Tarot cards, in picture order: the value is the picture's position in the card list.
enum class Card : int {
    Death = 1,
    Empress,
    HighPriestess,
    Justice,
    Magician,
    Strength,
    Sun,
    Temperance,
    TheChariot,
    TheDevil,
    TheEmperor,
    TheHermit,
    TheHierophant,
    TheLovers,
    TheMoon,
    TheStar,
    Tower,
    WheelOfFortune,
    World
};

enum class Element : int { Fire = 1, Earth, Air, Water };

struct ColorEntry {
    QString name;
    QString description;
    int swatch;
};

struct TarotCard {
    QString name;
    QString keywords;
    QString meaning;
    int picture;
    const ColorEntry &color;
};

struct ElementEntry {
    QString element;
    QString suit;
    const ColorEntry &color;
};

struct SignProfile {
    SunSign sign;
    QString rulingPlanet;
    Element elementKey;
    QString element;
    QString luckyNumber;
    QString luckyDay;
    QString compatibility;
    QString birthstone;
    QString positiveTraits; // as shown: Leo's already carries its closing sentence
    QString negativeTraits;
    int signPicture;
};

struct SignCards {
    SunSign sign;
    const TarotCard &signCard;
    const TarotCard &planetCard;
};

std::span<const ColorEntry> colorTable();
const ColorEntry &colorEntry(Color color);

std::span<const TarotCard> tarotCardTable();
const TarotCard &tarotCard(Card card);

std::span<const ElementEntry> elementTable();
const ElementEntry &elementEntry(Element element);

std::span<const SignProfile> signProfileTable();
const SignProfile &signProfile(SunSign sign);

std::span<const SignCards> signCardsTable();
const SignCards &signCards(SunSign sign);
