#pragma once

class HelpViewer;

// The help calls every window uses. The help viewer is one window for the whole
// program, made on first use.
HelpViewer& helpViewer();

// Makes the viewer show the program's help (before any other call).
void ForceHelpFile();

// Hourglass, ForceHelpFile, then the command with its data.
void ShowHelp(int command, long long data);

// The keyword index first, then the context's topic as a popup.
void ShowHelpPopup(long long context);

// Help on using the viewer (no hourglass, no force-file call).
void ShowHelpOnHelp();

// Closes the viewer, as the program does on exit.
void QuitHelp();
