#include "contactsheet.h"

#include "drawing.h"
#include "fonts.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int margin = 24;
constexpr int gap = 20;
constexpr int titleHeight = 34;
constexpr int labelHeight = 22;
constexpr int minimumCellWidth = 96;
const QColor background(226, 224, 220);
const QColor lettering(52, 50, 56);

struct Cell {
    int width;
    int height;
};

QSize sizeOf(const QImage &picture)
{
    return picture.deviceIndependentSize().toSize();
}

Cell cellOf(const SheetSection &section)
{
    Cell cell{minimumCellWidth, 0};
    for (const SheetEntry &entry : section.entries) {
        cell.width = std::max(cell.width, sizeOf(entry.picture).width());
        cell.height = std::max(cell.height, sizeOf(entry.picture).height());
    }
    cell.height += labelHeight;
    return cell;
}

int rowsOf(const SheetSection &section)
{
    return int((section.entries.size() + section.columns - 1) / section.columns);
}

int sectionHeight(const SheetSection &section)
{
    return titleHeight + rowsOf(section) * (cellOf(section).height + gap);
}

int sectionWidth(const SheetSection &section)
{
    return section.columns * (cellOf(section).width + gap) - gap;
}

void paintEntry(QPainter &painter, const SheetEntry &entry, const QRect &cell)
{
    const QSize size = sizeOf(entry.picture);
    const QPoint topLeft(cell.center().x() - size.width() / 2, cell.top());
    painter.fillRect(QRect(topLeft + QPoint(2, 2), size), QColor(0, 0, 0, 50));
    painter.drawImage(topLeft, entry.picture);
    painter.setFont(sansFont(12));
    painter.setPen(lettering);
    painter.drawText(QRect(cell.left() - gap / 2, topLeft.y() + size.height() + 4,
                           cell.width() + gap, labelHeight - 4),
                     Qt::AlignHCenter | Qt::AlignTop, entry.label);
}

int paintSection(QPainter &painter, const SheetSection &section, int top)
{
    painter.setFont(sansFont(16, QFont::Bold));
    painter.setPen(lettering);
    painter.drawText(QRect(margin, top, 1000, titleHeight - 8), Qt::AlignLeft | Qt::AlignVCenter,
                     section.title);
    const Cell cell = cellOf(section);
    for (qsizetype i = 0; i < section.entries.size(); ++i) {
        const int column = int(i % section.columns);
        const int row = int(i / section.columns);
        const QRect area(margin + column * (cell.width + gap),
                         top + titleHeight + row * (cell.height + gap), cell.width, cell.height);
        paintEntry(painter, section.entries[i], area);
    }
    return top + sectionHeight(section);
}

} // namespace

QImage paintContactSheet(const QList<SheetSection> &sections, qreal scale)
{
    int width = 0;
    int height = margin;
    for (const SheetSection &section : sections) {
        width = std::max(width, sectionWidth(section));
        height += sectionHeight(section);
    }
    QImage sheet = canvas(QSize(width + 2 * margin, height + margin - gap), scale);
    sheet.fill(background);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    int top = margin;
    for (const SheetSection &section : sections)
        top = paintSection(painter, section, top);
    return sheet;
}
