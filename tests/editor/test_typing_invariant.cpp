// After every key both pads must show exactly the picture RefreshWritePads draws for
// the same text, view and caret: random key sequences, both writing directions.

#include "support/test_support.h"
#include "test_write_pads_fixture.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <random>

using namespace pads_test;

namespace {

struct RandomKey {
    PadKey key;
    bool ctrl;
    char character;      // 0: none
    bool select = false; // not a key: a selection made on the pad, then keys on it
};

QString describe(const RandomKey& k) {
    if (k.select)
        return QStringLiteral("select");
    if (k.character == '\r')
        return QStringLiteral("Enter");
    if (k.character)
        return QStringLiteral("'%1'").arg(QChar(k.character));
    static const char* names[] = {"Backspace", "Enter",  "CapsLock", "PageUp", "PageDown",
                                  "End",       "Home",   "Left",     "Up",     "Right",
                                  "Down",      "Insert", "Delete"};
    static const PadKey keys[] = {
        PadKey::Backspace, PadKey::Enter,  PadKey::CapsLock, PadKey::PageUp, PadKey::PageDown,
        PadKey::End,       PadKey::Home,   PadKey::Left,     PadKey::Up,     PadKey::Right,
        PadKey::Down,      PadKey::Insert, PadKey::Delete};
    for (size_t i = 0; i < std::size(keys); ++i)
        if (keys[i] == k.key)
            return QString(k.ctrl ? "Ctrl+" : "") + names[i];
    return QStringLiteral("other");
}

// Mostly typing (letters, blanks, punctuation, an unmapped x), with every editing
// and movement key among them. withViewJumps adds End, Home, Ctrl+Home/End and the
// word moves, whose scrolling only the page redraw follows.
RandomKey randomKey(std::mt19937& rng, bool withViewJumps) {
    static const char typed[] = "abcdeSGKQWO  ,.1x";
    std::uniform_int_distribution<int> pick(0, 99);
    const int p = pick(rng);
    if (p < 55)
        return {PadKey::Other, false, typed[rng() % (sizeof(typed) - 1)]};
    if (p < 63)
        return {PadKey::Enter, false, '\r'};
    if (p < 69)
        return {PadKey::Backspace, false, 0};
    if (p < 73)
        return {PadKey::Delete, false, 0};
    if (p < 93) {
        static const PadKey moves[] = {PadKey::Left, PadKey::Right, PadKey::Up, PadKey::Down};
        return {moves[rng() % 4], false, 0};
    }
    if (p < 95)
        return {rng() % 2 ? PadKey::PageUp : PadKey::PageDown, false, 0};
    if (p < 96)
        return {PadKey::Insert, false, 0};
    if (p < 97)
        return {PadKey::Other, false, 0, true};
    if (!withViewJumps)
        return {PadKey::Other, false, 0}; // a key without a character, like Shift
    // End, Home, Ctrl+Home/End and the word moves Ctrl+Left/Right.
    static const PadKey jumps[] = {PadKey::End, PadKey::Home, PadKey::Left, PadKey::Right};
    const PadKey key = jumps[rng() % 4];
    const bool wordMove = key == PadKey::Left || key == PadKey::Right;
    return {key, wordMove || rng() % 3 == 0, 0};
}

// The display lines in view and the caret, to read a failure by.
std::string viewText(const Editor& ed) {
    std::string out;
    const qsizetype first = ed.box.firstVisibleLine();
    for (qsizetype l = first; l <= first + padGrid().LastRow; ++l)
        out += "  [" + ed.box.getLine(l).toStdString() + "]\n";
    return out + "  caret " + std::to_string(ed.box.caret()) + ", selection " +
           std::to_string(ed.box.selStart()) + "+" + std::to_string(ed.box.selLength()) + "\n";
}

// Rows of the runic pad that differ from a fresh redraw.
std::string differingRows(const Editor& ed) {
    const auto fresh = ed.freshPicture().first;
    const int cell = padGrid().CellPixels;
    std::string rows;
    for (int r = 0; r <= padGrid().LastRow; ++r) {
        const QRect band(0, r * cell, fresh.width(), cell);
        if (fresh.copy(band) != ed.pads.runicPad().copy(band))
            rows += std::to_string(r) + " ";
    }
    return rows;
}

void runSequence(bool leftToRight, unsigned seed, int keys, bool withViewJumps, int lastColumn = 7,
                 int lastRow = 3) {
    Editor ed(lastColumn, lastRow, 8);
    ed.pads.setLeftToRight(leftToRight);
    ed.pads.RefreshWritePads();
    std::mt19937 rng(seed);
    QStringList history;
    for (int i = 0; i < keys; ++i) {
        const RandomKey k = randomKey(rng, withViewJumps);
        history << describe(k);
        if (history.size() > 12)
            history.removeFirst();
        const int catchUpsBefore = ed.typing.viewCatchUps();
        const std::string viewBefore = viewText(ed);
        // A key on a selection may move the view anywhere (the caret jumps to one end
        // of it, or the text reflows above the view): only the page redraw follows.
        const bool onSelection = ed.box.selLength() > 0;
        if (k.select) {
            // As a mouse selection leaves it: the box's selection, the caret state
            // read back and the page drawn.
            const qsizetype length = ed.box.length();
            const qsizetype start = length ? qsizetype(rng() % length) : 0;
            ed.box.select(start, qsizetype(rng() % 12) % (length - start + 1));
            ed.apply(ed.typing.follow(ed.commandsOn));
        } else if (k.character) {
            ed.type(k.character);
        } else {
            ed.press(k.key, k.ctrl);
        }
        // Without End and Home the incremental drawing alone must keep up: no key may
        // need the page redraw that catches up with an unexpected view.
        const std::string context = "seed " + std::to_string(seed) + ", key " + std::to_string(i) +
                                    ": " + history.join(' ').toStdString() + "\nbefore:\n" +
                                    viewBefore + "after:\n" + viewText(ed);
        if (!withViewJumps && !onSelection) {
            ASSERT_EQ(ed.typing.viewCatchUps(), catchUpsBefore) << context;
        }
        ASSERT_EQ(ed.pads.shownFirstLine(), ed.box.firstVisibleLine());
        ASSERT_TRUE(ed.matchesFreshPicture()) << context << "rows differing: " << differingRows(ed);
        const WritePads::CaretCell caret = ed.pads.caretCell();
        ASSERT_EQ(markCount(ed.pads.runicPad()), caret.row >= 0 && caret.row <= padGrid().LastRow &&
                                                         caret.column <= padGrid().LastColumn
                                                     ? 1
                                                     : 0);
    }
}

} // namespace

TEST(TypingInvariant, IncrementalPadsEqualAFreshRedrawLeftToRight) {
    for (unsigned seed : {1u, 2u, 3u, 4u})
        runSequence(true, seed, 1500, false);
}

TEST(TypingInvariant, IncrementalPadsEqualAFreshRedrawRightToLeft) {
    for (unsigned seed : {11u, 12u, 13u, 14u})
        runSequence(false, seed, 1500, false);
}

TEST(TypingInvariant, HoldsWhenEndAndHomeScrollTheView) {
    for (unsigned seed : {21u, 22u})
        runSequence(true, seed, 1500, true);
    runSequence(false, 23u, 1500, true);
}

TEST(TypingInvariant, HoldsOnNarrowAndSingleRowPads) {
    struct Grid {
        int lastColumn;
        int lastRow;
    };
    for (const Grid g : {Grid{2, 1}, Grid{3, 0}, Grid{12, 6}}) {
        SCOPED_TRACE(std::to_string(g.lastColumn) + " x " + std::to_string(g.lastRow));
        runSequence(true, 31u, 1500, false, g.lastColumn, g.lastRow);
        runSequence(false, 32u, 1500, false, g.lastColumn, g.lastRow);
    }
}
