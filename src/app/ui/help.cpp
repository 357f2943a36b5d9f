/*
 * Sends help commands to a single viewer that is made on first use. The calls run pending events
 * afterwards, so the viewer can appear and paint before control returns to the window that asked;
 * closing it does not need this.
 */
#include "app/ui/help.h"

#include "app/help_topics.h"
#include "app/ui/help_viewer.h"

#include <QApplication>
#include <QCursor>

Help::Help() = default;
Help::~Help() = default;

HelpViewer& Help::viewer() {
    if (!viewer_)
        viewer_ = std::make_unique<HelpViewer>();
    return *viewer_;
}

void Help::ForceHelpFile() {
    viewer().call(HelpCommand::ForceFile, 0);
    QApplication::processEvents();
}

void Help::ShowHelp(int command, long long data) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Gives an empty viewer the contents page; one that already shows a page keeps it.
    ForceHelpFile();
    viewer().call(command, data);
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();
}

void Help::ShowHelpPopup(long long context) {
    viewer().call(HelpCommand::PartialKey, 0);
    QApplication::processEvents();
    ShowHelp(HelpCommand::ContextPopup, context);
    QApplication::processEvents();
}

void Help::ShowHelpOnHelp() {
    viewer().call(HelpCommand::HelpOnHelp, 0);
    QApplication::processEvents();
}

void Help::QuitHelp() {
    if (viewer_)
        viewer_->call(HelpCommand::Quit, 0);
}
