#include "editor/write_pads.h"

#include "document/glyph_code.h"
#include "document/key_text_box.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// Every pad, strip and sheet is kept in this format, so a block copy is a run of
// plain memory moves and the XOR of the mark flips the colour bits only.
constexpr QImage::Format PadFormat = QImage::Format_RGB32;
constexpr quint32 XorWhite = 0x00FFFFFF;

QImage toPadFormat(const QImage& sheet) {
    if (sheet.isNull() || sheet.format() == PadFormat)
        return sheet;
    return sheet.convertToFormat(PadFormat);
}

// Copies the block `from` of src to `to` in dst, clipped to both images. The source
// and destination may be the same image and overlap: the copy behaves as a move.
void copyBlock(QImage& dst, QPoint to, const QImage& src, QRect from) {
    if (dst.isNull() || src.isNull())
        return;
    QRect s = from & src.rect();
    to += s.topLeft() - from.topLeft();
    const QRect d = QRect(to, s.size()) & dst.rect();
    if (d.isEmpty())
        return;
    s = QRect(s.topLeft() + (d.topLeft() - to), d.size());
    const size_t bytes = size_t(d.width()) * sizeof(quint32);
    // The rows are reached from the first one: scanLine() would check the image for
    // sharing at every row of every cell.
    const qsizetype dstStride = dst.bytesPerLine();
    const qsizetype srcStride = src.bytesPerLine();
    uchar* out = dst.bits() + d.top() * dstStride + d.left() * qsizetype(sizeof(quint32));
    const uchar* in = (&dst == &src ? out + (s.top() - d.top()) * dstStride +
                                          (s.left() - d.left()) * qsizetype(sizeof(quint32))
                                    : src.constBits() + s.top() * srcStride +
                                          s.left() * qsizetype(sizeof(quint32)));
    const int rows = d.height();
    if (&dst == &src && d.top() > s.top()) {
        for (int i = rows - 1; i >= 0; --i)
            std::memmove(out + i * dstStride, in + i * srcStride, bytes);
    } else {
        for (int i = 0; i < rows; ++i)
            std::memmove(out + i * dstStride, in + i * srcStride, bytes);
    }
}

// The record's name for a cell: the blank strip, or the sheet pair and code a glyph
// came from (the runic letters have a sheet for each writing direction).
constexpr int BlankCell = -1;
constexpr int SheetStride = 64;

int cellKey(const GlyphCell& glyph, bool leftToRight) {
    if (!glyph.isLetter)
        return 2 * SheetStride + glyph.code;
    return (leftToRight ? 0 : SheetStride) + glyph.code;
}

GlyphCell glyphOfKey(int key) {
    return {key % SheetStride, key < 2 * SheetStride, true};
}

QImage filled(QSize size, qreal dpr, const QColor& color) {
    QImage image(size, PadFormat);
    image.setDevicePixelRatio(dpr);
    image.fill(color);
    return image;
}

} // namespace

WritePads::WritePads(const KeyTextBox& text1, Beep beep) : text1_(text1), beep_(std::move(beep)) {}

void WritePads::setSheets(const GlyphSheets& sheets) {
    sheets_.picRuLensRTL = toPadFormat(sheets.picRuLensRTL);
    sheets_.picRuLensLTR = toPadFormat(sheets.picRuLensLTR);
    sheets_.picHuLens = toPadFormat(sheets.picHuLens);
    sheets_.picNotAlphaRu = toPadFormat(sheets.picNotAlphaRu);
    sheets_.picHuNotAlphaHu = toPadFormat(sheets.picHuNotAlphaHu);
    forgetShown(); // the cells were copied from the old sheets
}

void WritePads::setBackgrounds(const QColor& runic, const QColor& hungarian) {
    ruBack_ = runic;
    huBack_ = hungarian;
    buildBlankStrips();
    forgetShown(); // the blank cells have the old background
}

void WritePads::resize(QSize clientPixels) {
    const QImage& ref = sheets_.picRuLensLTR;
    dpr_ = ref.isNull() ? 1.0 : ref.devicePixelRatio();
    cell_ = qMax(1, qRound(grid_.CellPixels * dpr_));
    const QSize size = clientPixels.isEmpty() ? QSize(gridWidth(), gridHeight())
                                              : QSize(qRound(clientPixels.width() * dpr_),
                                                      qRound(clientPixels.height() * dpr_));
    ru_ = filled(size, dpr_, ruBack_);
    hu_ = filled(size, dpr_, huBack_);
    buildBlankStrips();
    buildMarkMask();
    clear();
}

