#pragma once

#include "app/beep.h"

#include <QString>

// The key-text alphabet: every key-text character selects one glyph cell.
// Letters (and the space and every unmapped character) use codes 0..39 of a
// letter sheet; digits and punctuation use codes 0..41 of a non-letter sheet.
// A sheet is 10 cells wide: the cell of code g is column g % 10, row g / 10.

constexpr int BlankGlyph = 39; // the empty letter cell

struct GlyphMapping {
    int code = BlankGlyph;
    bool isLetter = true; // drawn from a letter sheet
    QString letterText;   // Hungarian spelling, or the character itself
    bool mapped = true;   // false: not in the alphabet (drawn blank, beeps)
};

// Pure mapping of one character code (0..255; other values are unmapped).
GlyphMapping mapGlyph(int charCode);

// The part of a mapping that drawing needs, read from a table made once, so that a
// cell costs no string.
struct GlyphCell {
    int code = BlankGlyph;
    bool isLetter = true;
    bool mapped = false;
};
GlyphCell glyphCell(int charCode);

// The editor's mapping: the pure mapping, with one beep for an unmapped character.
// Its isLetter says which sheet the code is a cell of.
GlyphMapping GetGlyphCode(int charCode, const Beep& beep);
// The same, as a glyph code with the letter text given back.
int GetGlyphCode(int charCode, QString& letterText, const Beep& beep);
// The same cell and the same beep, without the letter text: for drawing.
GlyphCell GetGlyphCell(int charCode, const Beep& beep);

// The Hungarian spelling of a key text (the letter texts one after the other),
// without beeping for unmapped characters, which spell as a blank.
QString spellKeyText(QByteArrayView keyText);
