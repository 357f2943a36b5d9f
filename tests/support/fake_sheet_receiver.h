#pragma once

#include "editor/glyph_sheet_receiver.h"

#include <QColor>
#include <QImage>

namespace testing_support {

// An editor for the font makers alone: it records what it is handed, and its
// layout cuts the pads into cells of `laidOutCell` pixels (18 before it runs).
class FakeSheetReceiver : public GlyphSheetReceiver {
public:
    explicit FakeSheetReceiver(int laidOutCell) : laidOutCell_(laidOutCell) {}

    void ensureLoaded() override { cell_ = laidOutCell_; }
    int cellPixels() const override { return cell_; }
    int padHeightTwips() const override { return padHeight; }
    void setRunicSheets(const QImage& rtl, const QImage& ltr) override {
        runicRtl = rtl;
        runicLtr = ltr;
    }
    void setHungarianSheets(const QImage& letters, const QImage& notAlphaRu,
                            const QImage& notAlphaHu) override {
        huLetters = letters;
        huNotAlphaRu = notAlphaRu;
        huNotAlphaHu = notAlphaHu;
    }
    void setRunicBackground(const QColor& color) override { runicBack = color; }
    void setHungarianBackground(const QColor& color) override { hungarianBack = color; }
    void showEditor() override { ++shown; }

    QImage runicRtl, runicLtr, huLetters, huNotAlphaRu, huNotAlphaHu;
    QColor runicBack, hungarianBack;
    int shown = 0;
    int padHeight = 0; // what padHeightTwips reports

private:
    int laidOutCell_;
    int cell_ = 18;
};

} // namespace testing_support