int WritePads::gridWidth() const {
    return (grid_.LastColumn + 1) * cell_;
}

int WritePads::gridHeight() const {
    return (grid_.LastRow + 1) * cell_;
}

void WritePads::buildBlankStrips() {
    const int width = ru_.isNull() ? gridWidth() : ru_.width();
    blankRu_ = filled(QSize(width, cell_), dpr_, ruBack_);
    blankHu_ = filled(QSize(width, cell_), dpr_, huBack_);
}

// The circle of radius a quarter of the cell drawn with a 2-pixel pen: the pixels
// whose centres lie within one pixel of it, kept inside the cell so that a copy of
// the cell always covers the whole mark.
void WritePads::buildMarkMask() {
    markMask_.clear();
    const double centre = cell_ / 2.0;
    const double radius = cell_ / 4.0;
    for (int y = 0; y < cell_; ++y) {
        for (int x = 0; x < cell_; ++x) {
            const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            if (std::abs(d - radius) <= 1.0)
                markMask_.append(QPoint(x, y));
        }
    }
}

void WritePads::clear() {
    ru_.fill(ruBack_);
    hu_.fill(huBack_);
    mark_.reset();
    dirty_ = ru_.rect();
    resetShown();
}

// Every cell blank and every row exact: the pads as clear() leaves them.
void WritePads::resetShown() {
    shownColumns_ = cell_ > 0 ? (ru_.width() + cell_ - 1) / cell_ : 0;
    shownRows_ = cell_ > 0 ? (ru_.height() + cell_ - 1) / cell_ : 0;
    shown_.assign(size_t(shownColumns_) * size_t(shownRows_), BlankCell);
    rowExact_.assign(size_t(shownRows_), 1);
}

void WritePads::forgetShown() {
    std::fill(rowExact_.begin(), rowExact_.end(), 0);
}

int* WritePads::shownRow(int row) {
    if (row < 0 || row >= shownRows_)
        return nullptr;
    return shown_.data() + size_t(row) * size_t(shownColumns_);
}

// The record follows moveRows: the grid's columns of a row fully inside the pads
// move with it; a row that only part of a row reaches (the pads' bottom edge)
// becomes inexact, as does a row whose cells beyond the grid were inexact.
void WritePads::moveShown(int fromRow, int toRow, int rowCount) {
    const int fullRows = cell_ > 0 ? ru_.height() / cell_ : 0;
    const int columns = std::min(grid_.LastColumn + 1, shownColumns_);
    const std::vector<int> shownBefore = shown_;
    const std::vector<char> exactBefore = rowExact_;
    for (int i = 0; i < rowCount; ++i) {
        const int from = fromRow + i;
        const int to = toRow + i;
        if (to < 0 || to >= shownRows_)
            continue;
        if (from < 0 || from >= fullRows || to >= fullRows) {
            rowExact_[size_t(to)] = 0;
            continue;
        }
        std::copy_n(shownBefore.begin() + ptrdiff_t(from) * shownColumns_, columns,
                    shown_.begin() + ptrdiff_t(to) * shownColumns_);
        rowExact_[size_t(to)] = exactBefore[size_t(from)] && exactBefore[size_t(to)];
    }
}

QByteArray WritePads::lineText(qsizetype line) const {
    return line < 0 ? QByteArray() : text1_.getLine(line);
}

void WritePads::written(QRect rect) {
    rect &= ru_.rect();
    if (rect.isEmpty())
        return;
    dirty_ |= rect;
    if (mark_ && rect.intersects(QRect(mark_->column * cell_, mark_->row * cell_, cell_, cell_)))
        mark_.reset();
}

void WritePads::copyToBoth(const QImage& ruSrc, const QImage& huSrc, QRect srcRect, QPoint dst) {
    copyBlock(ru_, dst, ruSrc, srcRect);
    copyBlock(hu_, dst, huSrc, srcRect);
    written(QRect(dst, srcRect.size()));
}

void WritePads::setGrid(const PadGrid& grid) {
    grid_ = grid;
}

void WritePads::setLeftToRight(bool leftToRight) {
    leftToRight_ = leftToRight;
}

int WritePads::padColumn(int index) const {
    return leftToRight_ ? index : grid_.LastColumn - index;
}

void WritePads::blankRow(int row) {
    copyToBoth(blankRu_, blankHu_, blankRu_.rect(), QPoint(0, row * cell_));
    if (int* shown = shownRow(row)) {
        std::fill_n(shown, shownColumns_, BlankCell);
        rowExact_[size_t(row)] = 1;
    }
}

