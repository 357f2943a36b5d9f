/*
 * Builds the scan's lookup tables at compile time and converts text to keys with them. toKeyText
 * steps through a text with scanStep, which reads the tables inline, while GetTriple, GetDouble
 * and GetSingle each match a piece handed in alone. A new spelling therefore has to suit both
 * routes.
 */
#include "translate/spelling.h"

namespace spelling_detail {

namespace {

constexpr std::array<char, 256> buildSingleKeys() {
    std::array<char, 256> keys{};
    keys[' '] = ' ';
    // The loop stops at v: w, x and y stay zero, so a y outside a pair is dropped.
    for (int c = 'a'; c <= 'v'; ++c)
        keys[c] = char(c);
    keys['z'] = 'z';
    for (int c = 33; c <= 64; ++c)
        keys[c] = char(c);
    for (int c = 91; c <= 96; ++c)
        keys[c] = char(c);
    for (int c = 123; c <= 126; ++c)
        keys[c] = char(c);
    keys[u'á'] = 'A';
    keys[u'í'] = 'I';
    keys[u'é'] = 'E';
    keys[u'ó'] = 'O';
    keys[u'ü'] = 'w';
    keys[u'ö'] = 'q';
    keys[u'ô'] = 'Q'; // the usual stand-in for ő where the code page lacks it
    keys[u'õ'] = 'Q'; // what a Western keyboard types for ő
    keys[u'û'] = 'W'; // ... and for ű
    keys[u'ú'] = 'U';
    return keys;
}

constexpr Tables buildTables() {
    Tables t{};
    const std::array<char, 256> keys = buildSingleKeys();
    // fromKey turns a zero key into the empty piece; Piece(0) would count as one character.
    for (int c = 0; c < 256; ++c)
        t.single[c] = Piece::fromKey(keys[c]);
    // The two-letter table: first letter, second letter, key.
    const char pairs[][3] = {{'g', 'y', 'G'}, {'a', 'k', 'K'}, {'l', 'y', 'L'}, {'s', 'z', 'S'},
                             {'z', 's', 'Z'}, {'n', 'y', 'N'}, {'t', 'y', 'T'}, {'c', 's', 'C'}};
    // Indexed by first letter, so each may start only one pair; a second row would overwrite the
    // first.
    for (const auto& p : pairs) {
        t.second[p[0]] = char16_t(p[1]);
        t.pair[p[0]] = Piece(p[2]);
    }
    return t;
}

} // namespace

constinit const Tables tables = buildTables();

} // namespace spelling_detail

Piece GetTriple(QStringView next) {
    if (next == u"ssz")
        return Piece('S', 'S');
    if (next == u"nny")
        return Piece('N', 'N');
    return Piece();
}

Piece GetDouble(QStringView next) {
    if (next.size() != 2)
        return Piece();
    return spelling_detail::pair(next[0].unicode(), next[1].unicode());
}

Piece GetSingle(char16_t c) {
    return spelling_detail::single(c);
}

QByteArray toKeyText(QStringView text) {
    QByteArray out;
    // Enough room: two keys come only from three characters, as in "asszony" to "aSSoN".
    out.reserve(text.size());
    for (qsizetype p = 0; p < text.size();) {
        const ScanStep step = scanStep(text, p);
        if (!step.piece.isEmpty())
            out.append(step.piece.first());
        if (step.piece.size() == 2)
            out.append(step.piece.second());
        p += step.consumed;
    }
    return out;
}
