#pragma once

class FontChain;

struct StartOptions {
    bool splash = true; // play the start-up splash while the glyph sheets are built
};

// The program's start: shows the splash, builds the glyph sheets through the
// chain's two font makers from their start-up looks and leaves its editor shown.
void Main(FontChain& chain, const StartOptions& options = {});
