#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <array>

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
