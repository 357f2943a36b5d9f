#include "find/key_text_search.h"

#include <gtest/gtest.h>

namespace ks = key_text_search;

namespace {

TEST(KeyTextSearch, CaseRuleAndDirections) {
    // A lower-case letter also finds its Shift letter, and the other way round;
    // punctuation matches only itself.
    const struct {
        const char* text;
        const char* needle;
        qsizetype from;
        qsizetype forward, backward;
    } cases[] = {
        {"xxSxx", "s", 0, 2, -1},
        {"xxsxx", "S", 0, 2, -1},
        {"aAa", "aa", 0, 0, 0},
        {"aAa", "aa", 2, -1, 1},
        {"ab;cd", "b:", 0, -1, -1},
        {"abc", "abcd", 0, -1, -1}, // longer than the text
        {"hello", "", 0, -1, -1},   // nothing matches an empty text
        {"needle at the end", "end", 0, 14, -1},
        {"needle at the end", "end", 20, -1, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.needle);
        EXPECT_EQ(ks::findForward(c.text, c.from, c.needle), c.forward);
        EXPECT_EQ(ks::findBackward(c.text, c.from, c.needle), c.backward);
    }
}

TEST(KeyTextSearch, CountsOverlapOnlyUpwards) {
    // Forward counts continue after each match; backward ones test every start.
    EXPECT_EQ(ks::countForward("aaa", 0, "aa"), 1);
    EXPECT_EQ(ks::countBackward("aaa", 3, "aa"), 2);
    EXPECT_EQ(ks::countForward("aaaa", 0, "aa"), 2);
    EXPECT_EQ(ks::countBackward("aaaa", 1, "aa"), 2);
    EXPECT_EQ(ks::countForward("SsS", 1, "s"), 2);
    EXPECT_EQ(ks::countForward("abc", 0, ""), 0);
    EXPECT_EQ(ks::countBackward("abc", 2, ""), 0);
}

TEST(KeyTextSearch, ReplaceAllContinuesAfterEachReplacement) {
    const struct {
        const char* text;
        const char* needle;
        const char* with;
        const char* result;
        qsizetype count, lastStart;
    } cases[] = {
        {"aaa", "a", "aa", "aaaaaa", 3, 4}, {"aaa", "aa", "x", "xa", 1, 0},
        {"Sas sas", "s", "", "a a", 4, 3},  {"abc", "x", "y", "abc", 0, -1},
        {"abc", "", "y", "abc", 0, -1},     {"ab\r\nab", "b", "bb", "abb\r\nabb", 2, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.needle);
        const ks::Replaced r = ks::replaceAll(c.text, c.needle, c.with);
        EXPECT_EQ(r.text, QByteArray(c.result));
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.lastStart, c.lastStart);
    }
}

// A long needle over a long text exercises the skip table; the naive search is the
// reference.
TEST(KeyTextSearch, SkipsAgreeWithAPlainScan) {
    QByteArray text;
    for (int i = 0; i < 5000; ++i)
        text.append("abAcaBadSzsz "[(i * 7 + i / 13) % 13]);
    for (const char* needle : {"ab", "aba", "csz", "Szs", "d", "zs z", "abacabad"}) {
        SCOPED_TRACE(needle);
        qsizetype expected = -1;
        for (qsizetype pos = 100; pos + qstrlen(needle) <= size_t(text.size()); ++pos)
            if (ks::matchesAt(text, pos, needle)) {
                expected = pos;
                break;
            }
        EXPECT_EQ(ks::findForward(text, 100, needle), expected);
    }
}

} // namespace
