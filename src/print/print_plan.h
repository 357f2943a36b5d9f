#pragma once

#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

// Planning a print: which screen pages go on paper, and where.
//
// A screen page is the LastRow + 1 display lines a pad shows at one time. Each
// printed screen page fills one slot: four slots of a pad's height down each
// sheet of paper.
namespace print_plan {

// The values of PrintRange; a positive N means the current screen page and the
// next N.
constexpr int Cancelled = 0;
constexpr int AllPages = -1;
constexpr int ToEnd = -2;
constexpr int CurrentOnly = -3;

constexpr int SlotsPerSheet = 4;

// Screen pages in a text of lineCount display lines: lineCount / (lastRow + 1).
double pageCountOf(qsizetype lineCount, int lastRow);

// The screen page (1, 2, ...) holding display line caretLine.
qsizetype currentScreenPage(qsizetype caretLine, int lastRow);

// A page count as the print window shows it ("###.#"): 2.5 gives "2.5", 3 gives
// "3.", 0.5 gives ".5".
QString pageCountText(double pageCount);

// The first display line of every slot, in printing order: one screen page after
// the other (lastRow + 1 lines apart) from line 0 for AllPages, else from the page
// in view (firstVisibleLine), until the text ends or the range is printed.
// Cancelled gives none.
QList<qsizetype> slotFirstLines(int printRange, qsizetype firstVisibleLine, qsizetype lineCount,
                                int lastRow);

// One slot on paper: the sheet (0, 1, ...) and the rectangle in device pixels,
// relative to the printable area.
struct SlotPlace {
    int sheet = 0;
    QRectF rect;
};

// Where the slots of a print go. A pad pixel prints at the size it has on screen,
// unless four slots do not fit the printable height or a slot the printable width:
// then every slot is scaled alike so that they fit, and no text is cut off.
struct PaperLayout {
    double scale = 1; // device pixels per pad pixel
    double left = 0;  // the slots' left edge, device pixels
    QSizeF slotSize;  // device pixels
    SlotPlace place(int slotIndex) const;
};

// padSize: the pad's picture in screen pixels; screenDpi: the screen's dots per
// inch; printable: the printable area in device pixels; deviceDpi: the device's.
PaperLayout layoutOnPaper(QSizeF padSize, double screenDpi, QSizeF printable, double deviceDpi);

} // namespace print_plan
