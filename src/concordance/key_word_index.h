#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

// Every distinct key-text word met so far, with the word node the concordance
// filed it under the first time. Most words of a document have been met before:
// finding one here costs a hash of its key bytes and, for a word of at most
// sixteen characters, one comparison with a slot that holds the word itself, with
// no spelling, no width check (it has counted already) and no look-up by spelling.
class KeyWordIndex {
public:
    KeyWordIndex();

    // A word's first sixteen bytes packed into two numbers, the first byte lowest
    // and missing bytes 0.
    struct Key {
        std::uint64_t head = 0; // bytes 0 to 7
        std::uint64_t tail = 0; // bytes 8 to 15
    };
    static constexpr qsizetype kKeyBytes = 16;

    // What find() gives for a word not met yet.
    static constexpr qsizetype kNew = -2;

    // Up to eight bytes from p (n of them, 0 to 8) packed, the first lowest. Reads
    // eight bytes in one go when `limit` leaves room.
    static std::uint64_t packed(const char* p, qsizetype n, const char* limit);
    static Key keyOf(QByteArrayView keyWord, const char* limit);
    static Key keyOf(QByteArrayView keyWord) { return keyOf(keyWord, keyWord.end()); }

    // The hash of a word (not empty) of `length` bytes with its key and the bytes
    // after its sixteenth.
    static std::uint64_t hash(qsizetype length, Key key, QByteArrayView rest);
    static std::uint64_t hash(QByteArrayView keyWord, Key key) {
        return hash(keyWord.size(), key,
                    keyWord.size() > kKeyBytes ? keyWord.sliced(kKeyBytes) : QByteArrayView());
    }

    // Asks the processor to fetch the slot of a hash ahead of find(), so that the
    // words of a line are looked up while the memory of the next is on its way.
    void prefetch(std::uint64_t hash) const {
        __builtin_prefetch(&slots_[std::size_t(hash) & (slots_.size() - 1)]);
    }

    // The node `keyWord` (not empty; `key` and `hash` its own) was filed under, -1
    // when it was not filed, or kNew.
    qsizetype find(QByteArrayView keyWord, Key key, std::uint64_t hash) const;

    // Adds `keyWord`, which find() has just not found, with its node (or -1).
    void add(QByteArrayView keyWord, Key key, std::uint64_t hash, qsizetype node);

    void clear();

private:
    struct Slot {
        Key key;
        std::uint32_t length = 0; // 0: empty (a word is never empty)
        std::int32_t node = -1;
    };
    // The slot holding `keyWord`, or the empty slot where it would go.
    std::size_t slotOf(QByteArrayView keyWord, Key key, std::uint64_t hash) const;
    void grow();

    std::vector<Slot> slots_;
    // Beside each slot of a word longer than sixteen bytes: where the rest of it is
    // kept in the store.
    std::vector<qsizetype> rests_;
    std::size_t used_ = 0;
    QByteArray store_;
};

inline std::uint64_t KeyWordIndex::packed(const char* p, qsizetype n, const char* limit) {
    if (n <= 0)
        return 0;
    std::uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        if (limit - p >= 8) {
            std::memcpy(&v, p, 8);
            return n >= 8 ? v : v & ((std::uint64_t(1) << (8 * n)) - 1);
        }
    }
    for (qsizetype i = 0; i < qMin<qsizetype>(n, 8); ++i)
        v |= std::uint64_t(uchar(p[i])) << (8 * i);
    return v;
}

inline KeyWordIndex::Key KeyWordIndex::keyOf(QByteArrayView keyWord, const char* limit) {
    const char* p = keyWord.data();
    return {packed(p, keyWord.size(), limit), packed(p + 8, keyWord.size() - 8, limit)};
}

// The key and the length folded together, then the rest eight bytes at a time, so
// that every byte reaches the low bits that pick the slot.
inline std::uint64_t KeyWordIndex::hash(qsizetype length, Key key, QByteArrayView rest) {
    std::uint64_t h = key.head ^ (std::uint64_t(length) * 0x9E3779B97F4A7C15ull);
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull ^ key.tail;
    for (qsizetype i = 0; i < rest.size(); i += 8)
        h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull ^
            packed(rest.data() + i, rest.size() - i, rest.end());
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}
