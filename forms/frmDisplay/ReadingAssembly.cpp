#include "forms/frmDisplay/ReadingAssembly.h"
#include "forms/widgets/ReadOnlyPane.h"
#include "forms/widgets/ValueLabel.h"

#include <QLabel>
#include <variant>

namespace {

using TextOf = QString (*)(const Reading &);
struct PictureAt {
    const PictureList &list;
    int position;
};
using PictureOf = PictureAt (*)(const Reading &, const PictureLists &);

struct Caption {
    ValueLabel *ReadingView::*label;
    TextOf text;
};
struct PaneText {
    ReadOnlyPane *ReadingView::*pane;
    TextOf text;
};
struct Picture {
    PictureBox ReadingView::*box;
    PictureOf picture;
    TextOf subject;
};
// Repeats a caption written before.
struct CopyOfCaption {
    ValueLabel *ReadingView::*label;
    ValueLabel *ReadingView::*source;
};

using SlotRow = std::variant<Caption, PaneText, Picture, CopyOfCaption>;

using V = ReadingView;

// In writing order.
constexpr SlotRow kSlots[] = {
    // About your sun sign
    Caption{&V::lblYourSunSign, [](const Reading &r) { return displayName(r.sign); }},
    Caption{&V::lblRP, [](const Reading &r) { return r.profile.rulingPlanet; }},
    Caption{&V::lblElement, [](const Reading &r) { return r.profile.element; }},
    Caption{&V::lblLN, [](const Reading &r) { return r.profile.luckyNumber; }},
    Caption{&V::lblLD, [](const Reading &r) { return r.profile.luckyDay; }},
    Caption{&V::lblComp, [](const Reading &r) { return r.profile.compatibility; }},
    Caption{&V::lblBS, [](const Reading &r) { return r.profile.birthstone; }},
    PaneText{&V::txtPT, [](const Reading &r) { return r.profile.positiveTraits; }},
    PaneText{&V::txtNT, [](const Reading &r) { return r.profile.negativeTraits; }},
    Picture{&V::picSunSign,
            [](const Reading &r, const PictureLists &p) {
                return PictureAt{p.IMGSunsignList, r.profile.signPicture};
            },
            [](const Reading &r) { return displayName(r.sign); }},
    // About your tarot card
    Caption{&V::lblTC, [](const Reading &r) { return r.signCard.name; }},
    Picture{&V::picTarotCard,
            [](const Reading &r, const PictureLists &p) {
                return PictureAt{p.ImgTarotCard, r.signCard.picture};
            },
            [](const Reading &r) { return r.signCard.name; }},
    PaneText{&V::txtAboutTC, [](const Reading &r) { return r.signCard.meaning; }},
    Caption{&V::lblTKeywords, [](const Reading &r) { return r.signCard.keywords; }},
    Caption{&V::lblTColor, [](const Reading &r) { return r.signCard.color.name; }},
    PaneText{&V::txtAboutTColor, [](const Reading &r) { return r.signCard.color.description; }},
    Picture{&V::picTarotCardColor,
            [](const Reading &r, const PictureLists &p) {
                return PictureAt{p.IMGColor, r.signCard.color.swatch};
            },
            [](const Reading &r) { return r.signCard.color.name; }},
    // More about ruling planet & element: the element band
    CopyOfCaption{&V::lblYourElement, &V::lblElement},
    Caption{&V::lblYourTC, [](const Reading &r) { return r.elementEntry.suit; }},
    Caption{&V::lblYourColor, [](const Reading &r) { return r.elementEntry.color.name; }},
    Picture{&V::picElementColor,
            [](const Reading &r, const PictureLists &p) {
                return PictureAt{p.IMGColor, r.elementEntry.color.swatch};
            },
            [](const Reading &r) { return r.elementEntry.color.name; }},
    // ... and the ruling planet band
    CopyOfCaption{&V::lblRRP, &V::lblRP},
    Caption{&V::lblRTC, [](const Reading &r) { return r.planetCard.name; }},
    Picture{&V::picRPTarotCard,
            [](const Reading &r, const PictureLists &p) {
                return PictureAt{p.ImgTarotCard, r.planetCard.picture};
            },
            [](const Reading &r) { return r.planetCard.name; }},
    PaneText{&V::txtRTCAbout, [](const Reading &r) { return r.planetCard.meaning; }},
    Caption{&V::lblRKeywords, [](const Reading &r) { return r.planetCard.keywords; }},
    PaneText{&V::txtRCAbout, [](const Reading &r) { return r.planetCard.color.description; }},
    Caption{&V::lblRC, [](const Reading &r) { return r.planetCard.color.name; }},
    Picture{&V::picRPColor,
            [](const Reading &r, const PictureLists &p) {
                return PictureAt{p.IMGColor, r.planetCard.color.swatch};
            },
            [](const Reading &r) { return r.planetCard.color.name; }},
};

template<class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template<class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>; // clang 14 has no aggregate deduction yet

void writeSlot(const ReadingView &view, const SlotRow &row, const Reading &reading,
               const PictureLists &pictures)
{
    std::visit(Overloaded{
                   [&](const Caption &c) { showCaption(view.*c.label, c.text(reading)); },
                   [&](const PaneText &p) { (view.*p.pane)->setPlainText(p.text(reading)); },
                   [&](const Picture &p) {
                       // Decoded only when the box shows it, in the size its screen needs.
                       const PictureAt at = p.picture(reading, pictures);
                       const auto picture = [&list = at.list, position = at.position](qreal ratio) {
                           return list.picture(position, ratio);
                       };
                       showPicture(view.*p.box, picture, p.subject(reading));
                   },
                   [&](const CopyOfCaption &c) {
                       showCaption(view.*c.label, (view.*c.source)->text());
                   },
               },
               row);
}

} // namespace

void writeReading(const ReadingView &view, const Reading &reading, const PictureLists &pictures)
{
    nameReadingAfterSign(view.SSTab1, displayName(reading.sign));
    for (const SlotRow &row : kSlots)
        writeSlot(view, row, reading, pictures);
}
