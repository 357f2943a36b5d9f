/*
 * Keeps the single shared settings object, built on first use, and resets it without losing the
 * two installed callbacks.
 */
#include "app/app_state.h"

AppState& appState() {
    static AppState state;
    return state;
}

void resetAppState() {
    // Moved out first because the assignment below overwrites every member.
    auto sink = std::move(appState().BeepSink);
    auto answerer = std::move(appState().MessageAnswerer);
    appState() = AppState{};
    appState().BeepSink = std::move(sink);
    appState().MessageAnswerer = std::move(answerer);
}

void systemBeep() {
    if (appState().BeepSink)
        appState().BeepSink();
}
