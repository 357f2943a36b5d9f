#include "app/start/open_at_start.h"

#include "app/start/font_chain.h"
#include "app/ui/message_box.h"
#include "editor/recovery_copy.h"
#include "editor/ui/form1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

constexpr int kLookMs = 100;

void continueIn(Form1& editor, const QString& path) {
    const bool broughtBack = editor.keepRecoveryCopy();
    if (path.isEmpty())
        return;
    if (broughtBack) {
        showMessage(&editor,
                    QCoreApplication::translate(
                        "OpenAtStart",
                        "%1 was not opened: the unsaved text is on the Write-Pads.\r\n"
                        "Use File > Open to add it.")
                        .arg(QFileInfo(path).fileName()),
                    RecoveryCopy::title(), QMessageBox::Ok, QMessageBox::Information);
        return;
    }
    editor.openPath(path);
}

// The start chain runs on after Main() returns (the font makers wait for their OK,
// however long the user takes), so the editor is looked for until it is up.
void tryContinue(const QString& path) {
    Form1* editor = FontChain::instance().editor();
    if (editor && editor->isVisible() && editor->isLoaded()) {
        continueIn(*editor, path);
        return;
    }
    QTimer::singleShot(kLookMs, QCoreApplication::instance(), [path] { tryContinue(path); });
}

} // namespace

void continueWhenEditorIsUp(const QString& path) {
    // A relative name is taken from the folder the program was started in.
    const QString absolute = path.isEmpty() ? QString() : QDir::current().absoluteFilePath(path);
    QTimer::singleShot(0, QCoreApplication::instance(), [absolute] { tryContinue(absolute); });
}
