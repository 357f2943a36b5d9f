#pragma once

#include "app/beep.h"

#include <QString>
#include <functional>

// Answers a message box in place of a person: gets the text, title, buttons and
// icon (as the values of QMessageBox's enums) and returns the button pressed.
using MessageAnswerer =
    std::function<int(const QString& text, const QString& title, int buttons, int icon)>;

// What every window that beeps or asks is handed by whoever opens it: the shell's
// Program makes the one the program runs with (the system's beep, a person at the
// message boxes); a test makes its own to count the beeps and answer the boxes.
struct Services {
    Beep beep;                     // empty: silent
    MessageAnswerer answerMessage; // empty: a person answers in a message box

    void sound() const { ::sound(beep); }
};
