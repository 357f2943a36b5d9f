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
    tails_.assign(kFirstSlots, 0);
    used_ = 0;
    store_.clear();
}

std::size_t KeyWordIndex::slotOf(QByteArrayView keyWord, std::uint64_t head,
                                 std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const auto length = std::uint32_t(keyWord.size());
    for (std::size_t slot = std::size_t(hash) & mask;; slot = (slot + 1) & mask) {
        const Slot& s = slots_[slot];
        if (s.length == 0)
            return slot;
        if (s.head != head || s.length != length)
            continue;
        if (length <= kHeadBytes ||
            std::memcmp(store_.constData() + tails_[slot], keyWord.data() + kHeadBytes,
                        length - kHeadBytes) == 0)
            return slot;
    }
}

qsizetype KeyWordIndex::find(QByteArrayView keyWord, std::uint64_t head, std::uint64_t hash) const {
    const Slot& s = slots_[slotOf(keyWord, head, hash)];
    return s.length == 0 ? kNew : s.node;
}

void KeyWordIndex::add(QByteArrayView keyWord, std::uint64_t head, std::uint64_t hash,
                       qsizetype node) {
    const std::size_t slot = slotOf(keyWord, head, hash);
    slots_[slot] = {head, std::uint32_t(keyWord.size()), std::int32_t(node)};
    if (keyWord.size() > kHeadBytes) {
        tails_[slot] = store_.size();
        store_.append(keyWord.sliced(kHeadBytes));
    }
    // Kept at most half full, so a miss ends soon.
    if (++used_ * 2 > slots_.size())
        grow();
}

void KeyWordIndex::grow() {
    std::vector<Slot> oldSlots(slots_.size() * 2);
    std::vector<qsizetype> oldTails(tails_.size() * 2, 0);
    oldSlots.swap(slots_);
    oldTails.swap(tails_);
    const std::size_t mask = slots_.size() - 1;
    QByteArray word;
    for (std::size_t i = 0; i < oldSlots.size(); ++i) {
        const Slot& s = oldSlots[i];
        if (s.length == 0)
            continue;
        word.resize(qsizetype(s.length));
        for (qsizetype k = 0; k < qMin(word.size(), kHeadBytes); ++k)
            word[k] = char(s.head >> (8 * k));
        if (word.size() > kHeadBytes)
            std::memcpy(word.data() + kHeadBytes, store_.constData() + oldTails[i],
                        std::size_t(word.size() - kHeadBytes));
        std::size_t slot = std::size_t(hash(word, s.head)) & mask;
        while (slots_[slot].length != 0)
            slot = (slot + 1) & mask;
        slots_[slot] = s;
        tails_[slot] = oldTails[i];
    }
}
