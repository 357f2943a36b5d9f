/*
 * Carries out the Print command: the print window, the choice of printer, the printing with its
 * progress bar, and a message if it fails. run() takes these steps in order and returns early when
 * the user cancels or there is nowhere to print. The range and script travel from the window
 * through choice_ to PadPrinter, and choice_ keeps them for callers after the run. The two steps
 * that wait for the user are replaceable functions, which the constructor fills with the real
 * dialogs.
 */
#include "print/ui/print_command.h"

#include "app/services.h"
#include "app/ui/busy_cursor.h"
#include "app/ui/message_box.h"
#include "document/key_text_document.h"
#include "editor/editor_interface.h"
#include "print/pad_printer.h"
#include "print/print_plan.h"
#include "print/ui/frm_printer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>

namespace {

// Nowhere to print: no printer, and no file named instead (where Qt finds no
// printer it makes a PDF printer without a file).
bool nowhereToPrint(const QPrinter& printer) {
    return printer.outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty();
}

// The check for nowhere to print comes first: a PDF printer without a file would otherwise get the
// message about a file, with no name to put in it.
QString startProblem(const QPrinter& printer) {
    if (nowhereToPrint(printer))
        return QCoreApplication::translate("PrintCommand", "No printer is installed.");
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return QCoreApplication::translate("PrintCommand", "The file \"%1\" cannot be written.")
            .arg(QFileInfo(printer.outputFileName()).absoluteFilePath());
    return QCoreApplication::translate("PrintCommand", "The printer \"%1\" cannot be started.")
        .arg(printer.printerName());
}

double screenDpi(const QWidget* parent) {
    const QScreen* screen =
        parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // Only the vertical resolution is passed on to the print; 96 serves when there is no screen.
    return screen ? screen->logicalDotsPerInchY() : 96;
}

} // namespace

PrintCommand::PrintCommand(EditorInterface& editor, const Services& services, QWidget* parent)
    : editor_(editor), services_(services), parent_(parent) {
    // exec() returns only when the window has closed. run() reads the answers straight afterwards,
    // so a replacement must also have the window answered before it returns.
    runWindow = [](frmPrinter& window) { window.exec(); };
    choosePrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, parent_);
        dialog.setWindowTitle(QCoreApplication::translate("PrintCommand", "Print"));
        return dialog.exec() == QDialog::Accepted;
    };
}

void PrintCommand::showProblem(const QString& description) {
    showMessage(services_, parent_,
                QCoreApplication::translate("PrintCommand", "Description of problem: ") +
                    description,
                QCoreApplication::translate("PrintCommand", "Printer Problem: ") + description,
                QMessageBox::Ok, QMessageBox::Critical);
}

void PrintCommand::run() {
    const KeyTextDocument& doc = editor_.document();
    const int lastRow = editor_.grid().LastRow;
    {
        // The window is gone before the printer dialog opens, so its answers are copied out inside
        // this block. A cancelled window overwrites the last run's choice too, with range 0.
        frmPrinter window(doc.lineFromChar(doc.caret()), doc.lineCount(), lastRow, services_.beep,
                          parent_);
        runWindow(window);
        choice_ = {window.printRange(), window.printScript()};
    }
    if (choice_.range == print_plan::Cancelled)
        return;

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Talverin"));
    if (!choosePrinter(printer))
        return;
    // Checked after the dialog, because the user may name a file only there.
    if (nowhereToPrint(printer)) {
        showProblem(startProblem(printer));
        return;
    }

    PadPrinter pads(editor_);
    pads.progress = [this](int printed, int total) { editor_.showBusyProgress(printed, total); };
    pads.slotProblem = [this](const QString& description) {
        showMessage(services_, parent_,
                    QCoreApplication::translate("PrintCommand", "Description of problem: ") +
                        description,
                    QCoreApplication::translate("PrintCommand", "Printer Problem"), QMessageBox::Ok,
                    QMessageBox::Critical);
    };
    // Holds the local printer by reference, so pads must not be used beyond this call of run().
    pads.discard = [&printer] { printer.abort(); };
    PadPrinter::Result result;
    {
        const BusyCursor busy;
        // 0 of 1 shows an empty bar until the first real count arrives. The bar is hidden again
        // for every outcome, before a message below can open.
        editor_.showBusyProgress(0, 1);
        result = pads.print(printer, choice_.range, choice_.script, screenDpi(parent_));
        editor_.hideBusyProgress();
    }
    switch (result.outcome) {
    case PadPrinter::Result::Outcome::Printed:
        return;
    case PadPrinter::Result::Outcome::NotStarted:
        // A print that did not start is explained from the printer's settings; a failed one brings
        // its own text in result.problem.
        showProblem(startProblem(printer));
        return;
    case PadPrinter::Result::Outcome::Failed:
        if (printer.outputFormat() == QPrinter::PdfFormat)
            QFile::remove(printer.outputFileName()); // a part of a document is no document
        showProblem(result.problem);
        return;
    }
}
