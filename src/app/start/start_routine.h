#pragma once

// The program's start: sets the shared defaults, builds the glyph sheets through
// the two font makers and leaves the editor window shown.
void Main();
