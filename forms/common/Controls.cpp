#include "forms/common/Controls.h"
#include "forms/common/Looks.h"
#include "forms/common/StablePalette.h"

#include <QLineEdit>
#include <QPushButton>
#include <limits>

QPushButton *createCommandButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = named(new StablePushButton(caption, parent), name);
    button->setFont(uiFont(8.25, FontWeight::Bold));
    paintColors(button, Colors::kLightGrey, Qt::black);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    return button;
}

QLineEdit *createTextBox(const QString &text, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}
