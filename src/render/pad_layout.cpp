#include "render/pad_layout.h"

#include "document/glyph_code.h"
#include "document/key_text_lines.h"

#include <algorithm>

PadLayout layOutOnPad(QByteArrayView keyText, int columns, bool leftToRight) {
    PadLayout layout;
    layout.columns = std::max(1, columns);
    KeyTextLines lines;
    lines.setWidth(layout.columns);
    lines.setText(keyText);
    // The empty line after a document's last line break holds only the caret
    // in the editor; a picture ends with the last written line.
    qsizetype rows = lines.lineCount();
    if (rows > 1 && lines.lineLength(rows - 1) == 0)
        --rows;
    layout.rows = std::max<qsizetype>(1, rows);
    for (qsizetype row = 0; row < lines.lineCount(); ++row) {
        const QByteArray text = lines.mid(lines.lineIndex(row), lines.lineLength(row));
        for (qsizetype i = 0; i < text.size() && i < layout.columns; ++i) {
            const GlyphMapping glyph = mapGlyph(static_cast<unsigned char>(text[i]));
            if (!glyph.mapped || (glyph.isLetter && glyph.code == BlankGlyph))
                continue;
            const int column = leftToRight ? int(i) : layout.columns - 1 - int(i);
            layout.cells.push_back({row, column, text[i]});
        }
    }
    return layout;
}
