#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

// Every distinct key-text word met so far, numbered in the order they were added
// (their places), so that the caller keeps what it needs of a word in arrays by
// place. Most words of a document have been met before: finding one costs a hash
// of its key bytes, one look at a table of eight bytes a slot that holds a part of
// each word's hash beside its place, and for a word of at most sixteen characters
// one comparison with the word's first sixteen bytes, kept by place. The table
// stays small enough to stay in the cache, and the places of the frequent words,
// met early, lie close together.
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

    // Up to eight bytes from p (n of them, 0 to 8) packed, the first lowest. Reads
    // eight bytes in one go when `limit` leaves room.
    static std::uint64_t packed(const char* p, qsizetype n, const char* limit);
    static Key keyOf(QByteArrayView keyWord, const char* limit);

    // The hash of a word (not empty) of `length` bytes with its key and the bytes
    // after its sixteenth.
    static std::uint64_t hash(qsizetype length, Key key, QByteArrayView rest);
    static std::uint64_t hash(QByteArrayView keyWord, Key key) {
        return hash(keyWord.size(), key,
                    keyWord.size() > kKeyBytes ? keyWord.sliced(kKeyBytes) : QByteArrayView());
    }

    // Asks the processor to fetch the slot of a hash ahead of its look-up.
    void prefetch(std::uint64_t hash) const {
        __builtin_prefetch(&slots_[std::size_t(hash) & (slots_.size() - 1)]);
    }

    // The place of `keyWord` (not empty; `key` and `hash` its own), or -1 when it
    // has not been added.
    qsizetype find(QByteArrayView keyWord, Key key, std::uint64_t hash) const {
        return slots_[slotOf(keyWord, key, hash)].place;
    }

    // Adds `keyWord`, which find() has just not found, and gives its place.
    qsizetype add(QByteArrayView keyWord, Key key, std::uint64_t hash);

    // Words added.
    qsizetype size() const { return qsizetype(entries_.size()); }

    void clear();

private:
    struct Slot {
        std::uint32_t check = 0; // the hash's high half
        std::int32_t place = -1; // -1: empty; 2^31 words are more than memory holds
    };
    struct Entry {
        Key key;
        qsizetype length = 0;
    };
    // The slot holding `keyWord`, or the empty slot where it would go.
    std::size_t slotOf(QByteArrayView keyWord, Key key, std::uint64_t hash) const;
    void grow();

    std::vector<Slot> slots_;
    std::vector<Entry> entries_; // by place
    // By place, for a word longer than sixteen bytes: where the rest of it is kept
    // in the store.
    std::vector<qsizetype> rests_;
    QByteArray store_;
};

inline std::size_t KeyWordIndex::slotOf(QByteArrayView keyWord, Key key, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const auto check = std::uint32_t(hash >> 32);
    for (std::size_t slot = std::size_t(hash) & mask;; slot = (slot + 1) & mask) {
        const Slot s = slots_[slot];
        if (s.place < 0)
            return slot;
        if (s.check != check)
            continue;
        // One branch for the whole comparison of a word of up to sixteen bytes.
        const Entry& e = entries_[size_t(s.place)];
        if (((e.key.head ^ key.head) | (e.key.tail ^ key.tail) |
             std::uint64_t(e.length ^ keyWord.size())) != 0)
            continue;
        if (e.length <= kKeyBytes ||
            std::memcmp(store_.constData() + rests_[size_t(s.place)], keyWord.data() + kKeyBytes,
                        size_t(e.length - kKeyBytes)) == 0)
            return slot;
    }
}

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
