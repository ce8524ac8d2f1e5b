#include "forms/frmDisplay/ReadingAssembly.h"
#include "system/Steps.h"
#include "forms/frmDisplay/ReadingSlots.h"

#include <variant>

namespace {

using TextOf = QString (*)(const Reading &);
struct PictureAt { const PictureList &list; int position; };
using PictureOf = PictureAt (*)(const Reading &, const PictureLists &);

struct Caption { TextOf text; };
struct PaneText { TextOf text; };
struct Picture { PictureOf picture; TextOf subject; };
struct CopyOfCaption { const char *sourceSlot; }; // repeats a slot written before

struct SlotRow {
    const char *slot;
    std::variant<Caption, PaneText, Picture, CopyOfCaption> value;
};

// In writing order.
constexpr SlotRow kSlots[] = {
    // About your sun sign
    {"lblYourSunSign", Caption{[](const Reading &r) { return displayName(r.sign); }}},
    {"lblRP", Caption{[](const Reading &r) { return r.profile.rulingPlanet; }}},
    {"lblElement", Caption{[](const Reading &r) { return r.profile.element; }}},
    {"lblLN", Caption{[](const Reading &r) { return r.profile.luckyNumber; }}},
    {"lblLD", Caption{[](const Reading &r) { return r.profile.luckyDay; }}},
    {"lblComp", Caption{[](const Reading &r) { return r.profile.compatibility; }}},
    {"lblBS", Caption{[](const Reading &r) { return r.profile.birthstone; }}},
    {"txtPT", PaneText{[](const Reading &r) { return r.profile.positiveTraits; }}},
    {"txtNT", PaneText{[](const Reading &r) { return r.profile.negativeTraits; }}},
    {"picSunSign", Picture{[](const Reading &r, const PictureLists &p) {
                               return PictureAt{p.IMGSunsignList, r.profile.signPicture}; },
                           [](const Reading &r) { return displayName(r.sign); }}},
    // About your tarot card
    {"lblTC", Caption{[](const Reading &r) { return r.signCard.name; }}},
    {"picTarotCard", Picture{[](const Reading &r, const PictureLists &p) {
                                 return PictureAt{p.ImgTarotCard, r.signCard.picture}; },
                             [](const Reading &r) { return r.signCard.name; }}},
    {"txtAboutTC", PaneText{[](const Reading &r) { return r.signCard.meaning; }}},
    {"lblTKeywords", Caption{[](const Reading &r) { return r.signCard.keywords; }}},
    {"lblTColor", Caption{[](const Reading &r) { return r.signCard.color.name; }}},
    {"txtAboutTColor", PaneText{[](const Reading &r) { return r.signCard.color.description; }}},
    {"picTarotCardColor", Picture{[](const Reading &r, const PictureLists &p) {
                                      return PictureAt{p.IMGColor, r.signCard.color.swatch}; },
                                  [](const Reading &r) { return r.signCard.color.name; }}},
    // More about ruling planet & element: the element band
    {"lblYourElement", CopyOfCaption{"lblElement"}},
    {"lblYourTC", Caption{[](const Reading &r) { return r.elementEntry.suit; }}},
    {"lblYourColor", Caption{[](const Reading &r) { return r.elementEntry.color.name; }}},
    {"picElementColor", Picture{[](const Reading &r, const PictureLists &p) {
                                    return PictureAt{p.IMGColor, r.elementEntry.color.swatch}; },
                                [](const Reading &r) { return r.elementEntry.color.name; }}},
    // ... and the ruling planet band
    {"lblRRP", CopyOfCaption{"lblRP"}},
    {"lblRTC", Caption{[](const Reading &r) { return r.planetCard.name; }}},
    {"picRPTarotCard", Picture{[](const Reading &r, const PictureLists &p) {
                                   return PictureAt{p.ImgTarotCard, r.planetCard.picture}; },
                               [](const Reading &r) { return r.planetCard.name; }}},
    {"txtRTCAbout", PaneText{[](const Reading &r) { return r.planetCard.meaning; }}},
    {"lblRKeywords", Caption{[](const Reading &r) { return r.planetCard.keywords; }}},
    {"txtRCAbout", PaneText{[](const Reading &r) { return r.planetCard.color.description; }}},
    {"lblRC", Caption{[](const Reading &r) { return r.planetCard.color.name; }}},
    {"picRPColor", Picture{[](const Reading &r, const PictureLists &p) {
                               return PictureAt{p.IMGColor, r.planetCard.color.swatch}; },
                           [](const Reading &r) { return r.planetCard.color.name; }}},
};

template<class... Ts>
struct Overloaded : Ts... { using Ts::operator()...; };
template<class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>; // clang 14 has no aggregate deduction yet

void writeSlot(ReadingSlots &destination, const SlotRow &row, const Reading &reading,
               const PictureLists &pictures)
{
    std::visit(Overloaded{
                   [&](const Caption &c) { destination.setCaption(row.slot, c.text(reading)); },
                   [&](const PaneText &p) { destination.setPaneText(row.slot, p.text(reading)); },
                   [&](const Picture &p) {
                       // Decoded only when the slot shows it, in the size its screen needs.
                       const PictureAt at = p.picture(reading, pictures);
                       const auto picture = [&list = at.list, position = at.position](qreal ratio) {
                           return list.picture(position, ratio);
                       };
                       destination.setPicture(row.slot, picture, p.subject(reading));
                   },
                   [&](const CopyOfCaption &c) {
                       destination.setCaption(row.slot, destination.caption(c.sourceSlot));
                   },
               },
               row.value);
}

} // namespace

void writeReading(ReadingSlots &destination, const Reading &reading, const PictureLists &pictures)
{
    for (const SlotRow &row : kSlots)
        runStep([&] { writeSlot(destination, row, reading, pictures); });
}
