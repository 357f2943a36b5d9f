/*
 * Builds the one shared state on first use, inside appState().
 */
#include "app/app_state.h"

AppState& appState() {
    static AppState state;
    return state;
}

void resetAppState() {
    appState() = AppState{};
}