void WritePads::blankCells(int row, int firstPadColumn, int lastPadColumn) {
    if (lastPadColumn < firstPadColumn)
        return;
    const QRect src(firstPadColumn * cell_, 0, (lastPadColumn - firstPadColumn + 1) * cell_, cell_);
    copyToBoth(blankRu_, blankHu_, src, QPoint(firstPadColumn * cell_, row * cell_));
    if (int* shown = shownRow(row)) {
        const int first = std::max(firstPadColumn, 0);
        const int last = std::min(lastPadColumn, shownColumns_ - 1);
        for (int k = first; k <= last; ++k)
            shown[k] = BlankCell;
    }
}

void WritePads::drawGlyphCell(int row, int padColumn, int charCode) {
    copyGlyph(row, padColumn, GetGlyphCell(charCode, beep_));
}

void WritePads::copyGlyph(int row, int padColumn, const GlyphCell& glyph) {
    const int code = glyph.code;
    const QImage* ruSheet = &sheets_.picNotAlphaRu;
    const QImage* huSheet = &sheets_.picHuNotAlphaHu;
    if (glyph.isLetter) {
        ruSheet = leftToRight_ ? &sheets_.picRuLensLTR : &sheets_.picRuLensRTL;
        huSheet = &sheets_.picHuLens;
    }
    const QRect src((code % 10) * cell_, (code / 10) * cell_, cell_, cell_);
    copyToBoth(*ruSheet, *huSheet, src, QPoint(padColumn * cell_, row * cell_));
    if (int* shown = shownRow(row); shown && padColumn >= 0 && padColumn < shownColumns_)
        shown[padColumn] = cellKey(glyph, leftToRight_);
}

void WritePads::DrawOneBlock(QByteArrayView text, int row) {
    const int* shown = shownRow(row);
    if (shown && rowExact_[size_t(row)]) {
        drawChangedCells(text, row);
        return;
    }
    blankRow(row);
    for (qsizetype i = 0; i < text.size(); ++i)
        drawGlyphCell(row, padColumn(int(i)), static_cast<unsigned char>(text[i]));
}

// DrawOneBlock on an exact row: the picture a cleared and redrawn row would have,
// by copying only the cells whose glyph differs. The mark goes as the clearing
// would have removed it.
void WritePads::drawChangedCells(QByteArrayView text, int row) {
    const QRect strip = QRect(0, row * cell_, ru_.width(), cell_) & ru_.rect();
    if (mark_ && strip.intersects(QRect(mark_->column * cell_, mark_->row * cell_, cell_, cell_)))
        hideCaret();
    wanted_.assign(size_t(shownColumns_), BlankCell);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const GlyphCell glyph = GetGlyphCell(static_cast<unsigned char>(text[i]), beep_);
        const int k = padColumn(int(i));
        if (k >= 0 && k < shownColumns_)
            wanted_[size_t(k)] = cellKey(glyph, leftToRight_);
    }
    const int* shown = shownRow(row);
    for (int k = 0; k < shownColumns_; ++k) {
        const int want = wanted_[size_t(k)];
        if (shown[k] == want)
            continue;
        if (want == BlankCell)
            blankCells(row, k, k);
        else
            copyGlyph(row, k, glyphOfKey(want));
    }
}

void WritePads::PageScroll(int& row, qsizetype start, qsizetype end) {
    for (qsizetype line = start; line <= end; ++line) {
        DrawOneBlock(lineText(line), row);
        ++row;
    }
}

void WritePads::drawPage(qsizetype firstLine) {
    clear();
    int row = 0;
    PageScroll(row, firstLine, firstLine + grid_.LastRow);
    shownFirst_ = firstLine;
}

void WritePads::RefreshWritePads() {
    drawPage(text1_.firstVisibleLine());
    showCaret();
}

void WritePads::drawPageOver(qsizetype firstLine) {
    hideCaret();
    if (firstLine == shownFirst_ + 1) {
        scrollUpOneRow();
    } else if (firstLine == shownFirst_ - 1) {
        moveRows(0, 1, grid_.LastRow);
        blankRow(0);
    }
    // Rows whose cells are not known (a highlight, a fresh grid) are drawn whole.
    int row = 0;
    PageScroll(row, firstLine, firstLine + grid_.LastRow);
    shownFirst_ = firstLine;
}

