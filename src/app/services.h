#pragma once

#include "app/beep.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class Help;

// Answers a message box in place of a person: gets the text, title, buttons and
// icon (as the values of QMessageBox's enums) and returns the button pressed.
using MessageAnswerer =
    std::function<int(const QString& text, const QString& title, int buttons, int icon)>;

// Picks a colour in place of a person: gets the colour the dialog opens on and
// returns the one chosen, nullopt for a cancelled dialog.
using ColorAnswerer = std::function<std::optional<QColor>(const QColor& initial)>;

// What every window that beeps, asks or shows help is handed by whoever opens it:
// the shell's Program makes the one the program runs with (the system's beep, a
// person at the message boxes and the colour dialog, the program's help viewer); a
// test makes its own to count the beeps, answer the boxes and dialogs and look at
// the help calls.
struct Services {
    Beep beep;                     // empty: silent
    MessageAnswerer answerMessage; // empty: a person answers in a message box
    ColorAnswerer answerColor;     // empty: a person picks in the colour dialog
    Help* help = nullptr;          // null: the help commands and buttons do nothing

    void sound() const { ::sound(beep); }
};
