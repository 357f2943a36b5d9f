#pragma once

#include <QString>
#include <functional>

class EditorInterface;
class QPagedPaintDevice;

// The print loop: the chosen pad's picture, screen page after screen page, into
// the slots of a paged device (a printer, or a PDF file), four slots a sheet.
//
// The editor shows each screen page in turn: its view moves by exactly one screen
// page (LastRow + 1 display lines) per slot, so no display line is printed twice
// or skipped, and the pictures are taken without the caret mark. Afterwards the
// editor's caret, selection and view are as they were before the print.
class PadPrinter {
public:
    explicit PadPrinter(EditorInterface& editor) : editor_(editor) {}

    struct Result {
        enum class Outcome {
            Printed,    // every slot went to the device (slot problems aside)
            NotStarted, // the device could not be opened; nothing printed
            Failed,     // the device failed part way; the document should be discarded
        };
        Outcome outcome = Outcome::Printed;
        QString problem;      // what failed, for Failed
        int slotsPrinted = 0; // slots painted
        int sheets = 0;       // sheets of paper begun
    };

    // After every slot: slots printed so far and the slots of the whole print.
    std::function<void(int printed, int total)> progress;
    // A slot whose picture could not be printed; the print goes on with the next.
    std::function<void(const QString& description)> slotProblem;
    // Called when the device failed part way, before the document is closed, to
    // throw away what was sent (a printer's abort).
    std::function<void()> discard;

    // printRange and printScript as the print window chose them (see print_plan.h
    // for the ranges; "Hungarian" prints the Hungarian pad, anything else the
    // runic one). screenDpi: the dots per inch of the screen the pads are shown on,
    // so that a printed cell has its size on screen.
    Result print(QPagedPaintDevice& device, int printRange, const QString& printScript,
                 double screenDpi);

private:
    void showScreenPage(qsizetype firstLine);

    EditorInterface& editor_;
};
