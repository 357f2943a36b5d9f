#pragma once

#include <QString>
#include <functional>

// The editor's shared settings and state: every window reads and changes these
// directly, and they live for the whole run. Nothing is stored between runs; each
// start begins from the defaults written here (and reset by Main).
//
// This is the one place in the program that holds state shared between windows.
// Names are those used throughout the code base, so a reader can follow a value
// from the window that writes it to every window that reads it.
struct AppState {
    // Where the system beep goes: QApplication::beep in the program, a counter in
    // tests. Empty means silent.
    std::function<void()> BeepSink;

    // Answers message boxes instead of a person when set (tests); see
    // app/ui/message_box.h. Gets the text, title, buttons and icon (as the values
    // of QMessageBox's enums) and returns the button pressed.
    std::function<int(const QString& text, const QString& title, int buttons, int icon)>
        MessageAnswerer;
};

// The single instance.
AppState& appState();

// Puts every setting back to its start-up default (the beep sink and the message
// answerer are kept).
void resetAppState();

// Sounds the system beep through the installed sink.
void systemBeep();
