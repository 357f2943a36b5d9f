#pragma once

// A small editor without windows for the pad and typing tests: the key-text box,
// both write pads and the typing around them, on synthetic glyph sheets whose every
// cell is one colour of its own, so a pixel tells which sheet and glyph a pad cell
// was copied from.

#include "document/key_text_box.h"
#include "editor/glyph_sheets.h"
#include "editor/typing.h"
#include "editor/write_pads.h"
#include "support/test_support.h"

#include <QImage>

namespace pads_test {

enum Sheet { RuLTR, RuRTL, HuLetters, RuNotAlpha, HuNotAlpha };

inline QRgb sheetColour(Sheet sheet, int code) {
    return qRgb(20 + int(sheet) * 45, 5 + code * 5, (int(sheet) * 37 + code * 11) % 200);
}

inline QImage syntheticSheet(Sheet sheet, int cell, int rows) {
    QImage image(10 * cell, rows * cell, QImage::Format_RGB32);
    for (int code = 0; code < rows * 10; ++code) {
        const QRect r((code % 10) * cell, (code / 10) * cell, cell, cell);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                image.setPixel(x, y, sheetColour(sheet, code));
    }
    return image;
}

inline GlyphSheets syntheticSheets(int cell) {
    GlyphSheets s;
    s.picRuLensLTR = syntheticSheet(RuLTR, cell, 4);
    s.picRuLensRTL = syntheticSheet(RuRTL, cell, 4);
    s.picHuLens = syntheticSheet(HuLetters, cell, 4);
    s.picNotAlphaRu = syntheticSheet(RuNotAlpha, cell, 5);
    s.picHuNotAlphaHu = syntheticSheet(HuNotAlpha, cell, 5);
    return s;
}

const QColor RuBack(250, 250, 240);
const QColor HuBack(240, 250, 250);

// The grid setGrid recorded, as the editor's layout hands it to the pads.
inline PadGrid& padGrid() {
    static PadGrid grid{18, 0, 0, 0};
    return grid;
}

// Records the grid a box and pads of that size use.
inline void setGrid(int lastColumn, int lastRow, int cell) {
    padGrid() = {cell, lastColumn, lastRow, cell * 15 / 2};
}

struct Editor : KeyTextListener {
    testing_support::BeepCounter beeps; // of the pads and the typing
    KeyTextBox box;
    WritePads pads{box, beeps.sink()};
    TypingController typing{box, pads, beeps.sink()};
    bool commandsOn = false;
    // Follow the box's changes made outside a key, as the editor window does (off:
    // most tests drive the box and the typing apart on purpose).
    bool followsBox = false;
    bool inKey = false;

    explicit Editor(int lastColumn = 7, int lastRow = 3, int cell = 8) {
        setGrid(lastColumn, lastRow, cell);
        box.setWrapWidth(lastColumn + 1);
        box.setVisibleLines(lastRow + 1);
        setupPads(pads);
        typing.resetForLayout();
        pads.RefreshWritePads();
        pads.takeRepaintRegion();
        box.addListener(this);
    }
    ~Editor() { box.removeListener(this); }
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    void keyTextChanged(const KeyTextChange& /*change*/) override {
        if (followsBox && !inKey)
            apply(typing.follow(commandsOn));
    }

    void setupPads(WritePads& p) const {
        p.setGrid(padGrid());
        p.setLeftToRight(pads.leftToRight());
        p.setSheets(syntheticSheets(padGrid().CellPixels));
        p.setBackgrounds(RuBack, HuBack);
        p.resize();
    }

    KeyOutcome press(PadKey key, bool ctrl = false) { return key_(Keystroke{key, ctrl, -1}); }
    KeyOutcome type(char c) {
        const PadKey key = c == '\r' ? PadKey::Enter : PadKey::Other;
        return key_(Keystroke{key, false, static_cast<unsigned char>(c)});
    }
    KeyOutcome key_(const Keystroke& k) {
        inKey = true;
        const KeyOutcome out = apply(typing.keystroke(k, commandsOn));
        inKey = false;
        return out;
    }
    void typeText(const char* text) {
        for (const char* p = text; *p; ++p)
            type(*p);
    }
    KeyOutcome apply(const KeyOutcome& out) {
        if (out.commands == KeyOutcome::Commands::TurnOn)
            commandsOn = true;
        else if (out.commands == KeyOutcome::Commands::TurnOff)
            commandsOn = false;
        return out;
    }

    // Loads a text the way opening a document does: text, then "{UP}", then the
    // pads drawn afresh.
    void load(const char* text) {
        inKey = true;
        box.setText(text);
        apply(typing.sendUp(commandsOn));
        inKey = false;
        pads.RefreshWritePads();
        pads.takeRepaintRegion();
    }

    // The picture RefreshWritePads draws for the current text, view and caret.
    std::pair<QImage, QImage> freshPicture() const {
        WritePads fresh(box);
        setupPads(fresh);
        fresh.RefreshWritePads();
        return {fresh.runicPad(), fresh.hungarianPad()};
    }
    bool matchesFreshPicture() const {
        const auto [ru, hu] = freshPicture();
        return pads.runicPad() == ru && pads.hungarianPad() == hu;
    }
};

// The colour a pad cell was filled with (a pixel the caret mark never touches).
inline QRgb cellColour(const QImage& pad, int row, int column) {
    const int cell = padGrid().CellPixels;
    return pad.pixel(column * cell, row * cell) & 0xFFFFFF;
}

inline bool cellIs(const QImage& pad, int row, int column, Sheet sheet, int code) {
    return cellColour(pad, row, column) == (sheetColour(sheet, code) & 0xFFFFFF);
}

inline bool cellIsBlank(const QImage& pad, int row, int column, const QColor& back) {
    return cellColour(pad, row, column) == (back.rgb() & 0xFFFFFF);
}

// A pixel on the mark's circle differs from the cell's own colour exactly when the
// mark is drawn there.
inline bool hasMark(const QImage& pad, int row, int column) {
    const int cell = padGrid().CellPixels;
    const QPoint ring(column * cell + cell / 2 + cell / 4, row * cell + cell / 2);
    return (pad.pixel(ring) & 0xFFFFFF) != cellColour(pad, row, column);
}

inline int markCount(const QImage& pad) {
    const PadGrid& g = padGrid();
    int n = 0;
    for (int r = 0; r <= g.LastRow; ++r)
        for (int c = 0; c <= g.LastColumn; ++c)
            n += hasMark(pad, r, c) ? 1 : 0;
    return n;
}

} // namespace pads_test
