/*
 * Cuts key text into words in one forward pass, joining a word again where a row fold split it. An
 * unfolded word is handed out as a view into the caller's text; a folded one is gathered in a
 * buffer first.
 */
#include "spell/key_words.h"

#include "document/glyph_code.h"

#include <array>

bool isLetterKey(char key) {
    static const std::array<bool, 256> letters = [] {
        std::array<bool, 256> table{};
        for (int c = 0; c < 256; ++c) {
            const GlyphCell cell = glyphCell(c);
            table[size_t(c)] = c != ' ' && cell.mapped && cell.isLetter;
        }
        return table;
    }();
    // The cast keeps keys above 127 from becoming negative indexes where char is signed.
    return letters[uchar(key)];
}

namespace {

// The length of a row cut at the pad's edge: Open folds after rowWidth - 1
// characters, the translator closes a row at rowWidth - 1 or, with a last
// two-key piece, rowWidth.
bool isFoldLength(qsizetype lineLength, int rowWidth) {
    return lineLength == rowWidth - 1 || lineLength == rowWidth;
}

} // namespace

void forEachKeyWord(QByteArrayView text, const KeyWordScan& scan,
                    const std::function<void(const KeyWord&)>& visit) {
    const qsizetype n = text.size();
    QByteArray joined;
    // With a leadIn of 56, a run ending at offset 54 counts as 110 characters, which is no fold
    // length.
    qsizetype lineStart = -scan.leadIn; // where the current line began
    qsizetype i = 0;
    while (i < n) {
        if (!isLetterKey(text[i])) {
            if (text[i] == '\n')
                lineStart = i + 1;
            ++i;
            continue;
        }
        const qsizetype start = i;
        qsizetype pieceStart = i;
        joined.clear();
        bool folded = false;
        for (;;) {
            while (i < n && isLetterKey(text[i]))
                ++i;
            const bool crlf = i + 2 < n && text[i] == '\r' && text[i + 1] == '\n';
            if (!crlf || !isFoldLength(i - lineStart, scan.rowWidth) || !isLetterKey(text[i + 2]))
                break;
            joined.append(text.sliced(pieceStart, i - pieceStart));
            folded = true;
            i += 2;
            lineStart = i;
            pieceStart = i;
        }
        // With rowWidth 55, letters at 50 to 53, a CR LF and three more letters give start 50, end
        // 59 and seven keys.
        KeyWord word{scan.base + start, scan.base + i, text.sliced(start, i - start)};
        if (folded) {
            joined.append(text.sliced(pieceStart, i - pieceStart));
            word.keys = joined;
        }
        visit(word);
    }
}
