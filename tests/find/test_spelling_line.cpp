/*
 * Checks the line that spells key text out in letters, and the history of searched texts. Field
 * stands in for the find window: for one key it calls keyPressed with the text and caret before
 * the change, makes the change, then calls keyReleased with the state after it. The tests then
 * read the spelling, which ends in the marker ~, and the part of it highlighted for the caret's
 * place.
 */
#include "find/search_history.h"
#include "find/spelling_line.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

using Key = SpellingLine::Key;

// A key-text box as plain text and caret, with the spelling line told about each
// key as the window tells it.
struct Field {
    explicit Field(Beep beep = {}) : line(std::move(beep)) { line.renew(); }
    void type(char ch) {
        line.keyPressed(static_cast<unsigned char>(ch), text, caret, false);
        text.insert(caret++, ch);
        line.keyReleased(Key::Other, text, caret);
    }
    // The key is named at the release; the press passes 0 as its character. The caret stops at
    // both ends of the text, and a key without a case here, such as Enter, changes nothing.
    void press(Key key) {
        line.keyPressed(0, text, caret, false);
        switch (key) {
        case Key::Home:
            caret = 0;
            break;
        case Key::End:
            caret = text.size();
            break;
        case Key::Left:
            caret = std::max<qsizetype>(caret - 1, 0);
            break;
        case Key::Right:
            caret = std::min<qsizetype>(caret + 1, text.size());
            break;
        case Key::Backspace:
            if (caret > 0)
                text.remove(--caret, 1);
            break;
        default:
            break;
        }
        line.keyReleased(key, text, caret);
    }
    QString highlighted() const {
        return line.text().mid(line.highlightStart(), line.highlightLength());
    }
    SpellingLine line;
    QByteArray text;
    qsizetype caret = 0;
};

// One key can spell two letters: S gives SZ and N gives NY. The highlight covers the whole
// spelling of the key right of the caret, or the marker when the caret is at the end.
TEST(SpellingLine, TypingAtTheEndSpellsLetterByLetter) {
    Field f;
    EXPECT_EQ(f.line.text(), "~");
    const struct {
        char key;
        const char16_t* spelling;
    } steps[] = {
        {'a', u"A~"}, {'S', u"ASZ~"}, {'S', u"ASZSZ~"}, {'o', u"ASZSZO~"}, {'N', u"ASZSZONY~"}};
    for (const auto& s : steps) {
        f.type(s.key);
        EXPECT_EQ(f.line.text(), QString::fromUtf16(s.spelling));
        EXPECT_EQ(f.highlighted(), "~");
    }
    f.press(Key::Home);
    EXPECT_EQ(f.highlighted(), "A");
    f.press(Key::Right);
    EXPECT_EQ(f.highlighted(), "SZ");
    f.press(Key::End);
    EXPECT_EQ(f.highlighted(), "~");
}

TEST(SpellingLine, EditsInsideAndLongTextsRebuild) {
    Field f;
    for (char ch : QByteArray("ezegyhosszuszoveg"))
        f.type(ch);
    // Longer than the arrays' first capacity: every width is still right.
    EXPECT_EQ(f.line.spellEnd(f.text.size()), f.line.text().size() - 1);
    // The S goes in behind the e, so the keys begin e S z e g y and spell E, SZ, Z, E, G and a
    // blank. The caret then stands before the z, hence the highlight on Z.
    f.caret = 1;
    f.type('S'); // inside the text
    EXPECT_TRUE(f.line.editedInside());
    EXPECT_TRUE(f.line.text().startsWith("ESZZEG "));
    EXPECT_EQ(f.highlighted(), "Z");
    // Backspace down to nothing leaves the marker alone, highlighted.
    f.press(Key::End);
    // The caret is at the end here; at 0 Backspace would take nothing and the loop would not end.
    while (!f.text.isEmpty())
        f.press(Key::Backspace);
    EXPECT_EQ(f.line.text(), "~");
    EXPECT_EQ(f.highlighted(), "~");
}

TEST(SpellingLine, UnmappedKeysSpellAsABlankAndBeep) {
    testing_support::BeepCounter beeps;
    Field f(beeps.sink());
    f.type('x');
    f.type('a');
    EXPECT_EQ(f.line.text(), " A~");
    EXPECT_EQ(beeps.count(), 1);
}

TEST(SpellingLine, EnterAsksForTheOperation) {
    Field f;
    f.type('a');
    // press() drops the result of keyReleased, so both calls are made directly.
    f.line.keyPressed(0, f.text, f.caret, false);
    EXPECT_TRUE(f.line.keyReleased(Key::Enter, f.text, f.caret));
}

TEST(SearchHistory, NoDuplicatesAndNoEmptyText) {
    SearchHistory h;
    EXPECT_TRUE(h.add("aSSoN", "ASZSZONY~"));
    EXPECT_FALSE(h.add("aSSoN", "ASZSZONY~"));
    EXPECT_FALSE(h.add("", "~"));
    EXPECT_TRUE(h.add("asson", "ASSON~")); // the comparison is exact
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h.keyText(1), "asson");
    EXPECT_EQ(h.spelling(0), "ASZSZONY~");
}

} // namespace
