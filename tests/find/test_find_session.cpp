#include "document/key_text_box.h"
#include "find/find_session.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A box of 10 columns holding the text, the caret at `caret` as the editor left it
// when the window opened.
struct Session {
    explicit Session(const QByteArray& text, qsizetype caret = 0) {
        box.setWrapWidth(10);
        box.setVisibleLines(3);
        box.setText(text);
        box.select(caret, 0);
        session.activate(box);
    }
    KeyTextBox box;
    FindSession session;
};

TEST(FindSession, FindNextFollowsTheCaseRuleAndAdvances) {
    Session s("xsx Sx\r\nsz", 2);
    EXPECT_EQ(s.session.SearchStart, 3);
    SearchReport r = s.session.findNext(s.box, "s");
    ASSERT_TRUE(r.found);
    EXPECT_EQ(s.session.FoundAt, 5); // the S, not the s before the caret
    EXPECT_EQ(s.box.selStart(), 4);
    EXPECT_EQ(s.box.selLength(), 1);
    EXPECT_EQ(r.status, "Text Found at Line: 1");
    EXPECT_EQ(r.commands.findNext, true);
    EXPECT_EQ(s.session.SearchStart, 6);

    r = s.session.findNext(s.box, "s");
    EXPECT_EQ(r.status, "Text Found at Line: 2");
    EXPECT_EQ(s.session.FoundAt, 9);

    // Nothing further: the selection stays on the last match for Cancel.
    r = s.session.findNext(s.box, "s");
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.status, "Text Not Found");
    EXPECT_EQ(r.commands.findNext, false);
    EXPECT_EQ(r.commands.replaceNext, true);
    EXPECT_EQ(s.session.FoundAt, 0);
    EXPECT_EQ(*s.session.ResultStart, 8);
}

TEST(FindSession, LinesAreDisplayLines) {
    // The first paragraph wraps at 10 columns: the match is on display line 3.
    Session s("aaaa bbbb cccc dddd eeee ffff\r\nx");
    EXPECT_EQ(s.session.findNext(s.box, "eee").status, "Text Found at Line: 3");
    EXPECT_EQ(s.session.findNext(s.box, "X").status, "Text Found at Line: 4");
}

TEST(FindSession, PreviousAfterNextFindsTheSameMatch) {
    const struct {
        const char* text;
        const char* find;
        qsizetype next, previous;
    } cases[] = {
        {"ab ab ab", "ab", 1, 1},
        {"xx ab ab", "AB", 4, 4},
        {"abab", "ab", 1, 3}, // another match begins right after the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Session s(c.text);
        ASSERT_TRUE(s.session.findNext(s.box, c.find).found);
        EXPECT_EQ(s.session.FoundAt, c.next);
        const SearchReport r = s.session.findPrevious(s.box, c.find);
        ASSERT_TRUE(r.found);
        EXPECT_EQ(s.session.FoundAt, c.previous);
        EXPECT_EQ(r.commands.findPrevious, c.previous >= 2);
    }
}

TEST(FindSession, MatchAtTheEndSwitchesFindNextOff) {
    Session s("one two");
    const SearchReport r = s.session.findNext(s.box, "two");
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.commands.findNext, false);
    EXPECT_EQ(r.commands.replaceNext, true);
    EXPECT_EQ(s.session.SearchStart, 1); // stays

    // A match at the start: Find Previous switches itself off.
    Session t("two one", 7);
    const SearchReport p = t.session.findPrevious(t.box, "two");
    EXPECT_TRUE(p.found);
    EXPECT_EQ(p.commands.findPrevious, false);
    EXPECT_EQ(t.session.SearchStart, 8);
}

TEST(FindSession, EmptyFindTextSearchesNothing) {
    Session s("abc");
    EXPECT_TRUE(s.session.findNext(s.box, "").emptyFindText);
    EXPECT_TRUE(s.session.findPrevious(s.box, "").emptyFindText);
    EXPECT_EQ(s.session.allCount(s.box, "").count, 0);
    EXPECT_EQ(s.session.replaceAll(s.box, "", "x").count, 0);
    EXPECT_EQ(s.box.text(), "abc");
}

TEST(FindSession, ReplaceOnceTakesTwoClicksAndReplacesOnce) {
    Session s("x a a");
    ASSERT_TRUE(s.session.findNext(s.box, "a").found);
    EXPECT_EQ(s.session.pressOnce(s.box, "a", "ab").step, OnceReport::Step::AskForReplacement);
    EXPECT_EQ(s.box.text(), "x a a");
    OnceReport r = s.session.pressOnce(s.box, "a", "ab");
    EXPECT_EQ(r.step, OnceReport::Step::Replaced);
    EXPECT_EQ(r.status, "Replace-Once at Line 1");
    EXPECT_EQ(r.commands.replaceNext, true);
    EXPECT_EQ(s.box.text(), "x ab a");
    EXPECT_EQ(s.box.selectedText(), "ab");
    // The replacement holds the find text; a further click leaves it alone.
    r = s.session.pressOnce(s.box, "a", "ab");
    EXPECT_EQ(r.step, OnceReport::Step::NothingToReplace);
    EXPECT_EQ(r.commands.replaceNext, false);
    EXPECT_EQ(s.box.text(), "x ab a");
    // Undo takes the replacement back.
    s.box.undo();
    EXPECT_EQ(s.box.text(), "x a a");
}

