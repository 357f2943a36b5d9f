#pragma once

#include "print/print_choice.h"

#include <QDialog>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SpinPicture;

// The print window "PRINT": which pad to print and how much of the text. It opens
// centred on the screen with nothing chosen, O K disabled and the runic pad; O K
// closes it with the choice, Cancel or the title bar's close without one
// (PrintRange 0).
class frmPrinter : public QDialog {
    Q_OBJECT
public:
    // The caret's display line, the number of display lines and the grid's last
    // row, as the editor has them now; `beep` sounds when a page count is refused.
    frmPrinter(qsizetype caretLine, qsizetype lineCount, int lastRow, const Beep& beep,
               QWidget* parent = nullptr);
    ~frmPrinter() override;

    // The choice after the window closed: PrintRange 0 unless O K closed it.
    int printRange() const;
    QString printScript() const;
    // The choice as it stands while the window is open.
    const PrintChoice& choice() const { return *choice_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* addOption(QWidget* frame, const char* name, const QString& text, int x, int y);
    void buildPageView();
    void buildScript();
    void buildRange();
    void showChoice(); // the controls follow the choice

    std::unique_ptr<PrintChoice> choice_;
    QLabel* lblCurrentScreenPage = nullptr;
    QLabel* lblTotalScreenPage = nullptr;
    QRadioButton* optRunic = nullptr;
    QRadioButton* optHungarian = nullptr;
    QRadioButton* optAllPages = nullptr;
    QRadioButton* optCurrent = nullptr;
    QRadioButton* optToEnd = nullptr;
    QButtonGroup* rangeGroup_ = nullptr;
    SpinPicture* picSpinDown = nullptr;
    SpinPicture* picSpinUp = nullptr;
    QLineEdit* txtPages = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
