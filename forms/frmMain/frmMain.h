#pragma once

#include "forms/menus/MenuBars.h"
#include "forms/widgets/MainWindow.h"
#include "links/CoBrand.h"

class LinkLabel;
class NameBox;
class QComboBox;
class QKeyEvent;
class QPushButton;

// The input window: the user types a name, picks a birth date and asks for a reading.
// The start-up shows it; a reading hides it; Back in the reading window shows it again.
// It checks the input itself and reports a reading asked for; File > Exit unloads it.
class frmMain : public MainWindow
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);

    // Shows the offer, and hides the other one on the same spot.
    void bringOfferToFront(Offer offer);

signals:
    // A reading for the chosen month and day, as positions in their lists (from 0).
    void readingRequested(int monthPosition, int dayPosition);

private slots:
    // The button "Get My Color Tarot Reading" and its menu item: check the input, then
    // ask for the reading of the chosen date.
    void cmdCalculate_Click();

private:
    void createControls();
    void createPersonalDetails(QWidget *client);
    void createOffers(QWidget *client);
    void connectCommands();
    void Form_Load();

    // The name box refused a character, typed or arriving in a text: the user is told.
    void txtName_KeyPress();
    bool ValidateInput();

    MenuCommands m_menu;
    NameBox *txtName = nullptr;
    QComboBox *cboMonth = nullptr;
    QComboBox *cboDate = nullptr;
    QComboBox *cboYear = nullptr;
    QPushButton *cmdCalculate = nullptr;
    LinkLabel *lblFullBrand = nullptr;
    LinkLabel *lblCobrand = nullptr;
};
