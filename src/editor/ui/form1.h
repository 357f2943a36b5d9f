#pragma once

#include "editor/glyph_sheets.h"

#include <QColor>
#include <QMainWindow>

class KeyTextBox;

// The editor window "EDITOR": the runic pad above the Hungarian pad, the key-text
// box behind them, menus, toolbar and status bar.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Runs the layout once if it has not run yet: maximizes the window and sets
    // CellPixels, LastColumn, LastRow and HalfCell in the shared state.
    void ensureLoaded();

    // The font makers' OK hands their sheets over with these.
    void setRunicSheets(const QImage& rtl, const QImage& ltr);
    void setHungarianSheets(const QImage& letters, const QImage& notAlphaRu,
                            const QImage& notAlphaHu);
    void setRunicBackground(const QColor& color);
    void setHungarianBackground(const QColor& color);
    const GlyphSheets& sheets() const { return sheets_; }

    // Shows the window with both pads cleared and the caret mark drawn.
    void showEditor();

    KeyTextBox& text1();

private:
    GlyphSheets sheets_;
};
