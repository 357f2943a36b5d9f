#include "shell/open_at_start.h"

#include "app/native_name.h"
#include "app/ui/message_box.h"
#include "document/recovery_copy.h"
#include "editor/ui/form1.h"
#include "shell/font_chain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <unistd.h>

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

// A relative name is taken from the folder the program was started in; that
// folder's name, like the document's, is kept as the system's bytes.
QString absoluteName(const QString& path) {
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return path;
    std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
    if (!folder)
        return QDir::current().absoluteFilePath(path);
    return argumentText(QByteArray(folder.get())) + QLatin1Char('/') + path;
}

} // namespace

void continueWhenEditorIsUp(const QString& path) {
    const QString absolute = absoluteName(path);
    QTimer::singleShot(0, QCoreApplication::instance(), [absolute] { tryContinue(absolute); });
}
