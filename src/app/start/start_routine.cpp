/*
 * Resets the shared state before the font chain starts, with the wait cursor shown until startUp()
 * returns.
 */
#include "app/start/start_routine.h"

#include "app/app_state.h"
#include "app/start/font_chain.h"

#include <QApplication>

void Main() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    resetAppState();
    appState().BeepSink = [] { QApplication::beep(); };
    FontChain::instance().startUp();
    QApplication::restoreOverrideCursor();
}
