#pragma once

#include "editor/commands.h"

class Form1;

// The program's windows and the chain of font makers that leads to the editor:
// the runic font maker, then the Hungarian font maker, then the editor, at start-up
// without user input and again (with the user) after the Fonts command.
class FontChain {
public:
    static FontChain& instance();

    // Start-up: shared defaults, both font makers run through, the editor shown.
    void startUp();

    // The Fonts command: the runic font maker is shown for the user.
    void rerunFonts();

    Form1* editor() const { return editor_; }

private:
    void openWindow(Command command);
    void runicDone(bool atStartUp);
    void hungarianDone();

    Form1* editor_ = nullptr;
};
