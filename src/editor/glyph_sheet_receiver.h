#pragma once

#include <QColor>
#include <QImage>

// Where the font makers hand their glyph sheets and pad colours: the editor window,
// or a small fake in a test. The font makers know nothing else of the editor.
class GlyphSheetReceiver {
public:
    virtual ~GlyphSheetReceiver() = default;

    // Lays the editor out if it has not been, so that the cell size is known.
    virtual void ensureLoaded() = 0;
    // The cell edge in pixels the editor's pads are cut into (its layout's; 18
    // before the first layout). The sheets are drawn at this size.
    virtual int cellPixels() const = 0;
    // The height of the editor's runic pad in twips on a maximized window, half the
    // room between its toolbar and its status bar; 0 before its first layout.
    virtual int padHeightTwips() const = 0;

    virtual void setRunicSheets(const QImage& rtl, const QImage& ltr) = 0;
    virtual void setHungarianSheets(const QImage& letters, const QImage& notAlphaRu,
                                    const QImage& notAlphaHu) = 0;
    virtual void setRunicBackground(const QColor& color) = 0;
    virtual void setHungarianBackground(const QColor& color) = 0;

    // The end of the font chain: the editor shown with both pads cleared.
    virtual void showEditor() = 0;
};
