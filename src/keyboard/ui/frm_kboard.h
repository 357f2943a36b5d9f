#pragma once

#include "keyboard/keyboard_choice.h"

#include <QDialog>
#include <QImage>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The keyboard window "KEYBOARD LAYOUT": one of the seven keyboard pictures in the
// display box `picTank`, chosen by the options below it. It opens on the Hungarian
// letters of plain key presses, written left to right; the direction frame shows
// only with the runic pictures. It reads and changes nothing of the editor's.
class frmKBoard : public QDialog {
    Q_OBJECT
public:
    explicit frmKBoard(QWidget* parent = nullptr);

    KeyboardPicture shownPicture() const { return choice_.picture(); }
    // The stored picture, drawn at the window's pixel density.
    const QImage& picture(KeyboardPicture which) const;
    // Edge of a letter key of the pictures, in logical pixels.
    int keyUnit() const { return keyUnit_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* addOption(QWidget* frame, KeyboardOption option, const char* name,
                            const QString& text, const QString& tip, int xTwips, int yTwips);
    void drawPictures();
    void choose(KeyboardOption option);
    void placeControls();

    KeyboardChoice choice_;
    std::array<QImage, KeyboardPictureCount> pictures_;
    int keyUnit_ = 40;
    qreal picturesRatio_ = 0;

    QLabel* picTank = nullptr;
    QGroupBox* fraKeyLocations = nullptr;
    QGroupBox* fraDirection = nullptr;
    QRadioButton* optLeftToRight = nullptr;
    QRadioButton* optSingle = nullptr;
    QPushButton* cmdOK = nullptr;
};
