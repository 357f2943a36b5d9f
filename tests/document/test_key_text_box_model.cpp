// Random edit sequences at random widths, checked after every step against a
// reference that keeps the text in one string and re-wraps all of it from scratch,
// straight from the wrapping rule.
#include "document/key_text_box.h"
#include "document/key_text_lines.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Only the space counts; a lone CR or LF is an ordinary character when a line is cut.
bool isBlank(char ch) {
    return ch == ' ';
}

struct RefLine {
    // Offset in the whole text, with earlier breaks counted as two characters.
    qsizetype start;
    // Leaves out the CR LF that ends a paragraph.
    qsizetype length;
};

// Every paragraph cut by trying each allowed length from the longest down.
std::vector<RefLine> referenceLines(const std::string& text, int width) {
    std::vector<RefLine> lines;
    qsizetype begin = 0;
    // Each pass handles one paragraph, from begin to the next CR LF or the end of the text.
    for (;;) {
        qsizetype end = begin;
        while (end < qsizetype(text.size()) &&
               !(text[end] == '\r' && end + 1 < qsizetype(text.size()) && text[end + 1] == '\n'))
            ++end;
        qsizetype pos = begin;
        // More than width characters remain here, so text[pos + k] below is still inside the
        // paragraph even when k equals width.
        while (end - pos > width) {
            qsizetype k = width;
            // Tries the cut at k and moves left until a blank stands on either side of it. For "ab
            // cdefghi" at width 4, the cuts at 4 and 3 are tried, and 3 fits because the blank is
            // at offset 2.
            while (k > 0 && !isBlank(text[pos + k - 1]) && !isBlank(text[pos + k]))
                --k;
            if (k == 0)
                k = width;
            lines.push_back({pos, k});
            pos += k;
        }
        // Also adds the line of an empty paragraph, so a text ending in CR LF gets an empty last
        // line.
        lines.push_back({pos, end - pos});
        if (end == qsizetype(text.size()))
            return lines;
        begin = end + 2;
    }
}

struct Snapshot {
    std::string text;
    qsizetype anchor;
    qsizetype caret;
};

// An edit as undo and redo see it: the box before it, and the text and caret after.
struct Step {
    // Whole copies of the text instead of differences, so undo in the reference has no arithmetic
    // to get wrong.
    Snapshot before;
    std::string after;
    qsizetype afterCaret = 0;
};

// The box as its rules describe it, without any cleverness.
struct Reference {
    std::string text;
    int width = 1;
    int visible = 1;
    // First visible line, between 0 and the line count minus 1.
    qsizetype first = 0;
    // The end of the selection that stays put. It may lie before or after the caret, and equals it
    // when nothing is selected.
    qsizetype anchor = 0;
    qsizetype caret = 0;
    std::vector<Step> history;
    std::vector<Step> undone; // the newest last
    // True only while the newest step is a typed run that the next typed character may join, so it
    // implies that history is not empty.
    bool typing = false;

    std::vector<RefLine> lines() const { return referenceLines(text, width); }

    // The last line that starts at or before the index. A wrap boundary therefore belongs to the
    // later line, and the characters of a break to the line before it.
    qsizetype lineFromChar(qsizetype index) const {
        const auto all = lines();
        qsizetype line = 0;
        for (qsizetype n = 0; n < qsizetype(all.size()); ++n) {
            if (all[n].start <= index)
                line = n;
        }
        return line;
    }

    // Clamps to the text, then steps back from between a CR and its LF. In "ab\r\ncd", 3 becomes 2
    // and 4 stays.
    qsizetype settle(qsizetype pos) const {
        pos = std::clamp<qsizetype>(pos, 0, text.size());
        return pos > 0 && pos < qsizetype(text.size()) && text[pos - 1] == '\r' && text[pos] == '\n'
                   ? pos - 1
                   : pos;
    }

    // Moves the view as little as possible. The clamp comes first because an edit may have left
    // fewer lines than first points to; then the caret's line is brought in from above or below.
    void scroll() {
        const qsizetype count = lines().size();
        first = std::clamp<qsizetype>(first, 0, count - 1);
        const qsizetype line = lineFromChar(caret);
        if (line < first)
            first = line;
        if (line >= first + visible)
            first = line - visible + 1;
    }

