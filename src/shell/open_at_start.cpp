#include "shell/open_at_start.h"

#include "app/native_name.h"
#include "app/ui/message_box.h"
#include "document/recovery_copy.h"
#include "editor/ui/form1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

void openAtStart(Form1& editor, const QString& path, const Services& services) {
    const bool broughtBack = editor.keepRecoveryCopy();
    if (path.isEmpty())
        return;
    if (broughtBack) {
        showMessage(services, &editor,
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

void continueIn(Form1& editor, const QString& path, const Services& services,
                const std::function<void()>& done) {
    openAtStart(editor, path, services);
    if (done)
        done();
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

void continueWhenEditorIsUp(Form1& editor, const QString& path, const Services& services,
                            std::function<void()> done) {
    const QString absolute = absoluteName(path);
    // Once the event loop runs, so that the messages come over the shown editor.
    const auto go = [&editor, absolute, &services, done = std::move(done)] {
        QTimer::singleShot(0, &editor, [&editor, absolute, &services, done] {
            continueIn(editor, absolute, services, done);
        });
    };
    // The start chain may run on after Main() returns (a font maker waiting for its
    // OK, however long the user takes): then the editor says when it is up.
    if (editor.isVisible() && editor.isLoaded())
        go();
    else
        QObject::connect(&editor, &Form1::editorShown, &editor, go, Qt::SingleShotConnection);
}
