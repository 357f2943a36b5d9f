/*
 * Turns an editor command into a showing of the one find window, followed for some commands by
 * button presses made by program. run() drops commands that isFindCommand() rejects, gets the
 * window from window(), activates it in the mode findModeOf() names and hands it to runWindow,
 * which by default blocks in exec(). The presses come only after that returns, so they act on the
 * texts left in the window.
 */
#include "find/ui/find_command.h"

#include "find/ui/frm_find.h"

#include <QCoreApplication>

bool isFindCommand(Command command) {
    switch (command) {
    case Command::Find:
    case Command::FindNext:
    case Command::FindPrevious:
    case Command::Count:
    case Command::Replace:
    case Command::ReplaceNext:
        return true;
    default:
        return false;
    }
}

QString findModeOf(Command command) {
    switch (command) {
    case Command::Count:
        return QStringLiteral("Count");
    case Command::Replace:
    case Command::ReplaceNext:
        return QStringLiteral("Replace");
    default:
        return QStringLiteral("Find");
    }
}

FindCommand::FindCommand(EditorInterface& editor, const Services& services, QWidget* parent)
    : editor_(editor), services_(services), parent_(parent) {
    runWindow = [](frmFind& window) { window.exec(); };
}

// The QPointer turns null when the window is destroyed, for instance with its parent, so the next
// call makes a new window instead of returning a dangling one.
frmFind& FindCommand::window() {
    if (!window_)
        window_ = new frmFind(editor_, services_, parent_);
    return *window_;
}

void FindCommand::run(Command command) {
    if (!isFindCommand(command))
        return;
    frmFind& find = window();
    find.activate(findModeOf(command));
    runWindow(find);

    // The follow-ups press the buttons as the user would, letting the editor
    // catch up after each press.
    using Press = void (frmFind::*)();
    std::vector<Press> presses;
    if (command == Command::FindNext)
        presses = {&frmFind::FindNext, &frmFind::FindNext, &frmFind::Cancel};
    else if (command == Command::FindPrevious)
        presses = {&frmFind::FindPrevious, &frmFind::FindPrevious, &frmFind::Cancel};
    else if (command == Command::ReplaceNext)
        presses = {&frmFind::FindNext, &frmFind::ReplaceOnce, &frmFind::ReplaceOnce,
                   &frmFind::Cancel};
    // Find, Count and Replace end here.
    if (presses.empty())
        return;
    QCoreApplication::processEvents();
    for (Press press : presses) {
        (find.*press)();
        QCoreApplication::processEvents();
    }
}
