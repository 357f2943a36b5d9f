/*
 * Resets the application state before installing the beep, so that the sink is set on the fresh
 * state.
 */
#include "app/ui/start_routine.h"

#include "app/app_state.h"

#include <QApplication>

void Main() {
    resetAppState();
    appState().BeepSink = [] { QApplication::beep(); };
}
