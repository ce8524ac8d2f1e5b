#pragma once

#include "links/PromoLabels.h"
#include "reading/PictureList.h"
#include "reading/SunSign.h"

#include <QMainWindow>
#include <optional>

class LinkLabel;
class NameBox;
class QComboBox;
class QKeyEvent;
class QPushButton;

// The input window: the user types a name, picks a birth date and asks for a reading.
// The start-up shows it; a reading hides it; Back in the reading window shows it again.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);

    // The button "Get My Color Tarot Reading" and its menu item: check the input, then
    // fill and show the reading window.
    void cmdCalculate_Click();

    const PictureLists &pictureLists() const { return m_pictureLists; }
    std::optional<SunSign> lastSign() const { return m_lastSign; }
    void bringOfferToFront(Offer offer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createPersonalDetails(QWidget *client);
    void createOffers(QWidget *client);
    void connectCommands();
    void Form_Load();

    // The name filter: takes the code of a typed character and returns the code to
    // type instead; 0 drops the character.
    int txtName_KeyPress(int keyAscii);
    // Text that arrived without a key press was refused, wholly or in part.
    void txtName_Refused();
    bool filterNameKey(QKeyEvent *event);
    bool ValidateInput();

    PictureLists m_pictureLists;
    std::optional<SunSign> m_lastSign;

    NameBox *txtName = nullptr;
    QComboBox *cboMonth = nullptr;
    QComboBox *cboDate = nullptr;
    QComboBox *cboYear = nullptr;
    QPushButton *cmdCalculate = nullptr;
    LinkLabel *lblFullBrand = nullptr;
    LinkLabel *lblCobrand = nullptr;
};