    void replace(qsizetype start, qsizetype end, const std::string& with, bool typed) {
        // Replacing nothing by nothing records no step and keeps the redo steps, but still ends a
        // typed run.
        if (start == end && with.empty()) {
            typing = false;
            return;
        }
        // A character joining a run adds no step: the snapshot from before the run stays, and only
        // the after part below is renewed.
        if (!(typed && typing))
            history.push_back({{text, anchor, caret}, {}, 0});
        undone.clear();
        text.replace(start, end - start, with);
        // Not passed through settle, so a CR typed just before an LF leaves the caret between the
        // two.
        anchor = caret = start + with.size();
        history.back().after = text;
        history.back().afterCaret = caret;
        typing = typed;
        scroll();
    }

    qsizetype selStart() const { return std::min(anchor, caret); }
    qsizetype selEnd() const { return std::max(anchor, caret); }
    // At the end of the text compare sees an empty piece and gives false; a position beyond it
    // would throw.
    bool breakAt(qsizetype pos) const { return text.compare(pos, 2, "\r\n") == 0; }

    // A selection is removed as it is. Otherwise one character goes, or two when a whole break
    // lies before the caret; the caret >= 2 test keeps breakAt from getting a negative position.
    void backspace() {
        if (anchor != caret)
            return replace(selStart(), selEnd(), "", false);
        typing = false;
        if (caret > 0)
            replace(caret - (caret >= 2 && breakAt(caret - 2) ? 2 : 1), caret, "", false);
    }

    void del() {
        if (anchor != caret)
            return replace(selStart(), selEnd(), "", false);
        typing = false;
        if (caret < qsizetype(text.size()))
            replace(caret, caret + (breakAt(caret) ? 2 : 1), "", false);
    }

    void undo() {
        typing = false;
        if (history.empty())
            return;
        // A reference into the history, so everything is read from it before pop_back removes the
        // step.
        const Snapshot& before = history.back().before;
        text = before.text;
        anchor = before.anchor;
        caret = before.caret;
        undone.push_back(history.back());
        history.pop_back();
        scroll();
    }

    void redo() {
        typing = false;
        if (undone.empty())
            return;
        text = undone.back().after;
        anchor = caret = undone.back().afterCaret;
        // The step goes back whole, with its earlier selection, so it can be undone again.
        history.push_back(undone.back());
        undone.pop_back();
        scroll();
    }
};

// The display-line queries the box and its document share.
template <typename Lines>
void expectSameLines(const Lines& box, const std::string& text, int width) {
    // A failed ASSERT returns from this function only, so the callers' loops have to ask
    // HasFatalFailure themselves.
    ASSERT_EQ(box.text().toStdString(), text);
    ASSERT_EQ(box.length(), qsizetype(text.size()));
    const auto lines = referenceLines(text, width);
    ASSERT_EQ(box.lineCount(), qsizetype(lines.size()));
    for (qsizetype n = 0; n < qsizetype(lines.size()); ++n) {
        ASSERT_EQ(box.lineIndex(n), lines[n].start) << "line " << n;
        ASSERT_EQ(box.lineLength(n), lines[n].length) << "line " << n;
        // The box names this query getLine and the document names it line. The branch not chosen
        // is discarded at compile time, so neither class needs both.
        if constexpr (std::is_same_v<Lines, KeyTextBox>)
            ASSERT_EQ(box.getLine(n).toStdString(), text.substr(lines[n].start, lines[n].length));
        else
            ASSERT_EQ(box.line(n).toStdString(), text.substr(lines[n].start, lines[n].length));
    }
    // Walks all offsets including the one after the last character, with line moving forward
    // alongside.
    qsizetype line = 0;
    for (qsizetype i = 0; i <= qsizetype(text.size()); ++i) {
        while (line + 1 < qsizetype(lines.size()) && lines[line + 1].start <= i)
            ++line;
        ASSERT_EQ(box.lineFromChar(i), line) << "index " << i;
    }
}

