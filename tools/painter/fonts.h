#pragma once

#include <QFont>
#include <QString>

// The painter only uses the DejaVu fonts, loaded from their files, so the
// pictures do not depend on which fonts happen to be installed.
bool loadFonts(QString *error);
QFont sansFont(qreal pixelSize, QFont::Weight weight = QFont::Normal);
QFont serifFont(qreal pixelSize, QFont::Weight weight = QFont::Normal);
// `font`, a pixel smaller at a time, until each line of `text` fits `width`: a long word,
// or a long translation, keeps to its band.
QFont fittedFont(QFont font, const QString &text, qreal width);
// How wide the widest line of `text` is in `font`.
qreal widestLine(const QFont &font, const QString &text);
