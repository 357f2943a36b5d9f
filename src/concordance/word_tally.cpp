#include "concordance/word_tally.h"

#include <bit>
#include <cstring>

namespace {

constexpr bool littleEndian = std::endian::native == std::endian::little;

// The high bit of every byte of `eight` that is a blank, exact up to the first
// blank (a later byte may be marked falsely, which the caller never looks at).
constexpr std::uint64_t blankBytes(std::uint64_t eight) {
    const std::uint64_t x = eight ^ 0x2020202020202020ull;
    return (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
}

// The first blank from p on, or end.
const char* endOfWord(const char* p, const char* end) {
    if constexpr (littleEndian) {
        for (; end - p >= 8; p += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, p, 8);
            if (const std::uint64_t blanks = blankBytes(eight))
                return p + std::countr_zero(blanks) / 8;
        }
    }
    while (p < end && *p != ' ')
        ++p;
    return p;
}

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

void WordTally::addLine(QByteArrayView line) {
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p < end) {
        while (p < end && *p == ' ')
            ++p;
        if (p == end)
            break;
        const char* const start = p;
        // Eight bytes at a time where the line has them: most words end within the
        // first eight.
        if (littleEndian && end - p >= 8) {
            std::uint64_t eight;
            std::memcpy(&eight, p, 8);
            const std::uint64_t blanks = blankBytes(eight);
            p = blanks ? p + std::countr_zero(blanks) / 8 : endOfWord(p + 8, end);
        } else {
            p = endOfWord(p, end);
        }
        QByteArrayView word(start, p - start);
        if (word.size() > 1 && !isAsciiLetter(word.back()))
            word.chop(1);
        addWord(word, end);
    }
}

void WordTally::addWord(QByteArrayView word, const char* limit) {
    const KeyWordIndex::Key key = KeyWordIndex::keyOf(word, limit);
    const std::uint64_t hash = KeyWordIndex::hash(word, key);
    if (const qsizetype place = index_.find(word, key, hash); place >= 0) {
        ++counts_[size_t(place)];
        return;
    }
    index_.add(word, key, hash);
    counts_.push_back(1);
    distinct_.push_back({{}, key, hash, 0});
    offsets_.push_back(store_.size());
    store_.append(word);
}

void WordTally::finish() {
    for (size_t i = 0; i < distinct_.size(); ++i) {
        distinct_[i].count = counts_[i];
        const qsizetype end = i + 1 < offsets_.size() ? offsets_[i + 1] : store_.size();
        distinct_[i].bytes = QByteArrayView(store_.constData() + offsets_[i], end - offsets_[i]);
    }
}
