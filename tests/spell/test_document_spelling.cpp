#include "document/key_text_box.h"
#include "spell/document_spelling.h"
#include "spell/spell_checker.h"

#include <gtest/gtest.h>

namespace {

class DocumentSpelling : public ::testing::Test {
protected:
    void setText(const QByteArray& text, int width = 10) {
        box.setWrapWidth(width);
        box.setVisibleLines(3);
        box.setText(text);
    }
    SpellChecker checker{QStringLiteral(TALVERIN_TEST_DATA "/spell/fixtures/tiny.dic")};
    KeyTextBox box;
};

using Cells = std::vector<MisspeltCells>;

TEST_F(DocumentSpelling, MarksTheMisspelledWordsOfTheLinesAsked) {
    // Lines: "alma almma" / "kuta," / "asztal 12".
    setText("alma almma\r\nkuta,\r\nasztal 12");
    EXPECT_EQ(misspeltCells(box, checker, 0, 2), (Cells{{0, 5, 9}, {1, 0, 3}}));
    EXPECT_EQ(misspeltCells(box, checker, 1, 2), (Cells{{1, 0, 3}}));
    EXPECT_EQ(misspeltCells(box, checker, 2, 2), Cells{});
}

// A word longer than a row is cut by the wrap, and one cut by a fold runs on over
// the line break: either way one word, marked on both lines, also when only one
// of them is asked about.
TEST_F(DocumentSpelling, AWordAcrossLinesIsCheckedWhole) {
    setText("almaalmaalmaalma"); // wrapped: 10 + 6
    EXPECT_EQ(misspeltCells(box, checker, 1, 1), (Cells{{1, 0, 5}}));
    setText("xx asztal\r\nalma kuta"); // folded at 9: "asztalalma"
    EXPECT_EQ(misspeltCells(box, checker, 0, 0), (Cells{{0, 3, 8}}));
    EXPECT_EQ(misspeltCells(box, checker, 1, 1), (Cells{{1, 0, 3}, {1, 5, 8}}));
    setText("xx asztal\r\nalma kuta", 20); // the same text, no fold at 20
    EXPECT_EQ(misspeltCells(box, checker, 0, 1), (Cells{{1, 5, 8}}));
}

TEST_F(DocumentSpelling, TheWordAtAPositionAndTheNextMisspelling) {
    setText("alma almma\r\nasztal kuta", 20);
    const std::optional<FoundWord> word = wordAt(box, 7);
    ASSERT_TRUE(word);
    EXPECT_EQ(word->start, 5);
    EXPECT_EQ(word->end, 10);
    EXPECT_EQ(word->keys, "almma");
    EXPECT_FALSE(wordAt(box, 4)); // the blank
    EXPECT_FALSE(wordAt(box, 99));

    const std::optional<FoundWord> first = nextMisspelling(box, checker, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->start, 5);
    const std::optional<FoundWord> second = nextMisspelling(box, checker, first->end);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->start, 19);
    EXPECT_EQ(second->keys, "kuta");
    EXPECT_FALSE(nextMisspelling(box, checker, second->end));
}

// Next Misspelling reads the document a block of lines at a time: a word far down
// and one that straddles a block's edge are both found.
TEST_F(DocumentSpelling, NextMisspellingFarDown) {
    QByteArray text;
    for (int i = 0; i < 700; ++i)
        text += "alma\r\n";
    const qsizetype at = text.size();
    text += "almma";
    setText(text);
    const std::optional<FoundWord> found = nextMisspelling(box, checker, 3);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->start, at);
}

} // namespace
