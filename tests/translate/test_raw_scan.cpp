#include "translate/raw_scan.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// The simple lower case of one unit, İ giving i, written out apart from the table.
char16_t lowered(char16_t c) {
    return c == u'İ' ? u'i' : char16_t(QChar::toLower(char32_t(c)));
}

// The characters that follow the first in the cases below: every ASCII letter
// and its capital, the second letters' look-alikes, the end.
std::vector<char16_t> followers() {
    std::vector<char16_t> out = {u'\0',    u' ', u'1', u'á', u'Á',
                                 u'ő',     u'Ű', u'ÿ', u'İ', u'\u212A' /* Kelvin sign: k */,
                                 u'\u0131' /* dotless i */};
    for (char16_t c = u'a'; c <= u'z'; ++c) {
        out.push_back(c);
        out.push_back(char16_t(c - 32));
    }
    return out;
}

std::array<char, 16> keysOf(const PlainBlock& block) {
    std::array<char, 16> keys{};
#ifdef __SSE2__
    std::memcpy(keys.data(), &block.keys, 16);
#else
    keys = block.keys;
#endif
    return keys;
}

// Every first character of the basic plane before every follower and two third
// characters: the step over the text as it stands is the step over its lower case.
TEST(RawScan, StepsAreThoseOfTheLowerCase) {
    const std::vector<char16_t> next = followers();
    for (char32_t c0 = 1; c0 < 0x10000; ++c0) {
        for (char16_t c1 : next) {
            for (char16_t c2 : {u'z', u'Y'}) {
                const char16_t raw[4] = {char16_t(c0), c1, c2, u'\0'};
                const char16_t low[4] = {lowered(raw[0]), lowered(c1), lowered(c2), u'\0'};
                const ScanStep got = scanUnlowered(raw);
                const ScanStep want = spelling_detail::scanTerminated(low);
                if (got.consumed != want.consumed || got.piece.bytes() != want.piece.bytes()) {
                    FAIL() << std::hex << int(c0) << " " << int(c1) << " " << int(c2);
                }
            }
        }
    }
}

// A block position is plain exactly when its step is one character with a key of
// one character and it is no doubled s or n; the block's key is the step's. Each
// character of Latin-1 and ő, ű and their capitals before every follower, in every
// position of the block.
TEST(RawScan, PlainStepsAreExactlyTheSingleKeys) {
    std::vector<char16_t> firsts = {u'ő', u'Ő', u'ű', u'Ű'};
    for (char16_t c = 1; c < 0x100; ++c)
        firsts.push_back(c);
    const std::vector<char16_t> next = followers();
    for (char16_t c0 : firsts) {
        for (char16_t c1 : next) {
            for (int at : {0, 7, 8, 15}) {
                std::array<char16_t, 20> text{};
                text.fill(u'e');
                text[size_t(at)] = c0;
                text[size_t(at) + 1] = c1;
                text[size_t(at) + 2] = u'z'; // makes "ss" into "ssz"
                const char16_t lower0 = lowered(c0);
                const ScanStep step = scanUnlowered(text.data() + at);
                const bool doubled = (lower0 == u's' || lower0 == u'n') && lowered(c1) == lower0;
                const bool plain = step.consumed == 1 && step.piece.size() == 1 && !doubled;
                const PlainBlock block = plainBlock(text.data());
                SCOPED_TRACE(testing::Message()
                             << std::hex << int(c0) << " " << int(c1) << " at " << std::dec << at);
                ASSERT_EQ((block.steps >> at & 1) != 0, plain);
                if (plain) {
                    ASSERT_EQ(keysOf(block)[size_t(at)], step.piece.first());
                }
            }
        }
    }
}

// Over mixed text, every plain bit is a true step and its key the step's key.
TEST(RawScan, PlainBlocksAgreeWithTheStepsOverMixedText) {
    const std::u16string alphabet = u"aAkKsSzZnNyYgGlLtTcC e1.áÁőŐűŰüÜöÖíóúéôõû\u212Axw\t";
    std::mt19937 random(1848);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 20000; ++round) {
        std::array<char16_t, 20> text{};
        for (size_t i = 0; i < 17; ++i)
            text[i] = alphabet[pick(random)];
        const PlainBlock block = plainBlock(text.data());
        const std::array<char, 16> keys = keysOf(block);
        for (int i = 0; i < 16; ++i) {
            if ((block.steps >> i & 1) == 0)
                continue;
            const ScanStep step = scanUnlowered(text.data() + i);
            ASSERT_EQ(step.consumed, 1) << QString::fromUtf16(text.data()).toStdString() << i;
            ASSERT_EQ(QByteArray(1, keys[size_t(i)]), step.piece.bytes());
        }
    }
}

} // namespace
