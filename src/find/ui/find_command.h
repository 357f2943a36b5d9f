#pragma once

#include "editor/commands.h"

#include <QPointer>
#include <QString>
#include <functional>

class EditorInterface;
class QWidget;
struct Services;
class frmFind;

// The editor's Find, Count and Replace commands and their follow-ups. The find
// window is made on first use and kept (hidden) for the editor's lifetime, so its
// texts and histories carry over. Find Next, Find Previous and Replace Next show
// the window as Find and Replace do, then press its buttons by program.
class FindCommand {
public:
    FindCommand(EditorInterface& editor, const Services& services, QWidget* parent);

    // Shows the window and returns when it is hidden again (default: modal). Tests
    // press its buttons instead.
    std::function<void(frmFind&)> runWindow;

    // Find, FindNext, FindPrevious, Count, Replace or ReplaceNext: the window opens
    // in the command's FindMode, its search starting at the editor's selection.
    void run(Command command);

    // The window, made on first use.
    frmFind& window();

private:
    EditorInterface& editor_;
    const Services& services_;
    QWidget* parent_;
    QPointer<frmFind> window_;
};

// The commands FindCommand carries out.
bool isFindCommand(Command command);

// The FindMode a find command opens the window in: "Find" for Find and its
// follow-ups, "Count", or "Replace" for Replace and Replace Next.
QString findModeOf(Command command);
