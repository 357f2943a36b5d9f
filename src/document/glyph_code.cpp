/*
 * Maps key text characters to a glyph code, a letter flag and the text they spell. mapGlyph holds
 * the rules, glyphCell keeps its results without the text in a table, and spellKeyText joins the
 * texts. Letters and other characters are numbered separately, so a code needs isLetter beside it:
 * 'a' and '!' both give 0. The Get functions also beep for an unmapped character.
 */
#include "document/glyph_code.h"

#include <array>
#include <utility>

namespace {

GlyphMapping letter(int code, const QString& text) {
    return {code, true, text, true};
}

GlyphMapping nonLetter(int code, int charCode) {
    return {code, false, QString(QChar(charCode)), true};
}

// The characters outside the ranges mapGlyph tests first: the blank, the long
// vowels, AK and the double letters, each with a glyph of its own.
bool mapSingle(int c, GlyphMapping& out) {
    struct Single {
        int charCode;
        int code;
        const char16_t* text;
    };
    // Codes 21 to 39 carry on from the 0 to 20 that mapGlyph computes for letters.
    static const Single singles[] = {
        {' ', 39, u" "},  {'q', 22, u"Ö"},  {'z', 21, u"Z"},  {'O', 24, u"Ó"},  {'E', 23, u"É"},
        {'w', 25, u"Ü"},  {'A', 29, u"Á"},  {'Q', 26, u"Ő"},  {'W', 27, u"Ű"},  {'U', 28, u"Ú"},
        {'K', 30, u"AK"}, {'C', 31, u"CS"}, {'G', 32, u"GY"}, {'I', 33, u"Í"},  {'L', 34, u"LY"},
        {'N', 35, u"NY"}, {'S', 36, u"SZ"}, {'T', 37, u"TY"}, {'Z', 38, u"ZS"},
    };
    for (const Single& s : singles) {
        if (s.charCode == c) {
            out = letter(s.code, QString::fromUtf16(s.text));
            return true;
        }
    }
    return false;
}

} // namespace

GlyphMapping mapGlyph(int c) {
    if (c >= 33 && c <= 64)
        return nonLetter(c - 33, c);
    // The offsets close the gaps between the ranges: 64 gives 31, 91 gives 32, 96 gives 37 and 123
    // gives 38.
    if (c >= 91 && c <= 96)
        return nonLetter(c - 59, c);
    if (c >= 123 && c <= 126)
        return nonLetter(c - 85, c);
    if (c >= 97 && c <= 112)
        return letter(c - 97, QString(QChar(c - 32)));
    // 'q' has its own row in singles, so the offset is one more: 'p' gives 15 and 'r' 16.
    if (c >= 114 && c <= 118)
        return letter(c - 98, QString(QChar(c - 32)));
    GlyphMapping single;
    if (mapSingle(c, single))
        return single;
    // Reached by 'x', 'y' and capitals without a row, among others; unlike a real blank, mapped is
    // false.
    return {BlankGlyph, true, QStringLiteral(" "), false};
}

GlyphCell glyphCell(int charCode) {
    static const std::array<GlyphCell, 256> table = [] {
        std::array<GlyphCell, 256> cells;
        for (int c = 0; c < 256; ++c) {
            const GlyphMapping m = mapGlyph(c);
            cells[c] = {m.code, m.isLetter, m.mapped};
        }
        return cells;
    }();
    return charCode >= 0 && charCode < 256 ? table[charCode] : GlyphCell{};
}

GlyphCell GetGlyphCell(int charCode, const Beep& beep) {
    const GlyphCell cell = glyphCell(charCode);
    if (!cell.mapped)
        sound(beep);
    return cell;
}

GlyphMapping GetGlyphCode(int charCode, const Beep& beep) {
    GlyphMapping m = mapGlyph(charCode);
    if (!m.mapped)
        sound(beep);
    return m;
}

int GetGlyphCode(int charCode, QString& letterText, const Beep& beep) {
    GlyphMapping m = GetGlyphCode(charCode, beep);
    letterText = std::move(m.letterText);
    return m.code;
}

QString spellKeyText(QByteArrayView keyText) {
    QString out;
    out.reserve(keyText.size() + keyText.size() / 4);
    // The cast keeps bytes above 127 from turning negative where char is signed.
    for (char ch : keyText)
        out += mapGlyph(static_cast<unsigned char>(ch)).letterText;
    return out;
}
