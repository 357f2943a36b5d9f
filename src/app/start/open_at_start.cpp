#include "app/start/open_at_start.h"

#include "app/start/font_chain.h"
#include "editor/ui/form1.h"

#include <QDir>
#include <QTimer>

namespace {

// The start chain may run on after Main() returns (the font makers' OK, the
// splash), so the editor is looked for until it is up.
void tryOpen(const QString& path, int triesLeft) {
    Form1* editor = FontChain::instance().editor();
    if (editor && editor->isVisible() && editor->isLoaded()) {
        editor->openPath(path);
        return;
    }
    if (triesLeft > 0)
        QTimer::singleShot(50, [path, triesLeft] { tryOpen(path, triesLeft - 1); });
}

} // namespace

void openWhenEditorIsUp(const QString& path) {
    // A relative name is taken from the folder the program was started in.
    const QString absolute = QDir::current().absoluteFilePath(path);
    QTimer::singleShot(0, [absolute] { tryOpen(absolute, 20 * 60); });
}
