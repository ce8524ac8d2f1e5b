#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QWidget>
#include <cmath>

// Walks a window's controls as the user sees them: every visible control that shows a
// text, with the colour the text is drawn in and the colour actually behind it.
namespace Kit {

struct ShownText {
    QWidget *widget = nullptr;
    QString text;
    QColor color;      // the text's colour
    QColor background; // the colour the text stands on
};

// The colour behind a control that has no face of its own: the first of it and its
// containers that paints its background, or else the window's.
inline QColor colourBehind(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->testAttribute(Qt::WA_StyledBackground) || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return {};
}

// A control's name in a failure message: its object name, or its class and text.
inline QString nameOf(const QWidget *widget, const QString &text = {})
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    return QLatin1String(widget->metaObject()->className()) + QStringLiteral(" \"") + text.left(30)
           + QLatin1Char('"');
}

// The WCAG 2 relative luminance and contrast ratio.
inline double luminance(const QColor &colour)
{
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
           + 0.0722 * channel(colour.blueF());
}

inline double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a frame's caption is drawn in, as its style draws it: of the caption's
// pixels, the one that stands out most from what is behind it. Styles differ in the
// colour they take from the palette, so reading the palette alone would not tell.
inline QColor drawnCaptionColor(QGroupBox *frame, const QColor &behind)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, frame);
    const QImage drawn = frame->grab(caption).toImage();
    QColor strongest = behind;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            if (contrastRatio(pixel, behind) > contrastRatio(strongest, behind))
                strongest = pixel;
        }
    }
    return strongest;
}

// The texts of one control. Buttons, fields and lists stand on their own face
// (Button or Base); labels, check boxes and frame captions on what is behind them.
inline QList<ShownText> textsOf(QWidget *widget)
{
    const QPalette &p = widget->palette();
    const QColor behind = colourBehind(widget);
    if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
        QList<ShownText> texts;
        for (int i = 0; i < tabs->count(); ++i) {
            // The chosen tab is drawn in the window colour, the others in the button colour.
            const QColor face = p.color(i == tabs->currentIndex() ? QPalette::Window
                                                                  : QPalette::Button);
            texts.append({widget, tabs->tabText(i), p.color(QPalette::WindowText), face});
        }
        return texts;
    }
    if (auto *label = qobject_cast<QLabel *>(widget))
        return {{widget, label->text(), p.color(QPalette::WindowText), behind}};
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return {{widget, button->text(), p.color(QPalette::ButtonText), p.color(QPalette::Button)}};
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) // check boxes
        return {{widget, button->text(), p.color(QPalette::WindowText), behind}};
    if (auto *frame = qobject_cast<QGroupBox *>(widget))
        return {{widget, frame->title(), drawnCaptionColor(frame, behind), behind}};
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        return {{widget, field->text(), p.color(QPalette::Text), p.color(QPalette::Base)}};
    if (auto *list = qobject_cast<QComboBox *>(widget)) {
        const auto face = list->isEditable() ? QPalette::Base : QPalette::Button;
        const auto text = list->isEditable() ? QPalette::Text : QPalette::ButtonText;
        return {{widget, list->currentText(), p.color(text), p.color(face)}};
    }
    if (auto *pane = qobject_cast<QPlainTextEdit *>(widget)) {
        const QPalette &view = pane->viewport()->palette();
        return {
            {widget, pane->toPlainText(), view.color(QPalette::Text), view.color(QPalette::Base)}};
    }
    return {};
}

// Every text the window shows: controls hidden on another tab page are left out, and so
// are controls without text (pictures, empty boxes).
inline QList<ShownText> shownTexts(QWidget *window)
{
    QList<ShownText> texts;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        for (const ShownText &shown : textsOf(widget)) {
            if (!shown.text.trimmed().isEmpty())
                texts.append(shown);
        }
    }
    return texts;
}

// WCAG 2's large text, which needs a contrast of 3:1 only: 18 pt, or 14 pt bold.
inline bool isLargeText(const QFont &font)
{
    return font.pointSizeF() >= 18 || (font.bold() && font.pointSizeF() >= 14);
}

// A dark desktop theme: light text on dark windows, fields and buttons.
inline QPalette darkPalette()
{
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(238, 238, 238);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    return dark;
}

} // namespace Kit
