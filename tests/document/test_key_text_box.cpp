/*
 * Drives KeyTextBox through its public calls: each test loads a text at a chosen wrap width and
 * view height, sends keys, selections and edits, then reads back lines, offsets and strings.
 * Offsets count the characters of the whole text with CR LF as two, so an expected caret is the
 * sum of the line lengths before it plus two for each break passed. The tests go from wrapping and
 * index queries through caret keys and scrolling to editing, undo and redo. Calls within a
 * sequence build on one another, so moving one changes what the later expectations mean.
 */
#include "document/key_text_box.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Key = KeyTextBox::Key;

// Goes through lineCount and getLine, so it sees what a view would draw. Converting to std::string
// lets expected lines be plain literals and failed comparisons print as text.
std::vector<std::string> displayLines(const KeyTextBox& box) {
    std::vector<std::string> lines;
    for (qsizetype n = 0; n < box.lineCount(); ++n)
        lines.push_back(box.getLine(n).toStdString());
    return lines;
}

// The text goes in last, so it is wrapped at the final width straight away. It is passed as a
// NUL-terminated string, so a QByteArray given here must hold no NUL byte. Setting up a used box
// again without naming visible puts it back to 25 lines.
void setUp(KeyTextBox& box, const char* text, int width, int visible = 25) {
    box.setWrapWidth(width);
    box.setVisibleLines(visible);
    box.setText(text);
}

// ---------------------------------------------------------------------------
// Wrapping

struct WrapCase {
    const char* name;
    int width;
    const char* text;
    // Expected lines in order, without the CR LF between paragraphs; blanks next to a cut stay in
    // the text.
    std::vector<std::string> lines;
};

