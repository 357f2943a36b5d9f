#pragma once

#include <QString>
#include <functional>

class EditorInterface;
class QPrinter;
class QWidget;
struct Services;
class frmPrinter;

// The editor's Print command: the print window asks which pad and how much, the
// system's print dialog which printer (or a PDF file), then the pad's pictures go
// to paper screen page by screen page, with the editor's progress bar and the
// hourglass. Any failure is shown as a "Printer Problem" message; the editor's
// text, caret and view are as before whatever happens.
class PrintCommand {
public:
    PrintCommand(EditorInterface& editor, const Services& services, QWidget* parent);

    // Shows the print window and returns when it closed (default: modal). Tests
    // answer it instead.
    std::function<void(frmPrinter&)> runWindow;
    // Lets the user pick the printer; false when cancelled (default: the system's
    // print dialog). Tests set a PDF file instead.
    std::function<bool(QPrinter&)> choosePrinter;

    void run();

    // What the print window chose in the last run: PrintRange (0 when cancelled)
    // and PrintScript.
    struct Choice {
        int range = 0;
        QString script;
    };
    const Choice& choice() const { return choice_; }

private:
    void showProblem(const QString& description);

    EditorInterface& editor_;
    const Services& services_;
    QWidget* parent_;
    Choice choice_;
};
