#pragma once

#include <QImage>
#include <QList>
#include <QString>

struct SheetEntry {
    QString label;
    QImage picture;
};

struct SheetSection {
    QString title;
    QList<SheetEntry> entries;
    int columns;
};

// One overview picture of every picture, each labelled, section by section, at `scale`
// device pixels to a pixel of the layout. Pictures take their size without their
// device pixel ratio, so pictures at the sheet's own ratio are shown pixel for pixel.
QImage paintContactSheet(const QList<SheetSection> &sections, qreal scale);
