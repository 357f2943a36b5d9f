/*
 * Prints the text by scrolling the editor through it and painting the pad's picture of each screen
 * page into a slot on paper. The list of first lines is fixed before anything moves; then each
 * turn of the loop begins a new sheet if needed, shows the page, takes its picture and paints it.
 * KeepEditorView puts the caret, selection and view back on leaving the function. A slot without a
 * picture is reported and passed over, while a sheet that cannot be begun ends the print.
 */
#include "print/pad_printer.h"

#include "document/key_text_document.h"
#include "editor/editor_interface.h"
#include "print/print_plan.h"

#include <QCoreApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// The caret, selection and view of the document, put back when the print ends however
// it ends (the editor follows it back).
class KeepEditorView {
public:
    // The anchor is the end of the selection away from the caret. With a selection from 5 of
    // length 3, a caret at 5 gives anchor 8, and a caret at 8 gives anchor 5.
    explicit KeepEditorView(KeyTextDocument& doc)
        : doc_(doc), caret_(doc_.caret()),
          anchor_(caret_ == doc_.selStart() ? doc_.selStart() + doc_.selLength() : doc_.selStart()),
          first_(doc_.firstVisibleLine()) {}
    ~KeepEditorView() {
        const KeyTextDocument::ChangeBatch oneChange(doc_);
        // The length may be negative, which keeps the caret on its side: anchor 8 and caret 5 give
        // select(8, -3). The view is set after this, so that the saved first line has the last
        // word.
        doc_.select(anchor_, caret_ - anchor_);
        doc_.setFirstVisibleLine(first_);
    }
    KeepEditorView(const KeepEditorView&) = delete;
    KeepEditorView& operator=(const KeepEditorView&) = delete;

private:
    // The order of these members matters: they are initialised as declared, and anchor_ is worked
    // out from doc_ and caret_.
    KeyTextDocument& doc_;
    qsizetype caret_;
    qsizetype anchor_;
    qsizetype first_;
};

// Repaints and the like go on while printing, but no input: the text must not
// change under a print that is half done.
void letPendingEventsThrough() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QImage padPicture(EditorInterface& editor, const QString& printScript) {
    // The comparison is exact, so a different case such as "hungarian" also gives the runic pad.
    return printScript == QLatin1String("Hungarian") ? editor.hungarianPadImage()
                                                     : editor.runicPadImage();
}

// The pad's present picture into one slot; an empty text when it was printed.
QString PrintAPage(QPainter& painter, const QImage& picture, const QRectF& slot) {
    if (picture.isNull())
        return QCoreApplication::translate("PadPrinter", "The pad has no picture to print.");
    painter.drawImage(slot, picture);
    return {};
}

} // namespace

void PadPrinter::showScreenPage(qsizetype firstLine) {
    KeyTextDocument& doc = editor_.document();
    const KeyTextDocument::ChangeBatch oneChange(doc); // the editor follows once
    // Length 0 drops the selection as well; KeepEditorView restores it after the print.
    doc.select(doc.lineIndex(firstLine), 0);
    doc.setFirstVisibleLine(firstLine);
}

PadPrinter::Result PadPrinter::print(QPagedPaintDevice& device, int printRange,
                                     const QString& printScript, double screenDpi) {
    Result result;
    KeyTextDocument& doc = editor_.document();
    const QList<qsizetype> starts = print_plan::slotFirstLines(
        printRange, doc.firstVisibleLine(), doc.lineCount(), editor_.grid().LastRow);
    // With nothing to print the device is left unopened, and the result is Printed with 0 slots
    // and 0 sheets.
    if (starts.isEmpty())
        return result;

    QPainter painter;
    if (!painter.begin(&device)) {
        result.outcome = Result::Outcome::NotStarted;
        return result;
    }
    // The glyphs keep their sharp edges: no lossy compression of the pictures.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Made only once the painter has begun, as the returns above have not moved the editor.
    const KeepEditorView keep(doc);
    print_plan::PaperLayout layout;
    // Beginning the painter already opened the first sheet, so newPage is needed only from the
    // second on.
    result.sheets = 1;
    for (int i = 0; i < starts.size(); ++i) {
        // With four slots a sheet, slots 0 to 3 give 0 and stay on the first sheet; slot 4 gives
        // 1, which is not below the one sheet begun, and starts the second.
        if (i / print_plan::SlotsPerSheet >= result.sheets) {
            if (!device.newPage()) {
                result.outcome = Result::Outcome::Failed;
                result.problem = QCoreApplication::translate(
                    "PadPrinter", "The printer could not begin a new sheet.");
                break;
            }
            ++result.sheets;
        }
        showScreenPage(starts[i]);
        const QImage picture = padPicture(editor_, printScript);
        // The layout is worked out from the first picture and kept, so that all slots share one
        // scale.
        if (i == 0)
            layout = print_plan::layoutOnPaper(picture.deviceIndependentSize(), screenDpi,
                                               QSizeF(device.width(), device.height()),
                                               device.logicalDpiY());
        const QString problem = PrintAPage(painter, picture, layout.place(i).rect);
        if (problem.isEmpty())
            ++result.slotsPrinted;
        else if (slotProblem)
            slotProblem(problem);
        // Counts the slots gone through, including those reported to slotProblem, so it can run
        // ahead of slotsPrinted.
        if (progress)
            progress(i + 1, int(starts.size()));
        letPendingEventsThrough();
    }
    // Must run before painter.end(), which closes the document.
    if (result.outcome == Result::Outcome::Failed && discard)
        discard();
    // end() stands first in the condition so that it runs in either case; an earlier failure keeps
    // its own message.
    if (!painter.end() && result.outcome == Result::Outcome::Printed) {
        result.outcome = Result::Outcome::Failed;
        result.problem =
            QCoreApplication::translate("PadPrinter", "The printer could not finish the document.");
    }
    return result;
}
