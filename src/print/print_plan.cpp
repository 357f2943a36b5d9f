/*
 * Does the arithmetic of a print without touching a device or the editor. The line functions
 * divide the text into steps of one screen page and yield the first line of each slot.
 * layoutOnPaper then fixes one scale for the whole print, and place turns a slot's index into a
 * sheet and a rectangle.
 */
#include "print/print_plan.h"

#include <algorithm>
#include <cmath>

namespace print_plan {

namespace {

// A negative lastRow counts as 0, so the result is at least 1 and can be divided by.
qsizetype pageLines(int lastRow) {
    return std::max(lastRow, 0) + qsizetype(1);
}

// The slots' distance from the printable area's left edge: 40 twips.
constexpr double LeftTwips = 40;
constexpr double TwipsPerInch = 1440;

} // namespace

double pageCountOf(qsizetype lineCount, int lastRow) {
    return double(lineCount) / double(pageLines(lastRow));
}

qsizetype currentScreenPage(qsizetype caretLine, int lastRow) {
    return std::max<qsizetype>(caretLine, 0) / pageLines(lastRow) + 1;
}

QString pageCountText(double pageCount) {
    // Rounding to tenths first lets the carry reach the whole part: 2.96 becomes 30 tenths and
    // shows as "3.".
    const qint64 tenths = std::llround(std::max(pageCount, 0.0) * 10);
    QString text;
    if (tenths >= 10)
        text = QString::number(tenths / 10);
    text += QLatin1Char('.');
    if (tenths % 10 != 0)
        text += QString::number(tenths % 10);
    return text;
}

QList<qsizetype> slotFirstLines(int printRange, qsizetype firstVisibleLine, qsizetype lineCount,
                                int lastRow) {
    QList<qsizetype> starts;
    if (printRange == Cancelled || printRange < CurrentOnly)
        return starts;
    const qsizetype lines = std::max<qsizetype>(lineCount, 1);
    const qsizetype step = pageLines(lastRow);
    qsizetype line =
        printRange == AllPages ? 0 : std::clamp<qsizetype>(firstVisibleLine, 0, lines - 1);
    const qsizetype most = printRange == CurrentOnly ? 1
                           : printRange > 0          ? qsizetype(printRange) + 1
                                                     : lines;
    // The first slot is added before any test, so an empty text still prints one.
    do {
        starts.append(line);
        line += step;
    } while (line < lines && starts.size() < most);
    return starts;
}

SlotPlace PaperLayout::place(int slotIndex) const {
    const int sheet = slotIndex / SlotsPerSheet;
    const int slot = slotIndex % SlotsPerSheet;
    return {sheet, QRectF(QPointF(left, slot * slotSize.height()), slotSize)};
}

PaperLayout layoutOnPaper(QSizeF padSize, double screenDpi, QSizeF printable, double deviceDpi) {
    PaperLayout layout;
    layout.left = LeftTwips / TwipsPerInch * deviceDpi;
    // For a pad of 800 x 300 pixels at 96 dpi on a 600 dpi device, the scale starts at 6.25. A
    // printable height of 6600 lowers it to 6600 / 1200 = 5.5.
    double scale = screenDpi > 0 ? deviceDpi / screenDpi : 1;
    if (padSize.height() > 0)
        scale = std::min(scale, printable.height() / (SlotsPerSheet * padSize.height()));
    if (padSize.width() > 0)
        scale = std::min(scale, (printable.width() - layout.left) / padSize.width());
    layout.scale = std::max(scale, 0.0);
    layout.slotSize = padSize * layout.scale;
    return layout;
}

} // namespace print_plan
