#pragma once

#include <memory>

class HelpViewer;

// The program's help: one viewer window for the whole program, made on first use
// and gone with this object. The shell's Program owns the one the program runs
// with and hands it to every window through their Services; a test makes its own.
class Help {
public:
    Help();
    ~Help();
    Help(const Help&) = delete;
    Help& operator=(const Help&) = delete;

    // The viewer, made by this call when it is the first.
    HelpViewer& viewer();

    // Makes the viewer show the program's help (before any other call).
    void ForceHelpFile();

    // Hourglass, ForceHelpFile, then the command with its data.
    void ShowHelp(int command, long long data);

    // The keyword index first, then the context's topic as a popup.
    void ShowHelpPopup(long long context);

    // Help on using the viewer (no hourglass, no force-file call).
    void ShowHelpOnHelp();

    // Closes the viewer, as the program does on exit; a viewer never opened is
    // left unmade.
    void QuitHelp();

private:
    std::unique_ptr<HelpViewer> viewer_;
};
