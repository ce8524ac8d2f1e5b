#include "forms/frmDisplay/ReadingAssembly.h"
#include "forms/frmDisplay/ReadingSlots.h"
#include "forms/widgets/ReadOnlyPane.h"
#include "forms/widgets/ValueLabel.h"

#include <QHash>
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

void showWidestCaptions(const ReadingView &view)
{
    QHash<ValueLabel *, QString> widest;
    auto keepWider = [&widest](ValueLabel *label, const QString &text) {
        const QFontMetrics metrics = label->fontMetrics();
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest.value(label)))
            widest.insert(label, text);
    };
    for (int sign = 1; sign <= kSunSignCount; ++sign) {
        const Reading reading = Reading::of(static_cast<SunSign>(sign));
        for (const SlotRow &row : kReadingSlots)
            if (const auto *caption = std::get_if<Caption>(&row))
                keepWider(view.*caption->label, caption->text(reading));
    }
    for (const SlotRow &row : kReadingSlots)
        if (const auto *copy = std::get_if<CopyOfCaption>(&row))
            widest.insert(view.*copy->label, widest.value(view.*copy->source));
    // In their drawn size, from which they grow.
    for (auto caption = widest.cbegin(); caption != widest.cend(); ++caption)
        caption.key()->setValue(caption.value());
}

void writeReading(const ReadingView &view, const Reading &reading, const PictureLists &pictures)
{
    nameReadingAfterSign(view.SSTab1, displayName(reading.sign));
    for (const SlotRow &row : kReadingSlots)
        writeSlot(view, row, reading, pictures);
}
