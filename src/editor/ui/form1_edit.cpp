// The Edit menu and the mouse selection on the Hungarian pad: the selection is the
// key-text box's own, shown on the pads by inverted cells.
#include "app/app_state.h"
#include "app/ui/message_box.h"
#include "editor/key_text_box.h"
#include "editor/selection.h"
#include "editor/ui/form1.h"
#include "editor/ui/pad_widget.h"
#include "editor/write_pads.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>

namespace {

selection::Grid gridOf(const AppState& s) {
    return {s.LastColumn, s.LastRow, s.CellPixels};
}

void copyToClipboard(const KeyTextBox& box) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(selection::clipboardText(box.selectedText()));
}

QString lineStatus(qsizetype line, qsizetype lineCount) {
    return QStringLiteral("Line: %1/%2").arg(line + 1).arg(lineCount);
}

QString columnStatus(qsizetype column) {
    return QStringLiteral("Column: %1").arg(column + 1);
}

} // namespace

// Safe to call more than once: each signal is connected once.
void Form1::connectSelectionMouse() {
    connect(picHuWritePad, &PadWidget::mousePressed, this, &Form1::padMousePress,
            Qt::UniqueConnection);
    connect(picHuWritePad, &PadWidget::mouseMoved, this, &Form1::padMouseMove,
            Qt::UniqueConnection);
    connect(picHuWritePad, &PadWidget::mouseReleased, this, &Form1::padMouseRelease,
            Qt::UniqueConnection);
}

void Form1::padMousePress(QPoint pixel) {
    AppState& s = appState();
    const selection::Grid grid = gridOf(s);
    const selection::PadCell pointer = selection::cellAt(*Text1, grid, pixel);
    s.FirstVisibleLine = Text1->firstVisibleLine();

    if (!s.LeftToRight) {
        // A press on a right-to-left pad switches to left to right and puts the caret
        // on the character pressed; it starts no selection.
        const selection::MirroredPress press = selection::rightToLeftPress(*Text1, grid, pointer);
        s.CaretRow = press.caret.row;
        s.CaretColumn = press.caret.column;
        runCommand(Command::JustifyLeft);
        QCoreApplication::processEvents();
        systemBeep();
        Dragging = false;
        DragLine = s.FirstVisibleLine + press.caret.row;
        Text1->select(press.index, 0);
        followCaret(); // the status bar shows the caret's new place
        editArea_->setFocus();
        return;
    }

    RefreshWritePads();
    hideCaretMark(); // no caret mark during a drag
    const selection::PadCell landed = selection::landingCell(*Text1, pointer);
    DragRow = landed.row;
    DragColumn = landed.column;
    s.CaretRow = landed.row;
    s.CaretColumn = landed.column;
    Dragging = true;
    DragLine = s.FirstVisibleLine + landed.row;
    AnchorIndex = selection::indexOf(*Text1, landed);
}

void Form1::padMouseMove(QPoint pixel) {
    if (!Dragging)
        return;
    const AppState& s = appState();
    const selection::Grid grid = gridOf(s);
    const selection::PadCell to = selection::cellAt(*Text1, grid, pixel);
    for (const selection::PadCell& cell :
         selection::dragSketch(*Text1, grid, {DragRow, DragColumn}, to))
        invertCell(cell.row, cell.column);
    DragRow = to.row;
    DragColumn = to.column;
    DragLine = Text1->firstVisibleLine() + to.row;
    repaintPads();
}

