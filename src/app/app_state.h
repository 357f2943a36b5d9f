#pragma once

#include <QColor>

// The editor's shared settings and state: every window reads and changes these
// directly, and they live for the whole run. Nothing is stored between runs; each
// start begins from the defaults written here (and reset by Main).
//
// This is the one place in the program that holds state shared between windows.
// Names are those used throughout the code base, so a reader can follow a value
// from the window that writes it to every window that reads it.
struct AppState {
    // Glyph cells and runic strokes (set by Main, changed by the runic font maker).
    int FontSize = 274; // glyph cell edge in twips
    int FontWeight = 1; // runic stroke width in pixels, 1..10
    QColor RuForeColor = Qt::black;
    QColor RuBackColor = Qt::white;

    // Hungarian letters (set by Main, changed by the Hungarian font maker).
    int HuFontIndex = 0; // position in the sorted list of screen font families
    QColor HuForeColor = QColor(0, 0, 128);
    QColor HuBackColor = Qt::white;

    // Layout of a maximized editor window, in twips.
    int ToolbarHeight = 0;
    int StatusTop = 0;

    bool LeftToRight = true; // writing direction
};

// The single instance.
AppState& appState();

// Puts every setting back to its start-up default.
void resetAppState();
