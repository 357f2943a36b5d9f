#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <cstring>
#include <vector>

// Every distinct key-text word met so far, with the word node the concordance
// filed it under the first time. Most words of a document have been met before:
// finding one here costs a hash of its key bytes and, for a word of at most eight
// characters, a look at one 16-byte slot, with no spelling, no width check (it has
// counted already) and no look-up by spelling.
class KeyWordIndex {
public:
    KeyWordIndex();

    // Bytes of a word kept in its slot.
    static constexpr qsizetype kHeadBytes = 8;

    // What find() gives for a word not met yet.
    static constexpr qsizetype kNew = -2;

    // A word's first eight bytes packed into one number, the first byte lowest and
    // missing bytes 0.
    static std::uint64_t headOf(QByteArrayView keyWord);

    // The hash of a word (not empty) and its head.
    static std::uint64_t hash(QByteArrayView keyWord, std::uint64_t head);

    // Asks the processor to fetch the slot of a hash ahead of find(), so that the
    // words of a line are looked up while the memory of the next is on its way.
    void prefetch(std::uint64_t hash) const {
        __builtin_prefetch(&slots_[std::size_t(hash) & (slots_.size() - 1)]);
    }

    // The node `keyWord` (not empty; `head` and `hash` its own) was filed under, -1
    // when it was not filed, or kNew.
    qsizetype find(QByteArrayView keyWord, std::uint64_t head, std::uint64_t hash) const;

    // Adds `keyWord`, which find() has just not found, with its node (or -1).
    void add(QByteArrayView keyWord, std::uint64_t head, std::uint64_t hash, qsizetype node);

    void clear();

private:
    struct Slot {
        std::uint64_t head = 0;
        std::uint32_t length = 0; // 0: empty (a word is never empty)
        std::int32_t node = -1;
    };
    // The slot holding `keyWord`, or the empty slot where it would go.
    std::size_t slotOf(QByteArrayView keyWord, std::uint64_t head, std::uint64_t hash) const;
    void grow();

    std::vector<Slot> slots_;
    // Beside each slot of a word longer than eight bytes: where the rest of it is
    // kept in the store.
    std::vector<qsizetype> tails_;
    std::size_t used_ = 0;
    QByteArray store_;
};

inline std::uint64_t KeyWordIndex::headOf(QByteArrayView keyWord) {
    std::uint64_t head = 0;
    const qsizetype n = qMin(keyWord.size(), KeyWordIndex::kHeadBytes);
    for (qsizetype i = 0; i < n; ++i)
        head |= std::uint64_t(uchar(keyWord[i])) << (8 * i);
    return head;
}

// The head and the length, then the rest eight bytes at a time, folded so that
// every byte reaches the low bits that pick the slot.
inline std::uint64_t KeyWordIndex::hash(QByteArrayView keyWord, std::uint64_t head) {
    std::uint64_t h = head ^ (std::uint64_t(keyWord.size()) * 0x9E3779B97F4A7C15ull);
    for (qsizetype i = KeyWordIndex::kHeadBytes; i < keyWord.size(); i += 8) {
        std::uint64_t v = 0;
        std::memcpy(&v, keyWord.data() + i, std::size_t(qMin<qsizetype>(8, keyWord.size() - i)));
        h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull ^ v;
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}
