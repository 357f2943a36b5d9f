#pragma once

#include <QString>
#include <functional>

class Form1;
struct Services;

// What the start does once the editor is shown and laid out: the recovery copy is
// kept from then on, and one an earlier run left is offered back first; then the
// document named on the command line (if any) is opened exactly as File > Open
// would with that name chosen. When unsaved text was brought back, the named
// document is not mixed into it: a message says so. `done` runs after that.
void continueWhenEditorIsUp(Form1& editor, const QString& path, const Services& services,
                            std::function<void()> done = {});
