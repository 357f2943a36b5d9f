/*
 * Passes the program's help requests to one shared viewer, handling pending events after most
 * calls so that the window can update before the caller goes on.
 */
#include "app/ui/help.h"

#include "app/help_topics.h"
#include "app/ui/help_viewer.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>

HelpViewer& helpViewer() {
    // A top-level window that lives until the program ends.
    static QPointer<HelpViewer> viewer;
    // The QPointer turns null if the viewer is deleted, and the next call then makes a new one.
    if (!viewer)
        viewer = new HelpViewer;
    return *viewer;
}

void ForceHelpFile() {
    helpViewer().call(HelpCommand::ForceFile, 0);
    QApplication::processEvents();
}

void ShowHelp(int command, long long data) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ForceHelpFile();
    helpViewer().call(command, data);
    QApplication::processEvents();
    // Override cursors stack, so each one set needs exactly one restore.
    QApplication::restoreOverrideCursor();
}

void ShowHelpPopup(long long context) {
    helpViewer().call(HelpCommand::PartialKey, 0);
    QApplication::processEvents();
    ShowHelp(HelpCommand::ContextPopup, context);
    QApplication::processEvents();
}

void ShowHelpOnHelp() {
    helpViewer().call(HelpCommand::HelpOnHelp, 0);
    QApplication::processEvents();
}

void QuitHelp() {
    helpViewer().call(HelpCommand::Quit, 0);
}
