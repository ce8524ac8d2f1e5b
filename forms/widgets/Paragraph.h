#pragma once

#include <QLabel>

// A label whose text wraps at its width: a paragraph. It is read as the text it is
// wherever it stands (forms/accessibility/), in a captioned frame too.
class Paragraph : public QLabel
{
    Q_OBJECT

public:
    explicit Paragraph(const QString &text, QWidget *parent = nullptr);
};
