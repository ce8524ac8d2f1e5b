#pragma once

#include <QHash>
#include <QWidget>

struct Placement;

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class StatusMessage;

// The number, 0 to 3, of the support appeal that a draw r from [0, 1) picks: each
// quarter of the range picks one appeal, so each is equally likely.
int farewellAppealNumber(double r);

// The farewell window: a support appeal and a refer-a-friend form. Closing the input or
// the reading window shows it; its Exit button and its close box ask to end the program.
class frmFarewell : public QWidget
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
    void createHeading();
    void createReferralFrame();
    void createDownloadFrame();
    QGroupBox *addFrame(const Placement &place, const QString &caption);
    QLabel *addLabel(QWidget *parent, const Placement &place, const QString &text,
                     const QFont &font, bool wraps = false);
    QWidget *addTextField(QWidget *field, const Placement &place, const char *placeholder);
    void setTabOrderAsDesigned();

    void Check1_Click(bool checked);
    void cmdSubmit_Click();
    void field_GotFocus(QWidget *field);
    void field_LostFocus(QWidget *field);
    bool email_KeyPress(QWidget *field, const QKeyEvent *event);

    // The refer-a-friend fields, in the order of the values they give.
    struct ReferralForm {
        QWidget *name = nullptr;
        QWidget *email = nullptr;
        QWidget *message = nullptr;
        QWidget *friendName = nullptr;
        QWidget *friendEmail = nullptr;
    };

    ReferralForm m_form;
    QHash<const QObject *, QString> m_placeholders;
    QLabel *m_picture = nullptr;
    QLabel *m_appeal = nullptr;
    QCheckBox *m_check1 = nullptr;
    StatusMessage *m_status = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_submit = nullptr;
};
