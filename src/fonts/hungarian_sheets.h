#pragma once

#include "app/chart_font.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

// The three sheets drawn from a screen font: the Hungarian letters, and the digits
// and punctuation once in the Hungarian and once in the runic colours. Glyph code
// c sits at column c % 10, row c / 10 of square cells.

// The 30 single letters of glyph codes 0 to 29.
extern const QString LetterString;
// Nine pairs for glyph codes 30 to 38; "I-" only holds the place of code 33 (Í).
extern const QString TwoLetterString;
// The 42 non-letters of non-letter glyph codes 0 to 41.
extern const QString NonLetterString;

constexpr int kSheetColumns = 10;
constexpr int kLetterSheetRows = 4;
constexpr int kNonLetterSheetRows = 5;

struct HungarianSheetsRequest {
    QString family; // empty: no screen font, the sheets stay blank
    int cellPixels = 18;
    QColor huFore = QColor(0, 0, 128);
    QColor huBack = Qt::white;
    QColor ruFore = Qt::black;
    QColor ruBack = Qt::white;
    qreal devicePixelRatio = 1.0;
};

struct HungarianSheets {
    QImage picHuLens;     // letters, 10 x 4 cells, Hungarian colours
    QImage picNotAlphaHu; // non-letters, 10 x 5 cells, Hungarian colours
    QImage picNotAlphaRu; // non-letters, 10 x 5 cells, runic colours
    // Describes the font made last (the condensed one, Hungarian colours).
    QString fontInfo;
};

// One font made for a pad of `pad` pixels, and the information text about it.
struct ShownFont {
    QFont font;
    QString info;
    int textTop = 0; // where the ascent starts below the cell's top, room for overhangs
};

// Releases the font in `chartFont`, makes the font whose cell is the pad's height
// and whose average character is half the pad's width, keeps it in `chartFont` and
// describes it with the given colours.
ShownFont ShowOne(const QString& family, const QSize& pad, const QColor& fore, const QColor& back,
                  SharedFontSlot& chartFont);

// Fills `cell` with `back` and draws `text` in `fore`, centred horizontally, its
// ascent starting `textTop` pixels below the top of the cell; nothing leaves the
// cell.
void DrawCellText(QPainter& painter, const QRect& cell, const QString& text, const QFont& font,
                  const QColor& fore, const QColor& back, int textTop = 0);

// Draws all three sheets. `chartFont` follows the shared font's rule: each font
// made replaces the one held, and the last is released at the end, so the slot is
// empty afterwards.
HungarianSheets MatrixMaker(const HungarianSheetsRequest& request, SharedFontSlot& chartFont);
