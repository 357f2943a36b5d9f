/*
 * Checks the table of key caps and the label that each key shows in each keyboard picture. Letter
 * keys are compared one by one with a table of expected letters and glyph codes, whole rows are
 * read back as text, and the editing picture is checked by key role. The last test looks at the
 * geometry alone: the caps must fit the drawing, stay apart and end in line.
 */
#include "keyboard/keyboard_keys.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace {

using P = KeyboardPicture;

const KeyCap* keyOf(char plain) {
    // Looks at character keys alone and gives null when no key has this plain character, so
    // callers must check before they use the result.
    for (const KeyCap& key : keyboardKeys())
        if (key.role == KeyRole::Character && key.plain == plain)
            return &key;
    return nullptr;
}

// What the letter keys show, as the keyboard design gives it: the Hungarian
// letter of a plain and of a Shift press, and the glyph code of each (-1: blank).
struct LetterKey {
    char key;
    // An empty text stands for a blank cap and goes together with code -1. A text may have two
    // letters, as TY on the shifted T key.
    const char16_t* plain;
    int plainCode;
    const char16_t* shifted;
    int shiftedCode;
};
const LetterKey letterKeys[] = {
    {'q', u"Ö", 22, u"Ő", 26},  {'w', u"Ü", 25, u"Ű", 27},  {'e', u"E", 4, u"É", 23},
    {'r', u"R", 16, u"", -1},   {'t', u"T", 18, u"TY", 37}, {'y', u"", -1, u"", -1},
    {'u', u"U", 19, u"Ú", 28},  {'i', u"I", 8, u"Í", 33},   {'o', u"O", 14, u"Ó", 24},
    {'p', u"P", 15, u"", -1},   {'a', u"A", 0, u"Á", 29},   {'s', u"S", 17, u"SZ", 36},
    {'d', u"D", 3, u"", -1},    {'f', u"F", 5, u"", -1},    {'g', u"G", 6, u"GY", 32},
    {'h', u"H", 7, u"", -1},    {'j', u"J", 9, u"", -1},    {'k', u"K", 10, u"AK", 30},
    {'l', u"L", 11, u"LY", 34}, {'z', u"Z", 21, u"ZS", 38}, {'x', u"", -1, u"", -1},
    {'c', u"C", 2, u"CS", 31},  {'v', u"V", 20, u"", -1},   {'b', u"B", 1, u"", -1},
    {'n', u"N", 13, u"NY", 35}, {'m', u"M", 12, u"", -1},
};

KeyLabel hungarian(const char16_t* text) {
    return {QString::fromUtf16(text), 0};
}
KeyLabel runic(int code) {
    // Glyph numbers in a label start at 1 because 0 means no glyph. Code 0, on the A key, becomes
    // 1, and -1 becomes an empty label.
    return code < 0 ? KeyLabel{} : KeyLabel{{}, code + 1};
}

TEST(KeyboardKeys, EveryLetterKeyCarriesItsLetterInEachPicture) {
    for (const LetterKey& k : letterKeys) {
        SCOPED_TRACE(std::string(1, k.key));
        const KeyCap* key = keyOf(k.key);
        ASSERT_NE(key, nullptr);
        // The shifted character is the capital of the same letter: 'q' - 'a' + 'A' is 'Q'.
        EXPECT_EQ(key->shifted, k.key - 'a' + 'A');
        EXPECT_EQ(keyLabel(*key, P::picHsingle), hungarian(k.plain));
        EXPECT_EQ(keyLabel(*key, P::picHdouble), hungarian(k.shifted));
        // The right-to-left pictures carry the same glyph numbers on the same keys as the
        // left-to-right ones, so both share one expected code.
        for (P plain : {P::Picture1, P::picRsingle})
            EXPECT_EQ(keyLabel(*key, plain), runic(k.plainCode));
        for (P shifted : {P::Picture2, P::picRdouble})
            EXPECT_EQ(keyLabel(*key, shifted), runic(k.shiftedCode));
        EXPECT_TRUE(keyLabel(*key, P::picEditNavigate).isBlank());
    }
}

// The character keys of one row of the main block, left to right, as their labels
// read in `picture` (a blank cap reads as a space).
QString rowText(double y, P picture) {
    QString text;
    // The text is built in table order, so the table has to list the keys of a row from left to
    // right.
    for (const KeyCap& key : keyboardKeys()) {
        // The exact comparison of doubles works because the rows lie at the whole numbers 0 to 3.
        if (key.role != KeyRole::Character || key.rect.y() != y)
            continue;
        const KeyLabel label = keyLabel(key, picture);
        // A rune becomes one star, whatever its number, and a two-letter label is written in full.
        // The shifted row from Q thus reads Ő, Ű, É, space for R, TY, space for Y, Ú, Í, Ó, space
        // for P, then the braces.
        text += label.glyphNumber      ? QStringLiteral("*")
                : label.text.isEmpty() ? QStringLiteral(" ")
                                       : label.text;
    }
    return text;
}

