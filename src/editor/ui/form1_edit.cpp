// The Edit menu and the mouse selection on the pads: the selection is the key-text
// box's own, shown on the pads by inverted cells.
#include "app/save_file.h"
#include "app/services.h"
#include "app/ui/message_box.h"
#include "document/key_text_box.h"
#include "editor/mouse_selection.h"
#include "editor/selection.h"
#include "editor/ui/form1.h"
#include "editor/ui/pad_widget.h"
#include "editor/write_pads.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QScopedValueRollback>

namespace {

selection::Grid gridOf(const PadGrid& g) {
    return {g.LastColumn, g.LastRow, g.CellPixels};
}

void copyToClipboard(const KeyTextBox& box) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(selection::clipboardText(box.selectedText()));
}

QByteArray bitmapBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace

// Either pad takes the mouse: a click places the caret, a drag selects. Safe to call
// more than once: each signal is connected once.
void Form1::connectSelectionMouse() {
    if (!mouse_)
        mouse_ = std::make_shared<MouseSelection>(*Text1);
    for (PadWidget* pad : {picRuWritePad, picHuWritePad}) {
        // A right click on a word the spell checker marked opens its menu instead.
        connect(pad, &PadWidget::mousePressed, this,
                [this, pad](QPoint pixel, Qt::MouseButton button) {
                    if (button == Qt::RightButton && spellMenuAt(pad, pixel))
                        return;
                    padMousePress(pixel);
                });
        connect(pad, &PadWidget::mouseMoved, this, &Form1::padMouseMove, Qt::UniqueConnection);
        connect(pad, &PadWidget::mouseReleased, this, &Form1::padMouseRelease,
                Qt::UniqueConnection);
    }
}

void Form1::padMousePress(QPoint pixel) {
    const MouseSelection::Press press = mouse_->press(gridOf(grid_), leftToRight(), pixel);
    if (press.mirrored) {
        // A press on a right-to-left pad switches to left to right and puts the caret
        // on the character pressed (the status bar follows the box).
        writePads().pinCaret({press.caret.row, press.caret.column});
        runCommand(Command::JustifyLeft);
        QCoreApplication::processEvents();
        services_.sound();
        Text1->select(press.caretIndex, 0);
        editArea_->setFocus();
        return;
    }
    const QScopedValueRollback quiet(followsBox_, false);
    RefreshWritePads();
    hideCaretMark(); // no caret mark during a drag
    writePads().pinCaret({press.caret.row, press.caret.column});
}

void Form1::padMouseMove(QPoint pixel) {
    if (!mouse_->dragging())
        return;
    for (const selection::PadCell& cell : mouse_->move(gridOf(grid_), pixel))
        invertCell(cell.row, cell.column);
    repaintPads();
}

void Form1::padMouseRelease(QPoint pixel) {
    const QScopedValueRollback quiet(followsBox_, false);
    const MouseSelection::Release release = mouse_->release(gridOf(grid_), pixel);
    if (!release.ended)
        return;
    if (release.selected)
        copyToClipboard(*Text1);

    // The caret mark, and with it CaretRow and CaretColumn, stands in the release cell.
    writePads().pinCaret({release.caret.row, release.caret.column});
    showCaretMarkAt(release.caret.row, release.caret.column);
    for (const selection::PadCell& cell : release.invert)
        invertCell(cell.row, cell.column);
    repaintPads();

    if (release.selected)
        EditEnables();
    editArea_->setFocus();
    setPanelText(2, release.linePanel);
    setPanelText(3, release.columnPanel);
    QCoreApplication::processEvents();
}

void Form1::editUndo() {
    Text1->undo();
    followHistoryAndClipboard();
}

void Form1::editRedo() {
    Text1->redo();
    followHistoryAndClipboard();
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
    if (Text1->length() == 0)
        TurnOff();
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
    editArea_->setFocus();
}

void Form1::editSelectAll() {
    // Selected from the end back to the start, so the view and the caret stay at
    // the start of the text.
    Text1->select(Text1->length(), -Text1->length());
    editArea_->setFocus();
    EditEnables();
}

void Form1::editSelectScreen() {
    const QScopedValueRollback quiet(followsBox_, false);
    const selection::ScreenSelection screen =
        selection::selectScreen(*Text1, gridOf(grid_), leftToRight());
    for (const selection::PadCell& cell : screen.cells)
        invertCell(cell.row, cell.column);
    repaintPads();
    Text1->select(screen.range.start, screen.range.length);
    EditEnables();
}

void Form1::editUnselect() {
    const QScopedValueRollback quiet(followsBox_, false);
    // The redraw removes the highlight and leaves one caret mark, at the caret.
    RefreshWritePads();
    const WritePads::CaretCell cell = writePads().caretCell();
    Text1->select(selection::caretIndex(*Text1, {cell.row, cell.column}), 0);
    repaintPads();
    EditDisables();
}

void Form1::editCapture() {
    QGuiApplication::clipboard()->clear();
    hideCaretMark();
    QCoreApplication::processEvents();
    // The picture goes on the clipboard from the scratch file, as printing reads it
    // back too; should the file not be written (a full disk, something other than
    // a file under its name), the pad's picture itself goes.
    const QImage pad = runicPadImage();
    const QString path = selection::capturePicturePath();
    QImage picture;
    if (saveFile(path, bitmapBytes(pad)).isEmpty())
        picture.load(path, "BMP");
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->setImage(picture.isNull() ? pad : picture);
    QCoreApplication::processEvents();
    showMessage(services_, this, tr("Runic text picture has been captured"),
                tr("MAY PROCEED WITH PASTING"), QMessageBox::Ok, QMessageBox::Information);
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
