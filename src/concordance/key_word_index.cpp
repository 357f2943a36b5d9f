#include "concordance/key_word_index.h"

#include <cstring>

namespace {

constexpr std::size_t kFirstSlots = 4096;

} // namespace

KeyWordIndex::KeyWordIndex() {
    clear();
}

void KeyWordIndex::clear() {
    slots_.assign(kFirstSlots, Slot{});
    rests_.assign(kFirstSlots, 0);
    used_ = 0;
    store_.clear();
}

std::size_t KeyWordIndex::slotOf(QByteArrayView keyWord, Key key, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const auto length = std::uint32_t(keyWord.size());
    for (std::size_t slot = std::size_t(hash) & mask;; slot = (slot + 1) & mask) {
        const Slot& s = slots_[slot];
        if (s.length == 0)
            return slot;
        // One branch for the whole comparison of a word of up to sixteen bytes.
        if (((s.key.head ^ key.head) | (s.key.tail ^ key.tail) | (s.length ^ length)) != 0)
            continue;
        if (length <= kKeyBytes || std::memcmp(store_.constData() + rests_[slot],
                                               keyWord.data() + kKeyBytes, length - kKeyBytes) == 0)
            return slot;
    }
}

qsizetype KeyWordIndex::find(QByteArrayView keyWord, Key key, std::uint64_t hash) const {
    const Slot& s = slots_[slotOf(keyWord, key, hash)];
    return s.length == 0 ? kNew : s.node;
}

void KeyWordIndex::add(QByteArrayView keyWord, Key key, std::uint64_t hash, qsizetype node) {
    const std::size_t slot = slotOf(keyWord, key, hash);
    slots_[slot] = {key, std::uint32_t(keyWord.size()), std::int32_t(node)};
    if (keyWord.size() > kKeyBytes) {
        rests_[slot] = store_.size();
        store_.append(keyWord.sliced(kKeyBytes));
    }
    // Kept at most three quarters full: a miss still ends soon, and the table of a
    // book's vocabulary stays small.
    if (++used_ * 4 > slots_.size() * 3)
        grow();
}

void KeyWordIndex::grow() {
    std::vector<Slot> oldSlots(slots_.size() * 2);
    std::vector<qsizetype> oldRests(rests_.size() * 2, 0);
    oldSlots.swap(slots_);
    oldRests.swap(rests_);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < oldSlots.size(); ++i) {
        const Slot& s = oldSlots[i];
        if (s.length == 0)
            continue;
        const qsizetype length = qsizetype(s.length);
        const QByteArrayView rest =
            length > kKeyBytes
                ? QByteArrayView(store_.constData() + oldRests[i], length - kKeyBytes)
                : QByteArrayView();
        std::size_t slot = std::size_t(hash(length, s.key, rest)) & mask;
        while (slots_[slot].length != 0)
            slot = (slot + 1) & mask;
        slots_[slot] = s;
        rests_[slot] = oldRests[i];
    }
}
