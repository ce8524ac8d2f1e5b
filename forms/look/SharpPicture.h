#pragma once

#include <QImage>
#include <QString>
#include <functional>

class QLabel;

// A picture shown in a label as sharp as the screen allows: one image pixel to one
// screen pixel where a picture of the screen's device pixel ratio exists, else the
// nearest larger one scaled down smoothly to the exact device size. Every picture box
// of the program shows its picture through this.
namespace SharpPicture {

// Gives the picture to show at a device pixel ratio; its deviceIndependentSize() is
// the size the picture takes in the window. Asked only when the picture is shown.
using Source = std::function<QImage(qreal devicePixelRatio)>;

// Shows the source's picture in `label` and picks it again whenever the label's window
// moves to a screen with another device pixel ratio. Returns the picture's size in the
// window; an empty size, with the label left as it was, when the source gives nothing.
QSize show(QLabel *label, Source source);

} // namespace SharpPicture
