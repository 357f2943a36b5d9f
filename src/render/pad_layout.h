#pragma once

#include <QByteArrayView>
#include <vector>

// A document laid out on the pad grid as the editor shows it: display lines of
// `columns` characters wrapped as the key-text box wraps them, character i of a
// line in column i left to right, or columns - 1 - i right to left.
struct PadCell {
    qsizetype row = 0;
    int column = 0;
    char key = ' '; // a key-text character with a glyph (never a blank)
};

struct PadLayout {
    int columns = 1;
    qsizetype rows = 1; // display lines, at least one
    std::vector<PadCell> cells;
};

PadLayout layOutOnPad(QByteArrayView keyText, int columns, bool leftToRight);
