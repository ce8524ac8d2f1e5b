#include "forms/frmDisplay/ReadingAssembly.h"
#include "forms/frmDisplay/ReadingSlots.h"
#include "forms/widgets/ReadOnlyPane.h"
#include "forms/widgets/ValueLabel.h"

#include <QLabel>

namespace {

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
    for (const SlotRow &row : kReadingSlots)
        writeSlot(view, row, reading, pictures);
}
