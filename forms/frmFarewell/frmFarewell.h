#pragma once

#include "forms/frmFarewell/FarewellFields.h"

#include "forms/widgets/DialogWindow.h"

#include <QHash>

struct Placement;

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class StatusMessage;
class TextArea;
class TextBox;

// The farewell window shows one of this many support appeals.
constexpr int kFarewellAppeals = 4;

// The number, 0 to 3, of the support appeal that a draw r from [0, 1) picks: each
// quarter of the range picks one appeal, so each is equally likely.
int farewellAppealNumber(double r);

// The farewell window: a support appeal and a refer-a-friend form. Closing the input or
// the reading window shows it; its Exit button and its close box ask to end the program.
class frmFarewell : public DialogWindow
{
    Q_OBJECT

public:
    explicit frmFarewell(QWidget *parent = nullptr);

    // Shows the window for the user: on top and active, so Enter reaches Exit.
    void showActive();

    void setVisible(bool visible) override;

signals:
    // Exit, or the window closed in any other way: the program is to end.
    void endRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    static QString appealText(int number);
    void showTallestAppeal();
    void createHeading();
    void createReferralFrame();
    void createDownloadFrame();
    QGroupBox *addFrame(const Placement &place, const QString &caption);
    QLabel *addLabel(QWidget *parent, const Placement &place, const QString &text,
                     const QFont &font, bool wraps = false);
    void addTextField(FormField field, const Placement &place, const char *placeholder);
    void setTabOrderAsDesigned();

    void Check1_Click(bool checked);
    void cmdSubmit_Click();
    // A refer-a-friend field and the text it shows while it is empty.
    struct PlaceholderField {
        FormField field;
        QString placeholder;
    };
    void field_GotFocus(const PlaceholderField &entry);
    void field_LostFocus(const PlaceholderField &entry);
    bool email_KeyPress(QWidget *field, const QKeyEvent *event);

    // The refer-a-friend fields, in the order of the values they give.
    struct ReferralForm {
        TextBox *name = nullptr;
        TextBox *email = nullptr;
        TextArea *message = nullptr;
        TextBox *friendName = nullptr;
        TextBox *friendEmail = nullptr;
    };

    ReferralForm m_form;
    QHash<const QObject *, PlaceholderField> m_fields;
    QLabel *m_picture = nullptr;
    QLabel *m_appeal = nullptr;
    QCheckBox *m_check1 = nullptr;
    StatusMessage *m_status = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_submit = nullptr;
};
