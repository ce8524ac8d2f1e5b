#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// Fonts and colours shared by the windows.

enum class FontWeight { Regular, Bold };
enum class FontLine { Plain, Underlined };

// Verdana where the system has it, otherwise DejaVu Sans, which has close metrics.
QFont uiFont(qreal points, FontWeight weight = FontWeight::Regular,
             FontLine line = FontLine::Plain);

// The window font of every window: Verdana 8.25 pt.
QFont windowFont();

// Whether the system has the window font's family, Verdana or DejaVu Sans, rather than
// only a font in their place.
bool hasWindowFontFamily();

namespace Colors {
inline const QColor kPanel(0, 105, 136); // dark teal of panels, fields and frames
inline const QColor kLightYellow(255, 255, 128);
inline const QColor kLightGrey(224, 224, 224);
inline const QColor kSilver(192, 192, 192);
inline const QColor kLink(32, 191, 219); // cyan of every link label
inline const QColor kSkyBlue(80, 174, 237);
inline const QColor kNavy(0, 0, 128);
inline const QColor kCheckBlue(0, 0, 192);
inline const QColor kYellow(255, 255, 0);
} // namespace Colors

// Colours the program gives a widget: the background it paints and the colour of the
// text on it, always both. Setting only one half leaves the other to the desktop theme,
// and a dark theme then puts its light text on our light backgrounds.
// A surface (window, frame, label) passes its text colour on to the labels it holds,
// but its background does not reach the buttons, fields and check boxes inside it: they
// keep the system's look unless they are painted here themselves. A button, field, list,
// pane or tab control painted here takes both colours for its own face.
void paintColors(QWidget *widget, const QColor &background, const QColor &text);

// A text of its own colour for a transparent label, link or check box, which stands on
// the background of a surface painted with paintColors.
void setTextColor(QWidget *widget, const QColor &text);
