#include "forms/widgets/Controls.h"
#include "forms/look/Looks.h"
#include "forms/look/StablePalette.h"

#include <QGroupBox>
#include <QPushButton>
#include <QStyleOptionGroupBox>

namespace {

class CaptionedFrame : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    void initStyleOption(QStyleOptionGroupBox *option) const override
    {
        QGroupBox::initStyleOption(option);
        // Both roles a style may draw a caption in, for this caption alone: set on the
        // frame's palette, the text colour would reach the fields inside.
        const QColor caption = option->palette.color(QPalette::WindowText);
        option->palette.setColor(QPalette::Text, caption);
        option->textColor = caption;
    }
};

} // namespace

// A plain scan: a regular expression would be compiled at start-up for three captions.
QString shownCaption(const QString &written)
{
    QString shown;
    shown.reserve(written.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (written.at(i) == u'&' && i + 1 < written.size() && written.at(i + 1) != u'\n')
            ++i; // the mark goes, the character it marks stays
        shown.append(written.at(i));
    }
    return shown;
}

QPushButton *createCommandButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = named(new StablePushButton(caption, parent), name);
    button->setFont(uiFont(8.25, FontWeight::Bold));
    paintColors(button, Colors::kLightGrey, Qt::black);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(shownCaption(caption));
    return button;
}

QGroupBox *createFrame(const char *name, const QString &caption, QWidget *parent)
{
    return named(new CaptionedFrame(caption, parent), name);
}