void expectSame(const KeyTextBox& box, const Reference& ref) {
    expectSameLines(box, ref.text, ref.width);
    ASSERT_EQ(box.getLine(box.lineCount()), "");
    ASSERT_EQ(box.selStart(), ref.selStart());
    ASSERT_EQ(box.selLength(), ref.selEnd() - ref.selStart());
    ASSERT_EQ(box.caret(), ref.caret);
    ASSERT_EQ(box.canUndo(), !ref.history.empty());
    ASSERT_EQ(box.canRedo(), !ref.undone.empty());
    ASSERT_EQ(box.firstVisibleLine(), ref.first);
}

class RandomText {
public:
    // The same seed gives the same sequence, so a failing seed and step can be run again.
    explicit RandomText(unsigned seed) : rng_(seed) {}

    // Uniform from 0 to n - 1; n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Mostly short words and blanks, with line breaks and the odd lone CR or LF.
    char character() {
        static const char pool[] = "abcdefgh      xyz";
        switch (below(20)) {
        case 0:
            return '\r';
        case 1:
            return '\n';
        default:
            // The minus one leaves out the NUL that ends the literal.
            return pool[below(sizeof(pool) - 1)];
        }
    }

    // Up to 13 parts, possibly none. A lone CR followed by a lone LF can also come together as a
    // break.
    std::string piece() {
        std::string s;
        const int n = below(14);
        for (int i = 0; i < n; ++i) {
            if (below(6) == 0)
                s += "\r\n";
            else
                s += character();
        }
        return s;
    }

private:
    std::mt19937 rng_;
};

TEST(KeyTextBoxModel, RandomEditsMatchAFromScratchWrap) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomText rnd(seed);
        KeyTextBox box;
        Reference ref;
        ref.width = 1 + rnd.below(12);
        ref.visible = 1 + rnd.below(4);
        box.setWrapWidth(ref.width);
        box.setVisibleLines(ref.visible);
        ref.text = rnd.piece() + rnd.piece();
        box.setText(QByteArray::fromStdString(ref.text));
        expectSame(box, ref);
        for (int step = 0; step < 300; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            // The ranges below weight the choice: 4 of 18 draws type a character, so runs of
            // typing come up often enough to test the joining of steps.
            const int op = rnd.below(18);
            if (op <= 3) {
                const char ch = rnd.character();
                box.typeChar(ch);
                ref.replace(ref.selStart(), ref.selEnd(), std::string(1, ch), true);
            } else if (op == 4) {
                box.pressKey(KeyTextBox::Key::Enter);
                ref.replace(ref.selStart(), ref.selEnd(), "\r\n", false);
            } else if (op == 5) {
                box.pressKey(KeyTextBox::Key::Backspace);
                ref.backspace();
            } else if (op == 6) {
                box.pressKey(KeyTextBox::Key::Delete);
                ref.del();
            } else if (op <= 8) {
                const std::string with = rnd.piece();
                box.replaceSelection(QByteArray::fromStdString(with));
                ref.replace(ref.selStart(), ref.selEnd(), with, false);
            } else if (op <= 11) {
                const qsizetype size = ref.text.size();
                // From -1 to size + 1, so positions just outside the text are tried too.
                const qsizetype start = rnd.below(size + 3) - 1;
                const qsizetype length = rnd.below(9) == 0 ? size : rnd.below(11) - 5;
                box.select(start, length);
                ref.typing = false;
                ref.anchor = ref.settle(start);
                // The end is computed from the raw start: start -1 with length 3 selects from 0 to
                // 2.
                ref.caret = ref.settle(start + length);
                ref.scroll();
            } else if (op <= 13) {
                box.undo();
                ref.undo();
            } else if (op <= 15) {
                box.redo();
                ref.redo();
            } else if (op == 16) {
                const int lines = rnd.below(9) - 4;
                box.lineScroll(lines);
                // Scrolling neither follows the caret nor ends a typed run, so scroll() is not
                // called and typing is left alone.
                ref.first = std::clamp<qsizetype>(ref.first + lines, 0, ref.lines().size() - 1);
            } else {
                ref.width = 1 + rnd.below(12);
                box.setWrapWidth(ref.width);
                ref.scroll();
            }
            expectSame(box, ref);
            // Leaves at the first mismatch, since every later step would differ as well.
            if (HasFatalFailure())
                return;
            if (ref.text.size() > 400) { // keep the texts small enough to check whole
                box.setText("");
                ref.text.clear();
                ref.first = ref.anchor = ref.caret = 0;
                ref.history.clear();
                ref.undone.clear();
                // With the history empty, a run left open would make replace write to a step that
                // does not exist.
                ref.typing = false;
            }
        }
    }
}

