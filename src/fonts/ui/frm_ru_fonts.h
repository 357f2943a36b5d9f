#pragma once

#include "editor/glyph_looks.h"
#include "fonts/runic_grid.h"
#include "fonts/runic_sheets.h"

#include <QImage>
#include <QList>
#include <QWidget>

class GlyphSheetReceiver;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
struct Services;
class WeightOptionsHolder;

// "RUNIC FONT MAKER": the user picks the runic cell size, stroke weight and
// colours and sees the whole letter sheet live; OK draws both runic letter sheets
// into the editor. The start routine drives it without user input (AcceptIt, then
// DoIt); the Fonts command shows it to the user.
class frmRuFonts : public QWidget {
    Q_OBJECT
public:
    // `look` is the runic look the window shows and changes: its cell size, weight
    // and colours; `services` may answer its colour dialog.
    frmRuFonts(RunicLook& look, const Services& services, GlyphSheetReceiver* editor,
               QWidget* parent = nullptr);
    ~frmRuFonts() override;

    // Draws all 39 letters into the sheet picture picF in the present direction,
    // sets its size in twips, and leaves the pad holding the last letter.
    void AcceptIt();
    // The OK: lays the editor out if it has not been, gives it both runic sheets
    // at its cell size and the runic background, closes this window and then
    // emits accepted().
    void DoIt();
    // Lays out and paints the ten weight options and their sample lines.
    void DrawOptions();

    // What the window shows, for its callers and tests.
    const QImage& sheetPicture() const { return picFImage_; }
    const QImage& padPicture() const { return padImage_; }
    bool showsRightToLeft() const { return ShowRightToLeft; }
    const GridValues& grid() const { return grid_; }
    int twipsPerPixel() const { return twipsPerPixel_; }
    // The letter sheet's size in twips, as the last AcceptIt drew it.
    QSize sheetTwips() const { return {SheetWidth, SheetHeight}; }

signals:
    void accepted();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void createSizeFrame();
    void createColorFrame();
    void createDirectionFrame();
    void createWeightFrame();
    void createSheetPicture();

    void activate();
    void updateMagnifierMaximum();
    void gridUpdate();
    void weightClicked(int index);
    void directionClicked(bool rightToLeft);
    void foreColorClicked();
    void backColorClicked();

    RunicStyle style() const;
    void setPadPixels(int pixels);
    void clearPad();
    void drawGlyphOnPad(int glyphNumber);
    void showPad();
    void placePad();
    void placeSheetPicture();
    int px(int twips) const;
    QRect twipsRect(int left, int top, int width, int height) const;

    RunicLook& look_;
    const Services& services_;
    GlyphSheetReceiver* editor_;
    int twipsPerPixel_ = 15;
    bool ShowRightToLeft = true;
    int padPixels_ = 18;
    int SheetWidth = 0;
    int SheetHeight = 0;
    GridValues grid_;
    QImage padImage_;
    QImage picFImage_;

    QGroupBox* fraSize = nullptr;
    QLineEdit* Text1 = nullptr;
    QScrollBar* hsbMagnifier = nullptr;
    QWidget* picBigFrame = nullptr;
    QLabel* picPad = nullptr;
    QPushButton* cmdFontColorR = nullptr;
    QPushButton* cmdBackColorR = nullptr;
    QRadioButton* optLocalLeftToRight = nullptr; // captioned "Right To Left"
    QRadioButton* optLocalRightToLeft = nullptr; // captioned "Left To Right"
    WeightOptionsHolder* picOptionsHolder = nullptr;
    QList<QRadioButton*> optWeights;
    QButtonGroup* weightGroup_ = nullptr;
    QPushButton* cmdAcceptCurSelR = nullptr;
    QLabel* picF = nullptr;
};
