#include "app/app_state.h"

AppState& appState() {
    static AppState state;
    return state;
}

void resetAppState() {
    auto sink = std::move(appState().BeepSink);
    appState() = AppState{};
    appState().BeepSink = std::move(sink);
}

void systemBeep() {
    if (appState().BeepSink)
        appState().BeepSink();
}
