#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <array>

// Hungarian spelling to key text. The text handed in is already lower case; the
// scan joins the double letters (and every "ak") into their one-character keys and
// drops every character that has no key.

// Zero, one or two key-text characters.
struct Piece {
    char chars[2] = {0, 0};
    int size = 0;

    constexpr Piece() = default;
    constexpr explicit Piece(char a) : chars{a, 0}, size(1) {}
    constexpr Piece(char a, char b) : chars{a, b}, size(2) {}

    QByteArrayView view() const { return QByteArrayView(chars, size); }
    bool isEmpty() const { return size == 0; }
    bool isBlank() const { return size == 1 && chars[0] == ' '; }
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
extern const std::array<char, 256> singleKeys; // 0: no key

inline Piece single(char16_t c) {
    if (c < 256) {
        const char key = singleKeys[c];
        return key ? Piece(key) : Piece();
    }
    if (c == u'ő')
        return Piece('Q');
    if (c == u'ű')
        return Piece('W');
    return Piece();
}

inline Piece pair(char16_t a, char16_t b) {
    switch (a) {
    case u'g':
        return b == u'y' ? Piece('G') : Piece();
    case u'a':
        return b == u'k' ? Piece('K') : Piece();
    case u'l':
        return b == u'y' ? Piece('L') : Piece();
    case u's':
        return b == u'z' ? Piece('S') : Piece();
    case u'z':
        return b == u's' ? Piece('Z') : Piece();
    case u'n':
        return b == u'y' ? Piece('N') : Piece();
    case u't':
        return b == u'y' ? Piece('T') : Piece();
    case u'c':
        return b == u's' ? Piece('C') : Piece();
    default:
        return Piece();
    }
}
} // namespace spelling_detail

// The scan step at position p (0 <= p < text.size()): the longest match first, three
// characters, then two, then one; no backtracking.
inline ScanStep scanStep(QStringView text, qsizetype p) {
    const QChar* s = text.data();
    const qsizetype left = text.size() - p;
    const char16_t c0 = s[p].unicode();
    if (left >= 2) {
        const char16_t c1 = s[p + 1].unicode();
        if (left >= 3 && c1 == c0 && (c0 == u's' || c0 == u'n')) {
            const char16_t c2 = s[p + 2].unicode();
            if (c0 == u's' && c2 == u'z')
                return {Piece('S', 'S'), 3};
            if (c0 == u'n' && c2 == u'y')
                return {Piece('N', 'N'), 3};
        }
        const Piece two = spelling_detail::pair(c0, c1);
        if (!two.isEmpty())
            return {two, 2};
    }
    return {spelling_detail::single(c0), 1};
}

// The whole text converted piece by piece (no rows).
QByteArray toKeyText(QStringView lowerCaseText);