void WritePads::updateWritePads() {
    drawPageOver(text1_.firstVisibleLine());
    showCaret();
}

void WritePads::toggleMarkAt(int row, int padColumn) {
    const QRect cellRect(padColumn * cell_, row * cell_, cell_, cell_);
    const QRect inside = cellRect & ru_.rect();
    if (inside.isEmpty())
        return;
    uchar* ru = ru_.bits();
    uchar* hu = hu_.bits();
    const qsizetype ruStride = ru_.bytesPerLine();
    const qsizetype huStride = hu_.bytesPerLine();
    for (const QPoint& p : markMask_) {
        const QPoint at = cellRect.topLeft() + p;
        if (!inside.contains(at))
            continue;
        reinterpret_cast<quint32*>(ru + at.y() * ruStride)[at.x()] ^= XorWhite;
        reinterpret_cast<quint32*>(hu + at.y() * huStride)[at.x()] ^= XorWhite;
    }
    dirty_ |= inside;
}

void WritePads::invertCell(int row, int padColumn) {
    if (shownRow(row))
        rowExact_[size_t(row)] = 0;
    const QRect inside = QRect(padColumn * cell_, row * cell_, cell_, cell_) & ru_.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* ru = reinterpret_cast<quint32*>(ru_.scanLine(y));
        auto* hu = reinterpret_cast<quint32*>(hu_.scanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ru[x] ^= XorWhite;
            hu[x] ^= XorWhite;
        }
    }
    if (!inside.isEmpty())
        dirty_ |= inside;
}

void WritePads::hideCaret() {
    if (!mark_)
        return;
    toggleMarkAt(mark_->row, mark_->column);
    mark_.reset();
}

void WritePads::showCaretAtCell(int row, int padColumn) {
    if (mark_ && mark_->row == row && mark_->column == padColumn)
        return;
    hideCaret();
    toggleMarkAt(row, padColumn);
    mark_ = Mark{row, padColumn};
}

WritePads::CaretCell WritePads::caretCell() const {
    if (pinned_)
        return *pinned_;
    const qsizetype line = text1_.selStartLine();
    return {int(std::clamp<qsizetype>(line - text1_.firstVisibleLine(), INT_MIN, INT_MAX)),
            int(std::min<qsizetype>(text1_.selStartColumn(), INT_MAX))};
}

void WritePads::pinCaret(CaretCell cell) {
    pinned_ = cell;
}

void WritePads::unpinCaret() {
    pinned_.reset();
}

void WritePads::showCaret() {
    const CaretCell cell = caretCell();
    showCaretAtCell(cell.row, padColumn(cell.column));
}

void WritePads::CaretDrawer() {
    if (mark_)
        hideCaret();
    else
        showCaret();
}

// Moves rowCount grid rows starting at fromRow to start at toRow, as one block. The
// mark travels with its row when it lies in the moved block; one under the block's
// destination is overwritten.
void WritePads::moveRows(int fromRow, int toRow, int rowCount) {
    if (rowCount <= 0)
        return;
    const QRect src(0, fromRow * cell_, gridWidth(), rowCount * cell_);
    const QPoint dst(0, toRow * cell_);
    copyBlock(ru_, dst, ru_, src);
    copyBlock(hu_, dst, hu_, src);
    dirty_ |= QRect(dst, src.size()) & ru_.rect();
    moveShown(fromRow, toRow, rowCount);
    if (!mark_)
        return;
    const bool inGrid = mark_->column >= 0 && mark_->column <= grid_.LastColumn;
    const auto inRows = [&](int first) {
        return mark_->row >= first && mark_->row < first + rowCount;
    };
    if (inGrid && inRows(fromRow))
        mark_->row += toRow - fromRow;
    else if (inGrid && inRows(toRow))
        mark_.reset();
}

void WritePads::scrollUpOneRow() {
    const int lastRow = grid_.LastRow;
    moveRows(1, 0, lastRow);
    blankRow(lastRow);
    ++shownFirst_;
}

void WritePads::ShifDown() {
    scrollUpOneRow();
    DrawOneBlock(lineText(text1_.selStartLine() + 1), grid_.LastRow);
}

void WritePads::ShiftUp() {
    moveRows(0, 1, grid_.LastRow);
    blankRow(0);
    --shownFirst_;
    DrawOneBlock(lineText(text1_.selStartLine() - 1), 0);
}

QRect WritePads::takeRepaintRegion() {
    QRect region = dirty_;
    dirty_ = QRect();
    return region;
}
