/*
 * Supplies the lower-case lookup behind lowerCaseUnit and, for builds without SSE2, a plainBlock
 * that derives the plain steps by running scanUnlowered at each of the 16 positions.
 */
#include "translate/raw_scan.h"

#include <QChar>

namespace raw_scan_detail {

namespace {

std::array<char16_t, LatinEnd> buildLatinLowerCase() {
    std::array<char16_t, LatinEnd> t{};
    for (char16_t c = 0; c < LatinEnd; ++c)
        t[c] = char16_t(QChar::toLower(char32_t(c)));
    t[0x130] = u'i';
    return t;
}

} // namespace

// Filled during static initialization, so no static initializer elsewhere may scan text.
const std::array<char16_t, LatinEnd> latinLowerCase = buildLatinLowerCase();

char16_t otherLowerCase(char16_t c) {
    if (QChar::isSurrogate(c))
        return c;
    return char16_t(QChar::toLower(char32_t(c)));
}

} // namespace raw_scan_detail

#ifndef __SSE2__
PlainBlock plainBlock(const char16_t* s) {
    PlainBlock block;
    for (int i = 0; i < 16; ++i) {
        const char16_t c = lowerCaseUnit(s[i]);
        // Testing this first also keeps reads within s[16]: at i = 15, scanUnlowered would look at
        // s[17] after a doubled s or n.
        const bool doubled = (c == u's' || c == u'n') && lowerCaseUnit(s[i + 1]) == c;
        const ScanStep step = doubled ? ScanStep{} : scanUnlowered(s + i);
        block.keys[size_t(i)] = step.piece.first();
        // For "ab gy" bits 0 to 2 are set and bit 3 is clear, as gy consumes two, so a run from s
        // stops after three.
        if (!doubled && step.consumed == 1 && step.piece.size() == 1)
            block.steps |= 1u << i;
    }
    return block;
}
#endif
