#pragma once

struct StartOptions {
    bool splash = true; // play the start-up splash while the glyph sheets are built
};

// The program's start: shows the splash, sets the shared defaults, builds the
// glyph sheets through the two font makers and leaves the editor window shown.
void Main(const StartOptions& options = {});
