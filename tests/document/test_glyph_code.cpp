/*
 * Checks how key characters become glyph codes and spelled letters. A second, plainly written
 * table of the alphabet gives the expected result for each byte, and the overloads with and
 * without a beep sink are held against it, so that the text, the pads and the drawing agree. Whole
 * key texts are then spelled out.
 */
#include "document/glyph_code.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// The code alone does not name a glyph: a and ! both have code 0, and isLetter tells them apart.
struct Expected {
    int code;
    const char16_t* text; // nullptr: the character itself
    bool isLetter;
    bool beeps;
};

// The whole alphabet, built independently of the mapping's own order of tests.
Expected expectedFor(int c) {
    // A key's position is its code and picks the text at the same index, so the two arrays must
    // stay in step: q stands at 22 and gives Ö.
    static const char keys[] = "abcdefghijklmnoprstuvzqEOwQWUAKCGILNSTZ ";
    static const char16_t* texts[] = {
        u"A", u"B", u"C",  u"D",  u"E",  u"F", u"G",  u"H",  u"I",  u"J",  u"K",  u"L", u"M", u"N",
        u"O", u"P", u"R",  u"S",  u"T",  u"U", u"V",  u"Z",  u"Ö",  u"É",  u"Ó",  u"Ü", u"Ő", u"Ű",
        u"Ú", u"Á", u"AK", u"CS", u"GY", u"Í", u"LY", u"NY", u"SZ", u"TY", u"ZS", u" "};
    // The bound stops short of the string's closing zero, which would otherwise match byte 0; that
    // byte has to reach the unmapped case at the end.
    for (int code = 0; code < 40; ++code) {
        if (keys[code] == c)
            return {code, texts[code], true, false};
    }
    static const char nonLetters[] = "!\"#$%&'()*+,-./0123456789:;<=>?@[\\]^_`{|}~";
    for (int code = 0; code < 42; ++code) {
        if (nonLetters[code] == c)
            return {code, nullptr, false, false};
    }
    // An unmapped byte looks just like a space, code 39 and a blank; only the beep differs.
    return {39, u" ", true, true};
}

TEST(GlyphCode, EveryByteValueMapsAsTheAlphabetSays) {
    testing_support::BeepCounter beeps;
    for (int c = 0; c < 256; ++c) {
        SCOPED_TRACE(c);
        const Expected want = expectedFor(c);
        // The counter is cleared once per byte and then adds up over the three calls, hence 1, 2
        // and 3 below for an unmapped byte.
        beeps.reset();
        QString text;
        const int code = GetGlyphCode(c, text, beeps.sink());
        EXPECT_EQ(code, want.code);
        EXPECT_EQ(text, want.text ? QString::fromUtf16(want.text) : QString(QChar(c)));
        EXPECT_EQ(beeps.count(), want.beeps ? 1 : 0);
        // The mapping the pads draw from says the same, and beeps the same.
        const GlyphMapping glyph = GetGlyphCode(c, beeps.sink());
        EXPECT_EQ(glyph.code, code);
        EXPECT_EQ(glyph.isLetter, want.isLetter);
        EXPECT_EQ(glyph.letterText, text);
        EXPECT_EQ(beeps.count(), want.beeps ? 2 : 0);
        // The drawing's table, too.
        const GlyphCell cell = GetGlyphCell(c, beeps.sink());
        EXPECT_EQ(cell.code, code);
        EXPECT_EQ(cell.isLetter, want.isLetter);
        EXPECT_EQ(cell.mapped, !want.beeps);
        EXPECT_EQ(beeps.count(), want.beeps ? 3 : 0);
    }
    // -1 and 256 lie just outside the byte range on either side. These calls have no beep sink, so
    // the mapped flag is the only sign that the blank stands for something unknown.
    for (int c : {-1, 256, 0x10C80}) {
        SCOPED_TRACE(c);
        const GlyphCell cell = glyphCell(c);
        EXPECT_EQ(cell.code, BlankGlyph);
        EXPECT_TRUE(cell.isLetter);
        EXPECT_FALSE(cell.mapped);
        EXPECT_FALSE(mapGlyph(c).mapped);
    }
}

TEST(GlyphCode, NamedCases) {
    struct Case {
        char key;
        int code;
        const char16_t* text;
    };
    // Codes do not follow the Latin order: p is 15 and r is 16, while q is 22. x and B are not
    // keys of the alphabet and come out blank.
    const Case cases[] = {{'a', 0, u"A"},  {'p', 15, u"P"},  {'q', 22, u"Ö"}, {'r', 16, u"R"},
                          {'w', 25, u"Ü"}, {'K', 30, u"AK"}, {'Q', 26, u"Ő"}, {'W', 27, u"Ű"},
                          {'!', 0, u"!"},  {'@', 31, u"@"},  {'[', 32, u"["}, {'`', 37, u"`"},
                          {'{', 38, u"{"}, {'~', 41, u"~"},  {'x', 39, u" "}, {'B', 39, u" "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const GlyphMapping m = mapGlyph(c.key);
        EXPECT_EQ(m.code, c.code);
        EXPECT_EQ(m.letterText, QString::fromUtf16(c.text));
    }
}

TEST(GlyphCode, SpellingOfKeyText) {
    testing_support::BeepCounter beeps;
    // One key may spell two letters: S gives SZ and K gives AK, while digits, commas and points
    // pass unchanged.
    EXPECT_EQ(spellKeyText("SeretlK QrQk"), QStringLiteral("SZERETLAK ŐRŐK"));
    EXPECT_EQ(spellKeyText("CaLad, 1848."), QStringLiteral("CSALYAD, 1848."));
    EXPECT_EQ(beeps.count(), 0);
}

} // namespace