void Form1::padMouseRelease(QPoint pixel) {
    if (!Dragging)
        return;
    AppState& s = appState();
    const selection::PadCell landed =
        selection::landingCell(*Text1, selection::cellAt(*Text1, gridOf(s), pixel));
    EndIndex = selection::indexOf(*Text1, landed);
    const selection::Range range = selection::dragRange(*Text1, AnchorIndex, EndIndex);
    if (range.length == 0) {
        Text1->select(range.start, 0);
    } else if (EndIndex < AnchorIndex) {
        // The caret end of the box's selection is where the drag ended.
        Text1->select(range.start + range.length, -range.length);
    } else {
        Text1->select(range.start, range.length);
    }
    if (range.length > 0)
        copyToClipboard(*Text1);

    // The caret mark, and with it CaretRow and CaretColumn, stands in the release cell.
    s.CaretRow = landed.row;
    s.CaretColumn = landed.column;
    showCaretMarkAt(landed.row, landed.column);
    if (range.length > 0)
        invertCell(landed.row, landed.column);
    repaintPads();

    Dragging = false;
    if (range.length > 0)
        EditEnables();
    editArea_->setFocus();
    s.LineCount = Text1->lineCount();
    setPanelText(2, lineStatus(Text1->firstVisibleLine() + landed.row, s.LineCount));
    setPanelText(3, columnStatus(landed.column));
    QCoreApplication::processEvents();
}

void Form1::editUndo() {
    Text1->undo();
    followCaret();
}

void Form1::editCopy() {
    copyToClipboard(*Text1);
    editArea_->setFocus();
}

void Form1::editCut() {
    copyToClipboard(*Text1);
    editDelete();
}

void Form1::editDelete() {
    Text1->replaceSelection({});
    editArea_->setFocus();
    if (Text1->length() == 0) {
        appState().CaretRow = 0;
        appState().CaretColumn = 0;
        TurnOff();
    }
    followCaret();
}

void Form1::editPaste() {
    // A clipboard without text (as Capture leaves it, holding only the picture) pastes
    // nothing: replacing the selection by it would delete the selected text.
    const QString pasted = QGuiApplication::clipboard()->text();
    if (pasted.isEmpty()) {
        editArea_->setFocus();
        return;
    }
    Text1->replaceSelection(keyTextOfPasted(pasted));
    QCoreApplication::processEvents();
    followCaret();
    editArea_->setFocus();
}

void Form1::editSelectAll() {
    // Selected from the end back to the start, so the view and the caret stay at
    // the start of the text.
    Text1->select(Text1->length(), -Text1->length());
    followCaret();
    editArea_->setFocus();
    EditEnables();
}

void Form1::editSelectScreen() {
    AppState& s = appState();
    s.FirstVisibleLine = Text1->firstVisibleLine();
    s.LineCount = Text1->lineCount();
    const selection::ScreenSelection screen =
        selection::selectScreen(*Text1, gridOf(s), s.LeftToRight);
    for (const selection::PadCell& cell : screen.cells)
        invertCell(cell.row, cell.column);
    repaintPads();
    Text1->select(screen.range.start, screen.range.length);
    EditEnables();
}

void Form1::editUnselect() {
    AppState& s = appState();
    s.FirstVisibleLine = Text1->firstVisibleLine();
    // The redraw removes the highlight and leaves one caret mark, at the caret.
    RefreshWritePads();
    Text1->select(selection::caretIndex(*Text1, {s.CaretRow, s.CaretColumn}), 0);
    repaintPads();
    EditDisables();
}

void Form1::editCapture() {
    QGuiApplication::clipboard()->clear();
    hideCaretMark();
    QCoreApplication::processEvents();
    // The picture goes on the clipboard from the scratch file, as printing reads it
    // back too; should the file not be written, the pad's picture itself goes.
    const QImage pad = runicPadImage();
    const QString path = selection::capturePicturePath();
    QImage picture;
    if (pad.save(path, "BMP"))
        picture.load(path, "BMP");
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->setImage(picture.isNull() ? pad : picture);
    QCoreApplication::processEvents();
    showMessage(this, QStringLiteral("Runic text picture has been captured"),
                QStringLiteral("MAY PROCEED WITH PASTING"), QMessageBox::Ok,
                QMessageBox::Information);
    RefreshWritePads();
}

void Form1::repaintPads() {
    showPadChanges();
}

void Form1::invertCell(int row, int padColumn) {
    writePads().invertCell(row, padColumn);
}

void Form1::hideCaretMark() {
    writePads().hideCaret();
}

void Form1::showCaretMarkAt(int row, int padColumn) {
    writePads().showCaretAtCell(row, padColumn);
}
