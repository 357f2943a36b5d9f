/*
 * Finds, counts and replaces text without regard to the case of A to Z, by passing both sides
 * through fold before comparing. Forward scans, countBackward's included, go through
 * FoldedSearcher, which is built once per needle and then asked for one match after another;
 * findBackward instead steps down position by position. The public functions turn away an empty
 * needle before a searcher is built, because its constructor reads the needle's last character.
 */
#include "find/key_text_search.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

unsigned char fold(char c) {
    // Unsigned, so that bytes from 128 up index skip_ as 128 to 255 and not as negative numbers.
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

bool restMatches(const char* at, QByteArrayView needle) {
    for (qsizetype i = 0; i < needle.size(); ++i)
        if (fold(at[i]) != fold(needle[i]))
            return false;
    return true;
}

// Horspool's search on folded characters: the skip table is indexed by the folded
// character under the needle's last position.
class FoldedSearcher {
public:
    explicit FoldedSearcher(QByteArrayView needle) : needle_(needle) {
        const qsizetype m = needle.size();
        skip_.fill(m);
        // The last character is left out: its distance would be 0 and find would stop advancing.
        // For abca the skips are a 3, b 2, c 1, and 4 for other characters.
        for (qsizetype i = 0; i + 1 < m; ++i)
            skip_[fold(needle[i])] = m - 1 - i;
        last_ = fold(needle[m - 1]);
    }

    qsizetype find(QByteArrayView text, qsizetype from) const {
        const qsizetype m = needle_.size();
        const qsizetype lastStart = text.size() - m;
        const char* data = text.data();
        for (qsizetype pos = from; pos <= lastStart;) {
            const unsigned char c = fold(data[pos + m - 1]);
            if (c == last_ && restMatches(data + pos, needle_.first(m - 1)))
                return pos;
            pos += skip_[c];
        }
        return -1;
    }

private:
    // A view, so the needle's characters must outlive the searcher.
    QByteArrayView needle_;
    std::array<qsizetype, 256> skip_{};
    unsigned char last_ = 0;
};

} // namespace

namespace key_text_search {

bool sameLetter(char a, char b) {
    return fold(a) == fold(b);
}

bool matchesAt(QByteArrayView text, qsizetype pos, QByteArrayView needle) {
    if (needle.isEmpty() || pos < 0 || pos > text.size() - needle.size())
        return false;
    return restMatches(text.data() + pos, needle);
}

qsizetype findForward(QByteArrayView text, qsizetype from, QByteArrayView needle) {
    if (needle.isEmpty())
        return -1;
    return FoldedSearcher(needle).find(text, from < 0 ? 0 : from);
}

qsizetype findBackward(QByteArrayView text, qsizetype from, QByteArrayView needle) {
    if (needle.isEmpty())
        return -1;
    const unsigned char first = fold(needle[0]);
    for (qsizetype pos = std::min(from, text.size() - needle.size()); pos >= 0; --pos)
        if (fold(text[pos]) == first && restMatches(text.data() + pos, needle))
            return pos;
    return -1;
}

qsizetype countForward(QByteArrayView text, qsizetype from, QByteArrayView needle) {
    if (needle.isEmpty())
        return 0;
    const FoldedSearcher searcher(needle);
    qsizetype count = 0;
    // Counting aa in aaaa gives 2, at 0 and 2.
    for (qsizetype pos = searcher.find(text, std::max<qsizetype>(from, 0)); pos >= 0;
         pos = searcher.find(text, pos + needle.size()))
        ++count;
    return count;
}

qsizetype countBackward(QByteArrayView text, qsizetype from, QByteArrayView needle) {
    if (needle.isEmpty())
        return 0;
    const FoldedSearcher searcher(needle);
    qsizetype count = 0;
    // Moving on by one finds overlaps: aa in aaaa with from 2 is met at 0, 1 and 2, so the count
    // is 3.
    for (qsizetype pos = searcher.find(text, 0); pos >= 0 && pos <= from;
         pos = searcher.find(text, pos + 1))
        ++count;
    return count;
}

Replaced replaceAll(QByteArrayView text, QByteArrayView needle, QByteArrayView with) {
    Replaced out;
    if (needle.isEmpty()) {
        out.text = text.toByteArray();
        return out;
    }
    const FoldedSearcher searcher(needle);
    qsizetype copied = 0;
    for (qsizetype pos = searcher.find(text, 0); pos >= 0;
         pos = searcher.find(text, pos + needle.size())) {
        if (out.count == 0)
            out.text.reserve(text.size() + (with.size() > needle.size() ? text.size() / 8 : 0));
        // Copies the untouched stretch since the previous match. For ab to c in xabyab, x and c go
        // in first, then y and c, leaving lastStart at 3.
        out.text.append(text.sliced(copied, pos - copied));
        out.lastStart = out.text.size();
        out.text.append(with);
        copied = pos + needle.size();
        ++out.count;
    }
    // Adds the tail, or the whole text when nothing matched.
    out.text.append(text.sliced(copied));
    return out;
}

} // namespace key_text_search