TEST(KeyboardKeys, RowsReadAsTheKeyboardIsPrinted) {
    const struct Case {
        P picture;
        const char16_t* rows[4];
    } cases[] = {
        {P::picHsingle, {u"`1234567890-=\\", u"ÖÜERT UIOP[]", u"ASDFGHJKL;'", u"Z CVBNM,./"}},
        {P::picHdouble,
         {u"~!@#$%^&*()_+|", u"ŐŰÉ TY ÚÍÓ {}", u"ÁSZ  GY  AKLY:\"", u"ZS CS  NY <>?"}},
        {P::Picture1, {u"`1234567890-=\\", u"***** ****[]", u"*********;'", u"* *****,./"}},
        {P::picRdouble, {u"~!@#$%^&*()_+|", u"*** * *** {}", u"**  *  **:\"", u"* *  * <>?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.picture));
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(rowText(row, c.picture), QString::fromUtf16(c.rows[row])) << "row " << row;
    }
}

TEST(KeyboardKeys, TheEditingPictureNamesOnlyTheEditingKeys) {
    // Collected by role and compared as a whole, so a key with a name too many fails the test just
    // as a missing one does.
    std::map<KeyRole, QString> named;
    for (const KeyCap& key : keyboardKeys()) {
        const KeyLabel label = keyLabel(key, P::picEditNavigate);
        if (key.role == KeyRole::Character || key.role == KeyRole::Tab ||
            key.role == KeyRole::Control || key.role == KeyRole::Alt)
            EXPECT_TRUE(label.isBlank());
        else
            named[key.role] = label.text;
        // The other pictures leave every key without a character blank.
        if (key.role != KeyRole::Character) {
            for (P picture : {P::picHsingle, P::picHdouble, P::Picture2, P::picRsingle})
                EXPECT_TRUE(keyLabel(key, picture).isBlank());
        }
    }
    const std::map<KeyRole, QString> expected = {
        {KeyRole::Backspace, "Bk"},
        {KeyRole::Enter, "Enter"},
        {KeyRole::CapsLock, "Caps"},
        {KeyRole::LeftShift, "Shift"},
        {KeyRole::RightShift, "Shift"},
        {KeyRole::Space, "Space-Bar"},
        {KeyRole::Insert, "Ins"},
        {KeyRole::Home, "Hm"},
        {KeyRole::PageUp, "Pup"},
        {KeyRole::Delete, "Del"},
        {KeyRole::End, "End"},
        {KeyRole::PageDown, "Pdn"},
        {KeyRole::Up, QString::fromUtf16(u"↑")},
        {KeyRole::Left, QString::fromUtf16(u"←")},
        {KeyRole::Down, QString::fromUtf16(u"↓")},
        {KeyRole::Right, QString::fromUtf16(u"→")},
    };
    EXPECT_EQ(named, expected);
}

TEST(KeyboardKeys, CapsLieInsideTheDrawingWithoutOverlapping) {
    const std::vector<KeyCap>& keys = keyboardKeys();
    const QRectF drawing(0, 0, KeyboardWidthUnits, KeyboardHeightUnits);
    // A key with a non-empty upper rectangle consists of two parts, and each is tested as a
    // rectangle of its own.
    std::vector<QRectF> parts;
    for (const KeyCap& key : keys) {
        parts.push_back(key.rect);
        if (!key.upper.isEmpty())
            parts.push_back(key.upper);
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(drawing.contains(parts[i])) << i;
        // Each pair is compared once. Keys may share an edge, since QRectF does not count touching
        // edges as an intersection.
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i].intersects(parts[j])) << i << " " << j;
    }
    // The five rows of the main block end at the same edge.
    std::map<double, double> rowEnd;
    // Parts that end before 16 make up the main block, and the ones further right are left out.
    // The upper part of a two-part key counts for the row where it lies.
    for (const QRectF& part : parts)
        if (part.right() < 16)
            rowEnd[part.y()] = std::max(rowEnd[part.y()], part.right());
    // The map is keyed by the top of each part, so a cap set slightly off its row would add a
    // sixth entry.
    ASSERT_EQ(rowEnd.size(), 5u);
    for (const auto& [y, end] : rowEnd)
        EXPECT_DOUBLE_EQ(end, rowEnd.begin()->second) << "row " << y;
}

} // namespace
