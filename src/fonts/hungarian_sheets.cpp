/*
 * Draws the letter and non-letter sheets from a screen font, cell by cell. MatrixMaker makes blank
 * sheets, then has ShowOne build a font before a drawing pass and hands it with its colours to the
 * cell helpers, which end in DrawCellText. ShowOne empties the shared slot before filling it
 * again, so the slot holds one font at a time. The letter sheet takes two passes, full-width
 * letters and then condensed pairs, and the second font supplies the information text.
 */
#include "fonts/hungarian_sheets.h"

#include "fonts/hungarian_font.h"

#include <QPainter>
#include <algorithm>

const QString LetterString = QStringLiteral("ABCDEFGHIJKLMNOPRSTUVZÖÉÓÜŐŰÚÁ");
const QString TwoLetterString = QStringLiteral("AKCSGYI-LYNYSZTYZS");
const QString NonLetterString = QStringLiteral("!\"#$%&'()*+,-./0123456789:;<=>?@[\\]^_`{|}~");

namespace {

constexpr int kFirstPairCode = 30;
constexpr int kLongICode = 33;
constexpr int kSpaceCode = 39;
const QString kLongI = QStringLiteral("Í");

QImage blankSheet(int rows, int cell, qreal dpr, const QColor& back) {
    // Four rows of cells 18 wide at a ratio of 1.5 become 270 x 108 device pixels. With the ratio
    // set on the image, painters can go on using logical cell positions.
    const QSize logical(kSheetColumns * cell, rows * cell);
    QImage sheet((QSizeF(logical) * dpr).toSize(), QImage::Format_RGB32);
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(back);
    return sheet;
}

// Code 33 with cells of 18 falls in column 3, row 3, at (54, 54).
QRect cellRect(int code, int cell) {
    return QRect((code % kSheetColumns) * cell, (code / kSheetColumns) * cell, cell, cell);
}

// The colours and the font one drawing pass uses.
struct Pen {
    // These are references, so the font and the colours must outlive the Pen.
    const ShownFont& shown;
    const QColor& fore;
    const QColor& back;
};

void drawCell(QPainter& painter, const QRect& cell, const QString& text, const Pen& pen) {
    DrawCellText(painter, cell, text, pen.shown.font, pen.fore, pen.back, pen.shown.textTop);
}

void fillNonLetters(QImage& sheet, int cell, const Pen& pen) {
    QPainter painter(&sheet);
    for (int k = 0; k < NonLetterString.size(); ++k)
        drawCell(painter, cellRect(k, cell), NonLetterString.mid(k, 1), pen);
}

// Two condensed letters side by side in one cell, each in half the cell's width.
void drawPair(QPainter& painter, const QRect& cell, QStringView pair, const Pen& pen) {
    // An odd width leaves one middle column to neither half: 19 gives columns 0 to 8 and 10 to 18,
    // so the whole cell is filled with background first. right() is the last column inside the
    // rectangle, hence the + 1.
    const int half = cell.width() / 2;
    painter.fillRect(cell, pen.back);
    const QRect left(cell.left(), cell.top(), half, cell.height());
    const QRect right(cell.right() + 1 - half, cell.top(), half, cell.height());
    drawCell(painter, left, pair.left(1).toString(), pen);
    drawCell(painter, right, pair.mid(1, 1).toString(), pen);
}

} // namespace

ShownFont ShowOne(const QString& family, const QSize& pad, const QColor& fore, const QColor& back,
                  SharedFontSlot& chartFont) {
    chartFont.release();
    ShownFont shown;
    // A pad 18 wide asks for an average width of 9, the half-cell pad 9 wide for 4 at the same
    // height.
    shown.font = hungarianCellFont(family, pad.height(), pad.width() / 2);
    chartFont.hold(shown.font);
    shown.textTop = sheetGlyphOverhang(shown.font).above;
    shown.info = fontInformationText(shown.font, fore, back);
    return shown;
}

void DrawCellText(QPainter& painter, const QRect& cell, const QString& text, const QFont& font,
                  const QColor& fore, const QColor& back, int textTop) {
    painter.save();
    // Clipping keeps large glyphs out of the neighbouring cells; save and restore keep the clip
    // from limiting the next cell.
    painter.setClipRect(cell);
    painter.fillRect(cell, back);
    painter.setFont(font);
    painter.setPen(fore);
    // Top alignment puts the ascent at the rectangle's top, so lowering that by textTop leaves
    // room for accents rising above it.
    painter.drawText(cell.adjusted(0, textTop, 0, 0), Qt::AlignHCenter | Qt::AlignTop, text);
    painter.restore();
}

HungarianSheets MatrixMaker(const HungarianSheetsRequest& request, SharedFontSlot& chartFont) {
    const int cell = std::max(1, request.cellPixels);
    const qreal dpr = request.devicePixelRatio > 0 ? request.devicePixelRatio : 1.0;
    HungarianSheets sheets;
    sheets.picHuLens = blankSheet(kLetterSheetRows, cell, dpr, request.huBack);
    sheets.picNotAlphaHu = blankSheet(kNonLetterSheetRows, cell, dpr, request.huBack);
    sheets.picNotAlphaRu = blankSheet(kNonLetterSheetRows, cell, dpr, request.ruBack);
    if (request.family.isEmpty())
        return sheets;

    const QSize pad(cell, cell);
    const QColor& huFore = request.huFore;
    const QColor& huBack = request.huBack;

    ShownFont shown = ShowOne(request.family, pad, huFore, huBack, chartFont);
    fillNonLetters(sheets.picNotAlphaHu, cell, {shown, huFore, huBack});

    shown = ShowOne(request.family, pad, request.ruFore, request.ruBack, chartFont);
    fillNonLetters(sheets.picNotAlphaRu, cell, {shown, request.ruFore, request.ruBack});

    shown = ShowOne(request.family, pad, huFore, huBack, chartFont);
    {
        QPainter painter(&sheets.picHuLens);
        const Pen full{shown, huFore, huBack};
        for (int k = 0; k < LetterString.size(); ++k)
            drawCell(painter, cellRect(k, cell), LetterString.mid(k, 1), full);
        drawCell(painter, cellRect(kLongICode, cell), kLongI, full);

        // The pairs use a font half as wide, made for a pad of half a cell.
        const ShownFont condensed =
            ShowOne(request.family, QSize(cell / 2, cell), huFore, huBack, chartFont);
        const Pen narrow{condensed, huFore, huBack};
        for (int p = 0; p * 2 < TwoLetterString.size(); ++p) {
            const int code = kFirstPairCode + p;
            // Í already fills this cell, and drawing the placeholder pair would overwrite it.
            if (code == kLongICode)
                continue;
            drawPair(painter, cellRect(code, cell), QStringView(TwoLetterString).mid(p * 2, 2),
                     narrow);
        }
        drawCell(painter, cellRect(kSpaceCode, cell), QStringLiteral(" "), narrow);
        sheets.fontInfo = condensed.info;
    }
    chartFont.release();
    return sheets;
}
