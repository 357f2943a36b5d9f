#pragma once

#include "translate/spelling.h"

#include <QtGlobal>
#include <array>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The scan over text as it stands, lower-cased character by character as it is
// looked at, rather than in a pass of its own before it. The lower case is the
// simple one (the length never changes) and İ becomes i: its full lower case adds
// a combining dot. A surrogate is left as it is: the lower case of its pair is
// another pair, and neither has a key nor joins a letter before it.

namespace raw_scan_detail {
// The lower case of the Latin pages, where nearly every character of a Hungarian
// text lies, looked up rather than asked of the Unicode tables each time.
inline constexpr char16_t LatinEnd = 0x250;
extern const std::array<char16_t, LatinEnd> latinLowerCase;
char16_t otherLowerCase(char16_t c);
} // namespace raw_scan_detail

Q_ALWAYS_INLINE char16_t lowerCaseUnit(char16_t c) {
    return c < raw_scan_detail::LatinEnd ? raw_scan_detail::latinLowerCase[c]
                                         : raw_scan_detail::otherLowerCase(c);
}

// The scan step at s over the text as it stands (see scanTerminated: the text goes
// on or ends with a zero).
Q_ALWAYS_INLINE ScanStep scanUnlowered(const char16_t* s) {
    using spelling_detail::tables;
    const char16_t c0 = lowerCaseUnit(s[0]);
    if (c0 >= 128)
        return {spelling_detail::single(c0), 1};
    const char16_t want = tables.second[c0];
    if (want == 0) // most letters join none after them
        return {tables.single[c0], 1};
    const char16_t c1 = lowerCaseUnit(s[1]);
    // ssz and nny: the letter doubled before the second letter of its pair.
    if (Q_UNLIKELY(c1 == c0) && (c0 == u's' || c0 == u'n') && lowerCaseUnit(s[2]) == want)
        return {Piece(char(c0 - 32), char(c0 - 32)), 3};
    if (c1 == want)
        return {tables.pair[c0], 2};
    return {tables.single[c0], 1};
}

// Plain steps: a character whose key is one character (the blank, a to v and z,
// the digits, the printable punctuation, the accented vowels; in any case) and that
// starts neither a two-letter key nor a doubled s or n (ss, nn: the start of ssz and
// nny, left to the full step whatever follows). A run of them converts character
// by character, so the scan takes it at once.
struct PlainBlock {
    unsigned steps = 0; // a bit for each of 16 positions, the lowest for the first
#ifdef __SSE2__
    __m128i keys; // the key of each plain position
#else
    std::array<char, 16> keys{};
#endif
};

// The plain steps of the 16 characters from s on, as they stand; s[0] to s[16] must
// be readable.
#ifdef __SSE2__
Q_ALWAYS_INLINE PlainBlock plainBlock(const char16_t* s) {
    const auto load = [](const char16_t* at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    };
    const auto is16 = [](__m128i v, char16_t c) {
        return _mm_cmpeq_epi16(v, _mm_set1_epi16(short(c)));
    };
    // Latin-1 is taken a byte a character. Ő and ő stand in as ô, Ű and ű as û,
    // which have the same keys, and the Kelvin sign as its lower case k.
    const auto narrow = [&](__m128i v) {
        const __m128i q = _mm_or_si128(is16(v, u'ő'), is16(v, u'Ő'));
        const __m128i w = _mm_or_si128(is16(v, u'ű'), is16(v, u'Ű'));
        const __m128i k = is16(v, u'\u212A');
        const __m128i any = _mm_or_si128(_mm_or_si128(q, w), k);
        const __m128i stand = _mm_or_si128(_mm_or_si128(_mm_and_si128(q, _mm_set1_epi16(0xF4)),
                                                        _mm_and_si128(w, _mm_set1_epi16(0xFB))),
                                           _mm_and_si128(k, _mm_set1_epi16('k')));
        return _mm_or_si128(_mm_andnot_si128(any, v), stand);
    };
    // From 0x100 on a character saturates to 0xFF or 0, neither of them plain.
    __m128i c = _mm_packus_epi16(narrow(load(s)), narrow(load(s + 8)));
    // Signed bytes: 0x80 to 0xFF are below zero.
    const auto within = [](__m128i v, int low, int high) {
        return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(char(low - 1))),
                             _mm_cmplt_epi8(v, _mm_set1_epi8(char(high + 1))));
    };
    const auto is = [](__m128i v, int ch) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(char(ch))); };
    // Capitals: A to Z, and À to Þ but for the sign ×.
    const __m128i latinCapital = _mm_and_si128(_mm_cmpgt_epi8(c, _mm_set1_epi8(char(0xBF))),
                                               _mm_cmplt_epi8(c, _mm_set1_epi8(char(0xDF))));
    const __m128i capital =
        _mm_or_si128(within(c, 'A', 'Z'), _mm_andnot_si128(is(c, 0xD7), latinCapital));
    c = _mm_add_epi8(c, _mm_and_si128(capital, _mm_set1_epi8(0x20)));
    // The character after each, for the second letters (all ASCII).
    const char16_t last = s[16] < 128          ? raw_scan_detail::latinLowerCase[s[16]]
                          : s[16] == u'\u212A' ? u'k'
                                               : u'\0';
    const __m128i next =
        _mm_or_si128(_mm_srli_si128(c, 1), _mm_slli_si128(_mm_cvtsi32_si128(int(last)), 15));
    // The accented vowels of Latin-1 with keys of their own.
    __m128i accented = _mm_setzero_si128();
    __m128i keys = _mm_setzero_si128();
    const auto accent = [&](int letter, char key) {
        const __m128i at = is(c, letter);
        accented = _mm_or_si128(accented, at);
        keys = _mm_or_si128(keys, _mm_and_si128(at, _mm_set1_epi8(key)));
    };
    accent(0xE1, 'A'); // á
    accent(0xED, 'I'); // í
    accent(0xE9, 'E'); // é
    accent(0xF3, 'O'); // ó
    accent(0xFC, 'w'); // ü
    accent(0xF6, 'q'); // ö
    accent(0xF4, 'Q'); // ô
    accent(0xF5, 'Q'); // õ
    accent(0xFB, 'W'); // û
    accent(0xFA, 'U'); // ú
    const __m128i itself =
        _mm_or_si128(_mm_or_si128(within(c, ' ', '@'), within(c, '[', 'v')), within(c, 'z', '~'));
    const __m128i beforeY =
        _mm_and_si128(is(next, 'y'), _mm_or_si128(_mm_or_si128(is(c, 'g'), is(c, 'l')),
                                                  _mm_or_si128(is(c, 'n'), is(c, 't'))));
    const __m128i beforeS = _mm_and_si128(
        is(next, 's'), _mm_or_si128(_mm_or_si128(is(c, 'z'), is(c, 'c')), is(c, 's')));
    const __m128i beforeOthers =
        _mm_or_si128(_mm_or_si128(_mm_and_si128(is(next, 'k'), is(c, 'a')),
                                  _mm_and_si128(is(next, 'z'), is(c, 's'))),
                     _mm_and_si128(is(next, 'n'), is(c, 'n')));
    const __m128i starts = _mm_or_si128(_mm_or_si128(beforeY, beforeS), beforeOthers);
    const __m128i plain = _mm_or_si128(_mm_andnot_si128(starts, itself), accented);
    return {unsigned(_mm_movemask_epi8(plain)), _mm_or_si128(_mm_andnot_si128(accented, c), keys)};
}
#else
PlainBlock plainBlock(const char16_t* s);
#endif
