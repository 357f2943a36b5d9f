/*
 * Adds words to the index and rebuilds its slot table as it fills. A word's place numbers its
 * entry and its rest offset alike, so both lists must grow together.
 */
#include "concordance/key_word_index.h"

#include <cstring>

namespace {

// A power of two, since slots are picked by masking the hash.
constexpr std::size_t kFirstSlots = 4096;

} // namespace

KeyWordIndex::KeyWordIndex() {
    clear();
}

void KeyWordIndex::clear() {
    slots_.assign(kFirstSlots, Slot{});
    entries_.clear();
    rests_.clear();
    store_.clear();
}

qsizetype KeyWordIndex::add(QByteArrayView keyWord, Key key, std::uint64_t hash) {
    const auto place = qsizetype(entries_.size());
    slots_[slotOf(keyWord, key, hash)] = {std::uint32_t(hash >> 32), std::int32_t(place)};
    entries_.push_back({key, keyWord.size()});
    // Pushed for short words too, to keep rests_ in step with entries_; a word of 20 bytes then
    // stores its last 4.
    rests_.push_back(store_.size());
    if (keyWord.size() > kKeyBytes)
        store_.append(keyWord.sliced(kKeyBytes));
    // Kept at most three quarters full: a miss still ends soon, and a slot that
    // holds another word is passed over on its check alone.
    if (entries_.size() * 4 > slots_.size() * 3)
        grow();
    return place;
}

void KeyWordIndex::grow() {
    slots_.assign(slots_.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t place = 0; place < entries_.size(); ++place) {
        const Entry& e = entries_[place];
        const QByteArrayView rest =
            e.length > kKeyBytes
                ? QByteArrayView(store_.constData() + rests_[place], e.length - kKeyBytes)
                : QByteArrayView();
        // Entries keep no hash, so it is worked out again and must equal the one add() was given,
        // or find() would miss the word.
        const std::uint64_t h = hash(e.length, e.key, rest);
        std::size_t slot = std::size_t(h) & mask;
        while (slots_[slot].place >= 0)
            slot = (slot + 1) & mask;
        slots_[slot] = {std::uint32_t(h >> 32), std::int32_t(place)};
    }
}
