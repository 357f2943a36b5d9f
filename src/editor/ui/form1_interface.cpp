// The parts of the editor interface that are not the editor's own commands: the
// document, a selection shown on the pads, commands enabled by their enum, and the
// pads' pictures without the caret mark.
#include "document/key_text_box.h"
#include "editor/mouse_selection.h"
#include "editor/ui/form1.h"
#include "editor/write_pads.h"

#include <QAction>
#include <QProgressBar>
#include <climits>

KeyTextDocument& Form1::document() {
    return *Text1;
}

void Form1::showSelectionOnPads() {
    RefreshWritePads();
    const std::vector<selection::PadCell> cells = MouseSelection::selectedCells(
        *Text1, {grid_.LastColumn, grid_.LastRow, grid_.CellPixels}, leftToRight());
    if (Text1->selLength() > 0) {
        WritePads& pads = writePads();
        pads.hideCaret();
        for (const selection::PadCell& cell : cells)
            pads.invertCell(cell.row, cell.column);
    }
    showPadChanges();
}

void Form1::setCommandEnabled(Command command, bool enabled) {
    setMenuEnabled(command, enabled);
    setButtonEnabled(command, enabled);
}

namespace {

// A copy of one pad without the caret mark; the mark is put back as it was.
QImage withoutCaret(WritePads& pads, const QImage& pad) {
    const bool shown = pads.caretShown();
    if (shown)
        pads.hideCaret();
    QImage copy = pad.copy();
    if (shown)
        pads.showCaret();
    return copy;
}

} // namespace

QImage Form1::runicPadImage() {
    return withoutCaret(writePads(), writePads().runicPad());
}

QImage Form1::hungarianPadImage() {
    return withoutCaret(writePads(), writePads().hungarianPad());
}

void Form1::showBusyProgress(qint64 value, qint64 maximum) {
    if (!prbBusy->isVisible()) {
        prbBusy->show();
        prbBusy->raise();
    }
    // The bar's range is an int: large maxima are scaled down.
    const qint64 scale = maximum / INT_MAX + 1;
    prbBusy->setRange(0, int(maximum / scale));
    prbBusy->setValue(int(value / scale));
}

void Form1::hideBusyProgress() {
    prbBusy->hide();
}
