#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <array>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Hungarian spelling to key text. The text handed in is already lower case; the
// scan joins the double letters (and every "ak") into their one-character keys and
// drops every character that has no key.

// Zero, one or two key-text characters, packed in one word (first character in
// the low byte, the second above it, the count in the third byte) so that the scan
// hands pieces around in a register.
class Piece {
public:
    constexpr Piece() = default;
    constexpr explicit Piece(char a) : bits_(quint8(a) | 1u << 16) {}
    constexpr Piece(char a, char b) : bits_(quint8(a) | quint32(quint8(b)) << 8 | 2u << 16) {}

    static constexpr Piece fromKey(char key) { return key ? Piece(key) : Piece(); }

    constexpr int size() const { return int(bits_ >> 16); }
    constexpr char first() const { return char(bits_ & 0xFF); }
    constexpr char second() const { return char(bits_ >> 8 & 0xFF); }
    constexpr bool isEmpty() const { return bits_ == 0; }
    constexpr bool isBlank() const { return bits_ == Piece(' ').bits_; }
    QByteArray bytes() const {
        const char chars[2] = {first(), second()};
        return QByteArray(chars, size());
    }

private:
    quint32 bits_ = 0;
};

// "ssz" gives "SS" and "nny" gives "NN" (the long sz and ny as two letters);
// anything else, and fewer than three characters, the empty piece.
Piece GetTriple(QStringView next);

// One of the two-letter table's rows (gy ak ly sz zs ny ty cs), compared on exactly
// two characters; anything else the empty piece.
Piece GetDouble(QStringView next);

// The key of one character: the blank, a to v and z and the printable punctuation
// and digits stand for themselves, the accented vowels have keys of their own (a
// Western õ and û and the substitute ô count as ő and ű); everything else, upper
// case included, gives the empty piece and is dropped.
Piece GetSingle(char16_t c);

struct ScanStep {
    Piece piece;
    int consumed = 1; // 3, 2 or 1; an empty piece still consumes its character
};

namespace spelling_detail {
// The scan runs once for every character of a text, so its tables are looked up
// with as few branches as possible.
struct Tables {
    std::array<Piece, 256> single;    // the key of each character below 256
    std::array<char16_t, 128> second; // the second letter of a two-letter key, 0: none
    std::array<Piece, 128> pair;      // ... and its key
};
extern const Tables tables;

Q_ALWAYS_INLINE Piece single(char16_t c) {
    if (c < 256)
        return tables.single[c];
    if (c == u'ő')
        return Piece('Q');
    if (c == u'ű')
        return Piece('W');
    return Piece();
}

Q_ALWAYS_INLINE Piece pair(char16_t a, char16_t b) {
    if (a >= 128 || tables.second[a] == 0 || tables.second[a] != b)
        return Piece();
    return tables.pair[a];
}

// The scan step at s, where s[0] is a character and the text goes on or ends with
// a zero (as a QString's data does), so the step may look up to two further
// characters without counting.
Q_ALWAYS_INLINE ScanStep scanTerminated(const char16_t* s) {
    const char16_t c0 = s[0];
    if (c0 >= 128)
        return {single(c0), 1};
    const char16_t c1 = s[1];
    const char16_t want = tables.second[c0];
    // ssz and nny: the letter doubled before the second letter of its pair.
    const bool doubled = (c1 == c0) & ((c0 == u's') | (c0 == u'n')); // rare: one branch
    if (doubled && s[2] == want)
        return {Piece(char(c0 - 32), char(c0 - 32)), 3};
    // A branch rather than a select: the next step's position then need not wait
    // for this comparison, and most characters stand alone.
    if (Q_UNLIKELY((c1 == want) & (want != 0)))
        return {tables.pair[c0], 2};
    return {tables.single[c0], 1};
}

// Plain steps: a character that stands for itself (the blank, a to v and z, the
// digits and the printable punctuation) and starts neither a two-letter key nor a
// doubled s or n (ss, nn: the start of ssz and nny, taken apart by the full step
// whatever follows). A run of them converts as it stands, so the scan takes it at
// once. Gives a bit for each of the 16 positions from s on (the lowest for s[0]);
// s[0] to s[16] must be readable.
#ifdef __SSE2__
Q_ALWAYS_INLINE unsigned plainSteps(const char16_t* s) {
    const auto bytesAt = [](const char16_t* at) {
        // From 0x100 on a character saturates to 0xFF or 0, neither of them a key.
        return _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 8)));
    };
    const __m128i c = bytesAt(s);
    const __m128i next = bytesAt(s + 1);
    const auto is = [](__m128i v, char ch) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(ch)); };
    // Signed bytes: from 0x80 on they are below the blank.
    const auto within = [](__m128i v, char low, char high) {
        return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(char(low - 1))),
                             _mm_cmplt_epi8(v, _mm_set1_epi8(char(high + 1))));
    };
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
    return unsigned(_mm_movemask_epi8(_mm_andnot_si128(starts, itself)));
}
#else
inline unsigned plainSteps(const char16_t* s) {
    unsigned plain = 0;
    for (int i = 0; i < 16; ++i) {
        const char16_t c = s[i];
        if (c >= 128 || (s[i + 1] == c && (c == u's' || c == u'n')))
            continue;
        const ScanStep step = scanTerminated(s + i); // not doubled: reads no further
        if (step.consumed == 1 && step.piece.size() == 1 && step.piece.first() == char(c))
            plain |= 1u << i;
    }
    return plain;
}
#endif

// The scan step on the left characters starting at s (left >= 1).
Q_ALWAYS_INLINE ScanStep scanAt(const char16_t* s, qsizetype left) {
    if (left >= 3)
        return scanTerminated(s);
    const char16_t rest[3] = {s[0], left >= 2 ? s[1] : u'\0', u'\0'};
    return scanTerminated(rest);
}
} // namespace spelling_detail

// The scan step at position p (0 <= p < text.size()): the longest match first, three
// characters, then two, then one; no backtracking.
Q_ALWAYS_INLINE ScanStep scanStep(QStringView text, qsizetype p) {
    return spelling_detail::scanAt(text.utf16() + p, text.size() - p);
}

// The whole text converted piece by piece (no rows).
QByteArray toKeyText(QStringView lowerCaseText);
