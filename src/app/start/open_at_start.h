#pragma once

#include <QString>

// Opens the document named on the command line once the editor is shown and laid
// out, exactly as File > Open would with that name chosen: the same questions for a
// name that is not a ".trd" and the same message for a file that cannot be read.
void openWhenEditorIsUp(const QString& path);
