#pragma once

#include "editor/glyph_looks.h"
#include "fonts/hungarian_sheets.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class GlyphSheetReceiver;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
struct Services;

// "HUNGARIAN FONT MAKER": the user picks a screen font and the Hungarian colours,
// sees the letter sheet and the font's metrics, and on OK the three sheets drawn
// from that font go to the editor, which is then shown.
class frmHuFontMaker : public QWidget {
    Q_OBJECT
public:
    // `look` is the Hungarian look the window shows and changes; the runic colours
    // `runic` are those of the runic non-letter sheet. `chartFont` is the font slot
    // shared with the windows that draw rotated labels: the sheets' fonts pass
    // through it, and it is let go when this window closes. `services` may answer
    // its colour dialog.
    frmHuFontMaker(HungarianLook& look, const RunicLook& runic, SharedFontSlot& chartFont,
                   const Services& services, GlyphSheetReceiver* editor, QWidget* parent = nullptr);
    ~frmHuFontMaker() override;

    // Draws all three sheets from the font at HuFontIndex in the present colours,
    // shows the letter sheet and describes the font.
    void MatrixMaker();
    // The top "O K": hands the sheets to the editor, sets its Hungarian background,
    // closes this window, shows the editor and emits accepted().
    void DoIt();

    void TurnOff(); // hides the five top buttons and shows the side frame
    void TurnOn();  // shows the five top buttons

    const HungarianSheets& sheets() const { return sheets_; }
    const QStringList& fontList() const { return fonts_; }

signals:
    void accepted();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createButtons();
    void createSideFrame();
    void fillFontList();
    void placePreview();
    void showFontInfo();
    void fontSelected(int row);
    void showFontSelector();
    void showFontInformation();
    void frameOK();
    void chooseForeColor();
    void chooseBackColor();
    void chooseColor(QColor& color);
    void hideTopButtons();
    QList<QPushButton*> topButtons() const;
    int twips(int value) const;

    HungarianLook& look_;
    const RunicLook& runic_;
    SharedFontSlot& chartFont_;
    const Services& services_;
    GlyphSheetReceiver* editor_;
    QStringList fonts_;
    HungarianSheets sheets_;
    int drawnCellPixels_ = 0;

    QPushButton* cmdFontList = nullptr;
    QPushButton* cmdFontInfo = nullptr;
    QPushButton* cmdFontColor = nullptr;
    QPushButton* cmdBackColor = nullptr;
    QPushButton* cmdAccept = nullptr;
    QGroupBox* fraHide = nullptr;
    QListWidget* lstFontList = nullptr;
    QPlainTextEdit* txtFontInfo = nullptr;
    QPushButton* cmdFrameOK = nullptr;
    QLabel* picHuLens = nullptr; // the letter sheet, shown as the preview
};
