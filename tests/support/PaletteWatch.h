#pragma once

#include <QApplication>
#include <QHash>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace Kit {

// Qt's style keeps what it draws for a control in the application's pixmap cache under a
// key made from the identity (cacheKey) of the palette in the style option, so a control
// of a window built afresh must paint with the palette the same control had before, or
// each new window leaves pictures and keys behind. This notes that palette while a
// control paints itself.
class PaletteWatch : public QProxyStyle
{
public:
    PaletteWatch()
        : QProxyStyle(QApplication::style()->name())
    {
    }

    // The identity of the palette `control` paints with; 0 if it painted nothing.
    qint64 paletteKey(QWidget *control)
    {
        m_keys.clear();
        control->setStyle(this);
        control->grab();
        control->setStyle(nullptr); // back to the application's style
        return m_keys.value(control);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        note(option, widget);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        note(option, widget);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    void note(const QStyleOption *option, const QWidget *widget) const
    {
        if (!m_keys.contains(widget))
            m_keys.insert(widget, option->palette.cacheKey());
    }

    mutable QHash<const QWidget *, qint64> m_keys;
};

} // namespace Kit
