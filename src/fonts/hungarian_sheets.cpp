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
    const QSize logical(kSheetColumns * cell, rows * cell);
    QImage sheet((QSizeF(logical) * dpr).toSize(), QImage::Format_RGB32);
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(back);
    return sheet;
}

QRect cellRect(int code, int cell) {
    return QRect((code % kSheetColumns) * cell, (code / kSheetColumns) * cell, cell, cell);
}

void fillNonLetters(QImage& sheet, int cell, const QFont& font, const QColor& fore,
                    const QColor& back) {
    QPainter painter(&sheet);
    for (int k = 0; k < NonLetterString.size(); ++k)
        DrawCellText(painter, cellRect(k, cell), NonLetterString.mid(k, 1), font, fore, back);
}

// Two condensed letters side by side in one cell, each in half the cell's width.
void drawPair(QPainter& painter, const QRect& cell, QStringView pair, const QFont& font,
              const QColor& fore, const QColor& back) {
    const int half = cell.width() / 2;
    painter.fillRect(cell, back);
    const QRect left(cell.left(), cell.top(), half, cell.height());
    const QRect right(cell.right() + 1 - half, cell.top(), half, cell.height());
    DrawCellText(painter, left, pair.left(1).toString(), font, fore, back);
    DrawCellText(painter, right, pair.mid(1, 1).toString(), font, fore, back);
}

} // namespace

ShownFont ShowOne(const QString& family, const QSize& pad, const QColor& fore, const QColor& back,
                  SharedFontSlot& chartFont) {
    chartFont.release();
    ShownFont shown;
    shown.font = hungarianCellFont(family, pad.height(), pad.width() / 2);
    chartFont.hold(shown.font);
    shown.info = fontInformationText(shown.font, fore, back);
    return shown;
}

void DrawCellText(QPainter& painter, const QRect& cell, const QString& text, const QFont& font,
                  const QColor& fore, const QColor& back) {
    painter.save();
    painter.setClipRect(cell);
    painter.fillRect(cell, back);
    painter.setFont(font);
    painter.setPen(fore);
    painter.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, text);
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
    fillNonLetters(sheets.picNotAlphaHu, cell, shown.font, huFore, huBack);

    shown = ShowOne(request.family, pad, request.ruFore, request.ruBack, chartFont);
    fillNonLetters(sheets.picNotAlphaRu, cell, shown.font, request.ruFore, request.ruBack);

    shown = ShowOne(request.family, pad, huFore, huBack, chartFont);
    {
        QPainter painter(&sheets.picHuLens);
        for (int k = 0; k < LetterString.size(); ++k)
            DrawCellText(painter, cellRect(k, cell), LetterString.mid(k, 1), shown.font, huFore,
                         huBack);
        DrawCellText(painter, cellRect(kLongICode, cell), kLongI, shown.font, huFore, huBack);

        // The pairs use a font half as wide, made for a pad of half a cell.
        shown = ShowOne(request.family, QSize(cell / 2, cell), huFore, huBack, chartFont);
        for (int p = 0; p * 2 < TwoLetterString.size(); ++p) {
            const int code = kFirstPairCode + p;
            if (code == kLongICode)
                continue;
            drawPair(painter, cellRect(code, cell), QStringView(TwoLetterString).mid(p * 2, 2),
                     shown.font, huFore, huBack);
        }
        DrawCellText(painter, cellRect(kSpaceCode, cell), QStringLiteral(" "), shown.font, huFore,
                     huBack);
    }
    sheets.fontInfo = shown.info;
    chartFont.release();
    return sheets;
}