// The document alone, with blocks of very few paragraphs so that edits cross, split
// and merge blocks; ranges may split a CR LF, as undoing a joining edit does.
TEST(KeyTextBoxModel, DocumentBlocksStayConsistent) {
    for (int chunkSize : {2, 3, 8}) {
        for (unsigned seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE("chunk size " + std::to_string(chunkSize) + ", seed " +
                         std::to_string(seed));
            RandomText rnd(seed);
            KeyTextLines doc(chunkSize);
            int width = 1 + rnd.below(10);
            doc.setWidth(width);
            std::string text;
            for (int i = 0; i < 30; ++i)
                text += rnd.piece() + "\r\n";
            doc.setText(QByteArray::fromStdString(text));
            for (int step = 0; step < 200; ++step) {
                SCOPED_TRACE("step " + std::to_string(step));
                const int op = rnd.below(10);
                if (op == 0) {
                    width = 1 + rnd.below(10);
                    doc.setWidth(width);
                } else {
                    const qsizetype pos = rnd.below(text.size() + 1);
                    const qsizetype longest = text.size() - pos;
                    // Mostly short cuts of up to 3 characters; op 1 removes up to 199, enough to
                    // take out many paragraphs at once.
                    const qsizetype count =
                        std::min<qsizetype>(longest, op == 1 ? rnd.below(200) : rnd.below(4));
                    std::string with = rnd.piece();
                    // Adds at least three breaks in one insertion, so a single edit has to create
                    // several paragraphs.
                    if (op == 2)
                        with += rnd.piece() + "\r\n\r\n" + rnd.piece() + "\r\n" + rnd.piece();
                    doc.replace(pos, count, QByteArray::fromStdString(with));
                    text.replace(pos, count, with);
                    const qsizetype at = rnd.below(text.size() + 1);
                    ASSERT_EQ(doc.mid(at, 7).toStdString(), text.substr(at, 7));
                    ASSERT_EQ(doc.breakAt(at), text.compare(at, 2, "\r\n") == 0);
                }
                expectSameLines(doc, text, width);
                for (qsizetype n = 0; n < doc.lineCount(); ++n) {
                    const qsizetype end = doc.lineIndex(n) + doc.lineLength(n);
                    // A line wraps when the next one starts right at its end, with no break
                    // between them; the last line does not.
                    ASSERT_EQ(doc.lineWraps(n),
                              n + 1 < doc.lineCount() && doc.lineIndex(n + 1) == end);
                }
                // Reading a run of lines in one pass, across blocks, gives each line.
                // (Its own numbers, so the edits above stay the same.)
                RandomText range(seed * 1000 + unsigned(step));
                const qsizetype lines = doc.lineCount();
                // from runs from -1 to the last line and to may pass the end, so empty ranges and
                // ranges beyond both ends occur.
                const qsizetype from = range.below(int(lines) + 1) - 1;
                const qsizetype to = from + range.below(int(lines) + 2);
                qsizetype next = std::max<qsizetype>(from, 0);
                doc.forEachLine(from, to, [&](QByteArrayView line) {
                    ASSERT_EQ(line.toByteArray(), doc.line(next));
                    ++next;
                });
                // Lines outside the text are skipped without a call. With 5 lines, from 3 and to 8
                // must stop at 5; from and to both -1 must leave next at 0.
                ASSERT_EQ(next, std::max(std::min(to, lines), std::max<qsizetype>(from, 0)));
                if (HasFatalFailure())
                    return;
                if (text.size() > 3000) {
                    text.clear();
                    doc.setText("");
                }
            }
        }
    }
}

} // namespace