// A line longer than W is cut at the largest length up to W that has a blank on either side of the
// cut, or at W if there is none. With W = 6, "ab cdefgh ij" has no blank beside the cuts at 6, 5
// or 4, so it is cut at 3, after "ab ". The next cut at 6 falls just before a blank and is taken,
// which leaves " ij".
TEST(KeyTextBoxWrap, FollowsTheOneRule) {
    const WrapCase cases[] = {
        {"empty text is one empty line", 5, "", {""}},
        {"a paragraph of exactly W", 5, "abcde", {"abcde"}},
        {"a word ending exactly at W is cut before the blank", 5, "abcde fgh", {"abcde", " fgh"}},
        {"a blank at W - 1 stays on the line", 5, "abcd efgh", {"abcd ", "efgh"}},
        {"the last boundary in reach wins", 6, "ab cdefgh ij", {"ab ", "cdefgh", " ij"}},
        {"a run longer than W is broken between characters",
         4,
         "abcdefghij",
         {"abcd", "efgh", "ij"}},
        {"a run after a word", 4, "ab cdefghi", {"ab ", "cdef", "ghi"}},
        {"several blanks", 4, "aa     bb", {"aa  ", "   ", "bb"}},
        {"blanks only", 3, "       ", {"   ", "   ", " "}},
        {"a leading blank before a long run", 4, " abcdefg", {" ", "abcd", "efg"}},
        {"width one", 1, "a b", {"a", " ", "b"}},
        {"empty paragraphs", 3, "a\r\n\r\nb", {"a", "", "b"}},
        {"a trailing CR LF gives an empty last line", 3, "abc\r\n", {"abc", ""}},
        {"only a line break", 3, "\r\n", {"", ""}},
        {"paragraphs wrap on their own", 3, "abcd\r\nef gh", {"abc", "d", "ef ", "gh"}},
        {"lone CR and LF are ordinary characters", 10, "a\rb\nc", {"a\rb\nc"}},
        {"a CR before the break belongs to the line", 10, "a\r\r\n\nb", {"a\r", "\nb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyTextBox box;
        setUp(box, c.text, c.width);
        EXPECT_EQ(displayLines(box), c.lines);
        // The lines and their indices tile the text exactly, breaks aside.
        const QByteArray text = box.text();
        for (qsizetype n = 0; n < box.lineCount(); ++n) {
            // Index and length must select the same characters that getLine returns, so the three
            // queries cannot drift apart.
            EXPECT_EQ(text.mid(box.lineIndex(n), box.lineLength(n)), box.getLine(n));
            const qsizetype end = box.lineIndex(n) + box.lineLength(n);
            const qsizetype next = n + 1 < box.lineCount() ? box.lineIndex(n + 1) : text.size();
            // A wrap leaves no gap before the next line, while a paragraph end leaves exactly the
            // two characters of the break. For the last line, next is the text size, so nothing
            // may be left over.
            EXPECT_TRUE(next == end || text.mid(end, next - end) == "\r\n") << "line " << n;
        }
    }
}

// The break sits at 9 and 10 and "xy" at 11 and 12, so the length is 13. Offsets outside the text
// are pulled to the nearest line, but line numbers outside the range are refused.
TEST(KeyTextBoxWrap, IndexQueriesAtBoundariesAndOutside) {
    KeyTextBox box;
    setUp(box, "abcd efgh\r\nxy", 5); // "abcd " | "efgh" | "xy"
    ASSERT_EQ(box.lineCount(), 3);
    EXPECT_EQ(box.lineFromChar(4), 0);
    EXPECT_EQ(box.lineFromChar(5), 1); // the wrap boundary belongs to the later line
    EXPECT_EQ(box.lineFromChar(9), 1); // the CR
    EXPECT_EQ(box.lineFromChar(11), 2);
    // The position after the last character is a valid caret place and belongs to the last line.
    EXPECT_EQ(box.lineFromChar(box.length()), 2);
    EXPECT_EQ(box.lineFromChar(-3), 0);
    EXPECT_EQ(box.lineFromChar(1000), 2);
    EXPECT_EQ(box.lineIndex(2), 11);
    EXPECT_EQ(box.lineLength(1), 4);
    // An empty line also has length 0 and text "", so only the -1 from lineIndex tells a missing
    // line from an empty one.
    EXPECT_EQ(box.lineIndex(3), -1);
    EXPECT_EQ(box.lineIndex(-1), -1);
    EXPECT_EQ(box.lineLength(3), 0);
    EXPECT_EQ(box.getLine(3), "");
    EXPECT_EQ(box.getLine(-1), "");
}

TEST(KeyTextBoxWrap, WidthChangeRewrapsAndKeepsTheCaretInView) {
    KeyTextBox box;
    setUp(box, "aaa bbb ccc ddd", 20, 1);
    box.pressKey(Key::CtrlEnd);
    box.setWrapWidth(4);
    EXPECT_EQ(displayLines(box), (std::vector<std::string>{"aaa ", "bbb ", "ccc ", "ddd"}));
    EXPECT_EQ(box.firstVisibleLine(), 3);
    box.setWrapWidth(0); // no narrower than one character
    EXPECT_EQ(box.wrapWidth(), 1);
    EXPECT_EQ(box.lineCount(), 15);
}

// Line numbers here go past the range of a signed 16-bit integer, so a narrow counter anywhere
// would show. Each paragraph before the last takes three characters, a digit and its break, which
// puts line n at offset 3 * n.
TEST(KeyTextBoxWrap, MoreThan32767DisplayLines) {
    constexpr qsizetype Lines = 32768;
    QByteArray text;
    for (qsizetype n = 0; n < Lines - 1; ++n)
        text += QByteArray::number(n % 10) + "\r\n";
    text += "end";
    KeyTextBox box;
    setUp(box, text, 10, 20);
    ASSERT_EQ(box.lineCount(), Lines);
    EXPECT_EQ(box.lineIndex(Lines - 1), 3 * (Lines - 1));
    EXPECT_EQ(box.getLine(Lines - 1), "end");
    EXPECT_EQ(box.getLine(32767 - 1), "6");
    EXPECT_EQ(box.lineFromChar(box.length()), Lines - 1);
    box.pressKey(Key::CtrlEnd);
    // With 20 lines visible and the caret on line Lines - 1, the least scroll puts it at the
    // bottom: Lines - 1 - 20 + 1. Enter adds a line below, so the view moves by one more.
    EXPECT_EQ(box.firstVisibleLine(), Lines - 20);
    box.pressKey(Key::Enter);
    EXPECT_EQ(box.lineCount(), Lines + 1);
    EXPECT_EQ(box.firstVisibleLine(), Lines - 19);

    // The same count reached by wrapping alone, in one paragraph.
    box.setWrapWidth(2);
    box.setText(QByteArray(2 * Lines, 'x'));
    EXPECT_EQ(box.lineCount(), Lines);
    EXPECT_EQ(box.lineFromChar(2 * Lines - 1), Lines - 1);
    box.lineScroll(40000);
    EXPECT_EQ(box.firstVisibleLine(), Lines - 1);
}

// ---------------------------------------------------------------------------
// Caret keys

TEST(KeyTextBoxKeys, RefusedAtTheEndsOfTheText) {
    KeyTextBox box;
    setUp(box, "", 5);
    for (Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Home, Key::End, Key::PageUp,
                    Key::PageDown, Key::CtrlHome, Key::CtrlEnd, Key::Backspace, Key::Delete}) {
        box.pressKey(key);
        EXPECT_EQ(box.caret(), 0);
    }
    // Backspace and Delete with nothing to remove must not leave an empty undo step.
    EXPECT_FALSE(box.canUndo());

    setUp(box, "ab\r\ncd", 5);
    box.pressKey(Key::Left);
    box.pressKey(Key::Up);
    box.pressKey(Key::Backspace);
    EXPECT_EQ(box.caret(), 0);
    box.pressKey(Key::CtrlEnd);
    EXPECT_EQ(box.caret(), 6);
    box.pressKey(Key::Right);
    box.pressKey(Key::Down);
    box.pressKey(Key::Delete);
    EXPECT_EQ(box.caret(), 6);
    EXPECT_EQ(box.text(), "ab\r\ncd");
    EXPECT_FALSE(box.canUndo());
}

// The break occupies offsets 2 and 3, so the caret steps between 2 and 4, and one Delete or
// Backspace removes both characters.
TEST(KeyTextBoxKeys, LineBreakIsOneStepAndOneDeletion) {
    KeyTextBox box;
    setUp(box, "ab\r\ncd", 5);
    box.select(2, 0);
    box.pressKey(Key::Right);
    EXPECT_EQ(box.caret(), 4);
    box.pressKey(Key::Left);
    EXPECT_EQ(box.caret(), 2);
    box.pressKey(Key::Delete);
    EXPECT_EQ(box.text(), "abcd");
    box.setText("ab\r\ncd");
    box.select(4, 0);
    box.pressKey(Key::Backspace);
    EXPECT_EQ(box.text(), "abcd");
    EXPECT_EQ(box.caret(), 2);
    // A position inside a CR LF is never taken.
    box.setText("ab\r\ncd");
    box.select(3, 0);
    EXPECT_EQ(box.caret(), 2);
}

// The column is taken afresh from the caret at each move, not remembered. Column 4 is cut to 2 on
// the short line, and the caret then stays in column 2 on the way down and back up.
TEST(KeyTextBoxKeys, UpDownKeepTheColumnWhereTheLineAllows) {
    KeyTextBox box;
    setUp(box, "abcdef\r\nab\r\nabcdef", 10);
    box.select(4, 0);
    box.pressKey(Key::Down);
    EXPECT_EQ(box.caret(), 8 + 2); // end of "ab"
    box.pressKey(Key::Down);
    EXPECT_EQ(box.caret(), 12 + 2);
    box.pressKey(Key::Up);
    box.pressKey(Key::Up);
    EXPECT_EQ(box.caret(), 2);
}

// On a wrapped row the offset after the last character is already the start of the next row, so
// End and vertical moves stop one short of it. A row that ends its paragraph has no such clash and
// lets the caret stand after its last character.
TEST(KeyTextBoxKeys, WrappedLinesKeepTheCaretOnTheirOwnRow) {
    KeyTextBox box;
    setUp(box, "abcd efgh ijkl", 5); // "abcd " | "efgh " | "ijkl"
    box.pressKey(Key::End);
    EXPECT_EQ(box.caret(), 4); // before the blank: index 5 would be the next row
    EXPECT_EQ(box.lineFromChar(box.caret()), 0);
    box.pressKey(Key::End);
    EXPECT_EQ(box.caret(), 4);
    box.pressKey(Key::Right);
    box.pressKey(Key::Right);
    EXPECT_EQ(box.lineFromChar(box.caret()), 1);
    box.pressKey(Key::Home);
    EXPECT_EQ(box.caret(), 5);
    box.pressKey(Key::Down);
    box.pressKey(Key::End);
    EXPECT_EQ(box.caret(), 14); // the last row of a paragraph ends after its last character
    // Row 1 holds offsets 5 to 9, so column 4 is its last place, 9. The four-character last row
    // still accepts column 4, which is the end of the text, 14.
    box.select(4, 0);           // column 4 of a five-character wrapped row
    box.pressKey(Key::Down);
    EXPECT_EQ(box.caret(), 9);
    box.pressKey(Key::Down);
    EXPECT_EQ(box.caret(), 14);
}

// Left and Right drop a selection by going to its start or end, without a further step, whichever
// end the caret was on. Home instead goes to the start of the line.
TEST(KeyTextBoxKeys, CaretKeysClearTheSelection) {
    KeyTextBox box;
    setUp(box, "abcdef", 10);
    box.select(1, 3);
    box.pressKey(Key::Left);
    EXPECT_EQ(box.selStart(), 1);
    EXPECT_EQ(box.selLength(), 0);
    // A negative length puts the caret before the anchor: anchor 4, caret 1. selStart and
    // selLength still describe the range from its lower end.
    box.select(4, -3);
    EXPECT_EQ(box.selStart(), 1);
    EXPECT_EQ(box.selLength(), 3);
    EXPECT_EQ(box.caret(), 1);
    EXPECT_EQ(box.selectedText(), "bcd");
    box.pressKey(Key::Right);
    EXPECT_EQ(box.caret(), 4);
    EXPECT_EQ(box.selLength(), 0);
    box.select(1, 3);
    box.pressKey(Key::Home);
    EXPECT_EQ(box.caret(), 0);
    EXPECT_EQ(box.selLength(), 0);
}

TEST(KeyTextBoxKeys, ShiftedKeysMoveTheCaretAndKeepTheAnchor) {
    KeyTextBox box;
    setUp(box, "abc\r\ndefg\r\nhi", 10);
    box.select(1, 0);
    box.pressKey(Key::Right, true);
    box.pressKey(Key::Right, true);
    EXPECT_EQ(box.selStart(), 1);
    EXPECT_EQ(box.selectedText(), "bc");
    box.pressKey(Key::Right, true); // the line break is one step
    EXPECT_EQ(box.selectedText(), "bc\r\n");
    box.pressKey(Key::Down, true);
    EXPECT_EQ(box.caret(), 11);
    box.pressKey(Key::Left, true);
    // Left goes from 11 back over the break to 9, which is column 4 of "defg". Up then cuts that
    // to 3, the end of "abc".
    box.pressKey(Key::Up, true);
    EXPECT_EQ(box.caret(), 3);
    box.pressKey(Key::Home, true); // back over the anchor: the selection turns round
    EXPECT_EQ(box.caret(), 0);
    EXPECT_EQ(box.selectedText(), "a");
    box.pressKey(Key::End, true);
    EXPECT_EQ(box.selectedText(), "bc");
    box.pressKey(Key::CtrlEnd, true);
    EXPECT_EQ(box.selectedText(), "bc\r\ndefg\r\nhi");
    box.pressKey(Key::CtrlHome, true);
    EXPECT_EQ(box.selectedText(), "a");
    box.pressKey(Key::Right); // a plain key ends the selection at its end
    EXPECT_EQ(box.caret(), 1);
    EXPECT_EQ(box.selLength(), 0);
}

// To the right the stops are word starts and the end of a line: from 8 the caret crosses the break
// and the blanks after it to 12. To the left the start of an indented line is a stop as well, so
// 12 is followed by 10 and then by 8. At either end of the text the caret stays put.
TEST(KeyTextBoxKeys, WordMovesStopAtWordStartsAndLineEnds) {
    KeyTextBox box;
    setUp(box, "ab  cd e\r\n  fg", 20);
    const std::vector<qsizetype> rightStops = {4, 7, 8, 12, 14, 14};
    for (qsizetype stop : rightStops) {
        box.pressKey(Key::WordRight);
        EXPECT_EQ(box.caret(), stop);
    }
    const std::vector<qsizetype> leftStops = {12, 10, 8, 7, 4, 0, 0};
    for (qsizetype stop : leftStops) {
        box.pressKey(Key::WordLeft);
        EXPECT_EQ(box.caret(), stop);
    }
    box.pressKey(Key::WordRight, true);
    box.pressKey(Key::WordRight, true);
    EXPECT_EQ(box.selectedText(), "ab  cd ");
}

TEST(KeyTextBoxKeys, PagesMoveCaretAndViewByVisibleLines) {
    QByteArray text;
    for (int n = 0; n < 100; ++n)
        text += "line" + QByteArray::number(n) + "\r\n";
    text += "last";
    KeyTextBox box;
    setUp(box, text, 20, 10);
    box.select(2, 0);
    box.pressKey(Key::PageDown);
    EXPECT_EQ(box.firstVisibleLine(), 10);
    EXPECT_EQ(box.lineFromChar(box.caret()), 10);
    EXPECT_EQ(box.caret() - box.lineIndex(10), 2);
    for (int n = 0; n < 12; ++n)
        box.pressKey(Key::PageDown);
    EXPECT_EQ(box.lineFromChar(box.caret()), 100);
    EXPECT_EQ(box.caret(), box.lineIndex(100) + 2);
    EXPECT_EQ(box.firstVisibleLine(), 100);
    box.pressKey(Key::PageUp);
    EXPECT_EQ(box.firstVisibleLine(), 90);
    EXPECT_EQ(box.lineFromChar(box.caret()), 90);
    box.pressKey(Key::CtrlHome);
    EXPECT_EQ(box.firstVisibleLine(), 0);
    box.pressKey(Key::PageUp);
    EXPECT_EQ(box.caret(), 0);
    box.pressKey(Key::CtrlEnd);
    EXPECT_EQ(box.firstVisibleLine(), 91);
}

TEST(KeyTextBoxKeys, EditsAndMovesScrollTheLeast) {
    KeyTextBox box;
    setUp(box, "", 10, 3);
    for (int n = 0; n < 5; ++n)
        box.pressKey(Key::Enter);
    EXPECT_EQ(box.lineCount(), 6);
    EXPECT_EQ(box.firstVisibleLine(), 3);
    box.pressKey(Key::Up);
    box.pressKey(Key::Up);
    EXPECT_EQ(box.firstVisibleLine(), 3);
    box.pressKey(Key::Up);
    EXPECT_EQ(box.firstVisibleLine(), 2);
    box.lineScroll(-10);
    EXPECT_EQ(box.firstVisibleLine(), 0);
    box.lineScroll(100);
    EXPECT_EQ(box.firstVisibleLine(), 5); // the view may show only the last line
    // lineScroll leaves the caret where it was, so the next edit brings the view back to it.
    box.typeChar('x');                    // caret on line 2
    EXPECT_EQ(box.firstVisibleLine(), 2);
    // Deleting lines pulls the view back onto the text.
    box.pressKey(Key::CtrlEnd);
    box.select(0, box.length());
    box.replaceSelection("one");
    EXPECT_EQ(box.firstVisibleLine(), 0);
}

// ---------------------------------------------------------------------------
// Editing and undo

TEST(KeyTextBoxEdit, TypingReplacesTheSelection) {
    KeyTextBox box;
    setUp(box, "hello world", 20);
    box.select(6, 5);
    box.typeChar('W');
    EXPECT_EQ(box.text(), "hello W");
    EXPECT_EQ(box.caret(), 7);
    // Enter replaces a selection just as a typed character does; the caret ends after both
    // characters of the new break.
    box.select(0, 5);
    box.pressKey(Key::Enter);
    EXPECT_EQ(box.text(), "\r\n W");
    EXPECT_EQ(box.caret(), 2);
    box.select(2, 2);
    box.pressKey(Key::Backspace);
    EXPECT_EQ(box.text(), "\r\n");
}

// Four steps are recorded: "cde", "XY", "12" and "Z". The history below lists the text after
// undoing each one, newest first.
TEST(KeyTextBoxEdit, TypedRunUndoesAsOneStep) {
    KeyTextBox box;
    setUp(box, "ab", 20);
    EXPECT_FALSE(box.canUndo());
    box.pressKey(Key::CtrlEnd);
    for (char ch : std::string("cde"))
        box.typeChar(ch);
    box.pressKey(Key::Left); // a move ends the run
    box.typeChar('X');
    box.typeChar('Y');
    box.replaceSelection("12"); // its own step
    box.typeChar('Z');
    EXPECT_EQ(box.text(), "abcdXY12Ze");
    const char* history[] = {"abcdXY12e", "abcdXYe", "abcde", "ab"};
    for (const char* before : history) {
        ASSERT_TRUE(box.canUndo());
        box.undo();
        EXPECT_EQ(box.text(), before);
    }
    EXPECT_FALSE(box.canUndo());
    // Undo puts back the caret from before the typed run, which CtrlEnd had set to 2.
    EXPECT_EQ(box.caret(), 2);
    box.undo(); // nothing left: no change
    EXPECT_EQ(box.text(), "ab");
}

TEST(KeyTextBoxEdit, UndoGivesBackTheSelectionAndDeletedBreaks) {
    KeyTextBox box;
    setUp(box, "one\r\ntwo", 20, 1);
    box.select(2, 4); // "e\r\nt"
    box.pressKey(Key::Delete);
    EXPECT_EQ(box.text(), "onwo");
    box.pressKey(Key::CtrlEnd);
    box.pressKey(Key::Backspace);
    box.undo();
    box.undo();
    EXPECT_EQ(box.text(), "one\r\ntwo");
    EXPECT_EQ(box.selStart(), 2);
    EXPECT_EQ(box.selLength(), 4);
    EXPECT_EQ(box.firstVisibleLine(), 1); // the caret's line is in view again
    box.setText("new");
    EXPECT_FALSE(box.canUndo());
    box.typeChar('x');
    box.clearUndo();
    EXPECT_FALSE(box.canUndo());
}

// Two steps are made, the typed "cd" and the replacement of "a" by "X", then both are undone so
// that redo has to replay them in their original order.
TEST(KeyTextBoxEdit, RedoTakesBackUndoneStepsUntilTheNextEdit) {
    KeyTextBox box;
    setUp(box, "ab", 20);
    box.pressKey(Key::CtrlEnd);
    box.typeChar('c');
    box.typeChar('d');
    box.select(0, 1);
    box.replaceSelection("X");
    box.undo();
    box.undo();
    EXPECT_EQ(box.text(), "ab");
    EXPECT_FALSE(box.canUndo());
    box.select(1, 0); // moving the caret keeps the redo steps
    // Read after the undos, so the later comparison shows that the redo itself changes the
    // revision.
    const quint64 before = box.revision();
    ASSERT_TRUE(box.canRedo());
    box.redo();
    EXPECT_EQ(box.text(), "abcd");
    EXPECT_EQ(box.caret(), 4); // after the redone text
    EXPECT_NE(box.revision(), before);
    box.redo();
    EXPECT_EQ(box.text(), "Xbcd");
    EXPECT_FALSE(box.canRedo());
    box.redo(); // nothing left: no change
    EXPECT_EQ(box.text(), "Xbcd");
    box.undo(); // a redone step undoes again, with the selection it replaced
    EXPECT_EQ(box.text(), "abcd");
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(box.selLength(), 1);
    box.typeChar('y'); // typing after an undo clears what there was to redo
    EXPECT_FALSE(box.canRedo());
    box.undo();
    ASSERT_TRUE(box.canRedo());
    box.setText("new");
    EXPECT_FALSE(box.canRedo());
}

// Whole-document replacements (select all, paste) each keep the replaced text: the
// history is capped by its bytes, oldest steps first, and the newest undo still works.
TEST(KeyTextBoxEdit, UndoHistoryIsCappedByBytes) {
    constexpr qsizetype size = 4 * 1024 * 1024;
    KeyTextBox box;
    box.setText(QByteArray(size, 'a'));
    constexpr int rounds = 40; // 160 MB of replaced text without the cap
    for (int round = 0; round < rounds; ++round) {
        box.select(0, box.length());
        // Consecutive rounds use different letters, from 'b' to 'u' and round again, so an undo to
        // the wrong round shows in the text.
        box.replaceSelection(QByteArray(size, char('b' + round % 20)));
    }
    // The budget holds 64 MB beyond the document: sixteen replaced texts, and one
    // more for the document's own length.
    const qsizetype kept = (KeyTextBox::UndoByteBudget + size) / size;
    EXPECT_EQ(box.undoSteps(), kept);
    // The last round, 39, wrote 'u'. One undo must show the text of round 38, which is 'b' + 18 =
    // 't'.
    const char last = char('b' + (rounds - 2) % 20);
    box.undo();
    EXPECT_EQ(box.text(), QByteArray(size, last));

    // A single step larger than the budget is still kept.
    box.setText("x");
    box.select(0, 1);
    // Two characters over, because the document's own length counts towards the allowance: once
    // "z" is in, the limit is the budget plus one. The older step is dropped and the oversized
    // newest one stays.
    box.replaceSelection(QByteArray(KeyTextBox::UndoByteBudget + 2, 'y'));
    box.select(0, box.length());
    box.replaceSelection("z");
    ASSERT_EQ(box.undoSteps(), 1);
    box.undo();
    EXPECT_EQ(box.length(), KeyTextBox::UndoByteBudget + 2);
}

} // namespace
