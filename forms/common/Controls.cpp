#include "forms/common/Controls.h"
#include "forms/common/Looks.h"
#include "forms/common/StablePalette.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <limits>

QString shownCaption(const QString &written)
{
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    return QString(written).replace(mark, QStringLiteral("\\1"));
}

QPushButton *createCommandButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = named(new StablePushButton(caption, parent), name);
    button->setFont(verdana(8.25, FontWeight::Bold));
    paintColors(button, Colors::kLightGrey, Qt::black);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(shownCaption(caption));
    return button;
}

QLineEdit *createTextBox(const QString &text, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}