TEST(FindSession, ReplaceAllIsOneEdit) {
    Session s("aaa", 2);
    const ReplaceAllReport r = s.session.replaceAll(s.box, "a", "aa");
    EXPECT_EQ(s.box.text(), "aaaaaa");
    EXPECT_EQ(r.status, "Replace-All 3 Times");
    EXPECT_EQ(s.box.selStart(), 6); // after the last replacement
    EXPECT_EQ(*s.session.ResultStart, 4);
    EXPECT_EQ(*s.session.ResultLength, 2);
    s.box.undo();
    EXPECT_EQ(s.box.text(), "aaa");

    Session none("abc", 1);
    EXPECT_EQ(none.session.replaceAll(none.box, "z", "y").status, "Replace-All 0 Times");
    EXPECT_EQ(none.box.selStart(), 1);
}

// The editor follows each replacement once: the edit and the selection after it
// reach the box's listeners as one change.
TEST(FindSession, EachReplacementIsOneChange) {
    struct Counter : KeyTextListener {
        void keyTextChanged(const KeyTextChange& change) override { changes.push_back(change); }
        std::vector<KeyTextChange> changes;
    };
    Session s("x a a");
    Counter counter;
    s.box.addListener(&counter);
    ASSERT_TRUE(s.session.findNext(s.box, "a").found);
    s.session.pressOnce(s.box, "a", "ab");
    counter.changes.clear();
    s.session.pressOnce(s.box, "a", "ab");
    ASSERT_EQ(counter.changes.size(), 1U);
    EXPECT_TRUE(counter.changes[0].text && counter.changes[0].caret);
    counter.changes.clear();
    s.session.replaceAll(s.box, "a", "c");
    ASSERT_EQ(counter.changes.size(), 1U);
    EXPECT_EQ(s.box.text(), "x cb c");
    s.box.removeListener(&counter);
}

TEST(FindSession, UpAndDownMakeAll) {
    // "ab" cannot overlap itself: Up + Down = All, plus one when a match begins at
    // SearchStart, which both counts take.
    const QByteArray text = "ab xab ab\r\nAB b";
    for (qsizetype start = 1; start <= text.size() + 1; ++start) {
        SCOPED_TRACE(start);
        Session s(text);
        s.session.SearchStart = start;
        const qsizetype up = s.session.upCount(s.box, "ab").count;
        const qsizetype down = s.session.downCount(s.box, "ab").count;
        const qsizetype all = s.session.allCount(s.box, "ab").count;
        const bool atStart = start <= text.size() && text.mid(start - 1, 2).toLower() == "ab";
        EXPECT_EQ(up + down, all + (atStart ? 1 : 0));
        EXPECT_EQ(s.session.SearchStart, start);
    }
    // "aa" in "aaa": Up from the end counts both overlapping starts; All one.
    Session s("aaa", 3);
    EXPECT_EQ(s.session.upCount(s.box, "aa").status, "Up-count=2");
    EXPECT_EQ(s.session.allCount(s.box, "aa").status, "All-count=1");
    // The document's last character counts down and in all.
    Session last("xyz", 0);
    EXPECT_EQ(last.session.downCount(last.box, "Z").status, "Down-count=1");
    EXPECT_EQ(last.session.allCount(last.box, "z").status, "All-count=1");
}

TEST(FindSession, CurrentLineAndHandBack) {
    Session s("aaaa bbbb cccc\r\ndd", 3);
    EXPECT_EQ(s.session.takeLine(s.box, 2), 2);
    EXPECT_EQ(s.session.SearchStart, 11);
    EXPECT_EQ(s.box.selStart(), 10);
    // Past the last line: the end of the document.
    EXPECT_EQ(s.session.takeLine(s.box, 99), s.box.lineCount() + 1);
    EXPECT_EQ(s.session.SearchStart, s.box.length() + 1);
    EXPECT_FALSE(s.session.findNext(s.box, "a").found);

    // Cancel before anything was found: the caret goes to the start.
    s.session.handBack(s.box);
    EXPECT_EQ(s.box.selStart(), 0);
    EXPECT_EQ(s.box.selLength(), 0);
    s.session.takeLine(s.box, 1);
    ASSERT_TRUE(s.session.findNext(s.box, "cc").found);
    s.box.select(0, 0);
    s.session.handBack(s.box);
    EXPECT_EQ(s.box.selStart(), 10);
    EXPECT_EQ(s.box.selLength(), 2);
}

// Positions past the old 16-bit limit work like any other.
TEST(FindSession, PositionsBeyond32767) {
    QByteArray text(40000, 'b');
    text.append("Sz");
    Session s(text, 32768);
    ASSERT_TRUE(s.session.findNext(s.box, "sZ").found);
    EXPECT_EQ(s.session.FoundAt, 40001);
    EXPECT_EQ(s.session.allCount(s.box, "b").count, 40000);
}

} // namespace
