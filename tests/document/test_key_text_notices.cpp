// The key-text box tells its listeners what each change touched: which of text,
// caret and view, the characters replaced, and the display lines rewrapped; a batch
// arrives as one change.

#include "document/key_text_box.h"

#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Key = KeyTextBox::Key;

// Keeps copies of the notices in the order they came, so a test can count them and read their
// fields after the call that caused them has returned.
struct Recorder : KeyTextListener {
    std::vector<KeyTextChange> heard;
    void keyTextChanged(const KeyTextChange& change) override { heard.push_back(change); }
};

// Breaks go between the lines only, so there is no empty line at the end and the box shows exactly
// count lines, as long as none is wider than the wrap width.
QByteArray numberedLines(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "l" + QByteArray::number(i) + (i + 1 < count ? "\r\n" : "");
    return text;
}

std::vector<QByteArray> displayLines(const KeyTextBox& box) {
    std::vector<QByteArray> lines;
    for (qsizetype n = 0; n < box.lineCount(); ++n)
        lines.push_back(box.getLine(n));
    return lines;
}

TEST(KeyTextNotices, EachCallTellsWhatItChangedAndNothingForNoChange) {
    struct Case {
        const char* name;
        std::function<void(KeyTextBox&)> call;
        int notices;
        bool text, caret, view, rewrap;
    };
    // The text is 30 short lines, five of them in view, at width 10. A width of 2 rewraps because
    // lines from l10 on have three characters. Undo takes back the z on the last line while caret
    // and view are at the top, so text, caret and view all change, yet that line fits its row
    // either way and nothing counts as rewrapped.
    const Case cases[] = {
        {"a typed character", [](KeyTextBox& b) { b.typeChar('a'); }, 1, true, true, false, false},
        {"a caret key", [](KeyTextBox& b) { b.pressKey(Key::Right); }, 1, false, true, false,
         false},
        {"Page Down", [](KeyTextBox& b) { b.pressKey(Key::PageDown); }, 1, false, true, true,
         false},
        {"a scroll", [](KeyTextBox& b) { b.lineScroll(3); }, 1, false, false, true, false},
        {"a new width", [](KeyTextBox& b) { b.setWrapWidth(2); }, 1, false, false, false, true},
        {"Undo", [](KeyTextBox& b) { b.undo(); }, 1, true, true, true, false},
        {"the caret where it is", [](KeyTextBox& b) { b.select(0, 0); }, 0, false, false, false,
         false},
        {"a scroll by nothing", [](KeyTextBox& b) { b.lineScroll(0); }, 0, false, false, false,
         false},
        {"the same width", [](KeyTextBox& b) { b.setWrapWidth(10); }, 0, false, false, false,
         false},
        {"Backspace at the start", [](KeyTextBox& b) { b.pressKey(Key::Backspace); }, 0, false,
         false, false, false},
        {"an empty replacement of nothing", [](KeyTextBox& b) { b.replaceSelection({}); }, 0, false,
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyTextBox box;
        box.setWrapWidth(10);
        box.setVisibleLines(5);
        box.setText(numberedLines(30));
        box.select(box.length(), 0);
        box.typeChar('z'); // something for Undo to take back
        // Back to the very start, so that Backspace and selecting position 0 have nothing to do,
        // and Undo has to move both the caret and the view.
        box.select(0, 0);
        box.setFirstVisibleLine(0);
        Recorder recorder;
        box.addListener(&recorder);
        c.call(box);
        ASSERT_EQ(int(recorder.heard.size()), c.notices);
        if (c.notices == 0)
            continue;
        const KeyTextChange& heard = recorder.heard.front();
        EXPECT_EQ(heard.text, c.text);
        EXPECT_EQ(heard.caret, c.caret);
        EXPECT_EQ(heard.view, c.view);
        EXPECT_EQ(heard.rewrap, c.rewrap);
        // Typing a second character, for one, changes the text again, so a count still at 1 shows
        // that the removal took effect.
        box.removeListener(&recorder);
        c.call(box);
        EXPECT_EQ(int(recorder.heard.size()), 1) << "a removed listener hears nothing";
    }
}

TEST(KeyTextNotices, ABatchArrivesOnceWhenTheOutermostEnds) {
    KeyTextBox box;
    box.setText("abc def");
    Recorder recorder;
    box.addListener(&recorder);
    {
        const KeyTextBox::ChangeBatch outer(box);
        // Selects def, which the inner batch turns into xy: the one notice then tells of position
        // 4, three characters removed and two inserted.
        box.select(4, 3);
        {
            const KeyTextBox::ChangeBatch inner(box);
            box.replaceSelection("xy");
        }
        box.select(0, 0);
        // The inner batch has ended here, but the outer one is still open, so nothing may have
        // been sent yet.
        EXPECT_TRUE(recorder.heard.empty());
    }
    ASSERT_EQ(recorder.heard.size(), 1u);
    const KeyTextChange& change = recorder.heard.front();
    EXPECT_TRUE(change.text);
    EXPECT_TRUE(change.caret);
    EXPECT_EQ(change.position, 4);
    EXPECT_EQ(change.removed, 3);
    EXPECT_EQ(change.inserted, 2);
    const KeyTextBox::ChangeBatch quiet(box); // a batch with no change tells nothing
}

// Random edits, alone and in batches, on narrow wrapping: every change heard
// describes the text before and after exactly, and outside the lines it names as
// rewrapped the display lines are the ones that stood there before.
TEST(KeyTextNotices, EveryChangeNamesTheCharactersAndLinesItTouched) {
    // The fixed seed makes each run take the same steps, so the step number in a failure's trace
    // can be reproduced.
    QRandomGenerator random(2501);
    auto pick = [&](int low, int high) { return int(random.bounded(low, high + 1)); };
    KeyTextBox box;
    box.setWrapWidth(6);
    box.setVisibleLines(4);
    box.setText("ab cd ef\r\ngh\r\n\r\nijkl mnop qr\r\nst");
    Recorder recorder;
    box.addListener(&recorder);
    const auto randomEdit = [&] {
        switch (pick(0, 6)) {
        case 0:
            box.typeChar("ab x\r"[pick(0, 3)]);
            break;
        case 1:
            box.pressKey(pick(0, 1) ? Key::Backspace : Key::Delete);
            break;
        case 2:
            box.pressKey(Key::Enter);
            break;
        case 3:
            // Up to eight characters in a wrap width of six can force new display lines; a count
            // of zero deletes the selection.
            box.replaceSelection(QByteArray(pick(0, 8), "xy "[pick(0, 2)]));
            break;
        case 4:
            box.undo();
            break;
        default:
            box.select(pick(0, int(box.length())), pick(-5, 5));
            break;
        }
    };
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(step);
        const QByteArray before = box.text();
        const std::vector<QByteArray> linesBefore = displayLines(box);
        recorder.heard.clear();
        {
            const KeyTextBox::ChangeBatch batch(box);
            // About one step in three joins two to four edits into one notice; the others make a
            // single edit.
            const int edits = pick(0, 2) == 0 ? pick(2, 4) : 1;
            for (int i = 0; i < edits; ++i)
                randomEdit();
        }
        ASSERT_LE(recorder.heard.size(), 1u);
        const QByteArray after = box.text();
        if (recorder.heard.empty() || !recorder.heard.front().text) {
            ASSERT_EQ(after, before);
            continue;
        }
        const KeyTextChange& c = recorder.heard.front();
        // Rebuilds the new text from the old one and the notice: with abcd turned into aXd,
        // position 1, removed 2 and inserted 1 give a, X and d.
        ASSERT_EQ(before.left(c.position) + after.mid(c.position, c.inserted) +
                      before.mid(c.position + c.removed),
                  after);
        // left and mid cut off counts that run past the end, so an overstated count could pass the
        // check above; comparing the sizes catches it.
        ASSERT_EQ(after.size(), before.size() - c.removed + c.inserted);
        const std::vector<QByteArray> lines = displayLines(box);
        ASSERT_EQ(qsizetype(lines.size()), qsizetype(linesBefore.size()) + c.lineCountDelta);
        const KeyTextBox::LineRange range = box.changedLines(c);
        for (qsizetype n = 0; n < range.first; ++n)
            ASSERT_EQ(lines[size_t(n)], linesBefore[size_t(n)]) << "line " << n;
        for (qsizetype n = range.last + 1; n < qsizetype(lines.size()); ++n)
            ASSERT_EQ(lines[size_t(n)], linesBefore[size_t(n - c.lineCountDelta)]) << "line " << n;
    }
}

} // namespace
