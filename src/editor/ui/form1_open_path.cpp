// Opening a named document without the file dialog (a name from the command line or
// a desktop's "Open with"): the Open command with the dialog's answer given.
#include "editor/ui/form1.h"

void Form1::openPath(const QString& path) {
    // Only the first question is the Open dialog's; should Open ask for another
    // name (none today), the usual dialog comes.
    openPathAnswer_ = path;
    runCommand(Command::Open);
    openPathAnswer_.reset();
}
