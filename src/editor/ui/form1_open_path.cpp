// Opening a named document without the file dialog (a name from the command line or
// a desktop's "Open with"): the Open command with the dialog's answer given.
#include "editor/ui/form1.h"

void Form1::openPath(const QString& path) {
    const std::function<QString(FileDialogKind)> dialog = fileDialog;
    bool asked = false;
    fileDialog = [&](FileDialogKind kind) {
        // Only the first question is the Open dialog; should Open ask for another
        // name (none today), the usual dialog comes.
        if (kind == FileDialogKind::Open && !asked) {
            asked = true;
            return path;
        }
        return dialog ? dialog(kind) : QString();
    };
    runCommand(Command::Open);
    fileDialog = dialog;
}
