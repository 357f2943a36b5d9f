/*
 * Files spelled words under their letter nodes, counts them, and finds them again through a hash
 * table with linear probing. fileUnder() asks find() for the word and either raises its count or
 * appends it to words_, counts_ and its letter's list and fills the slot find() ended on. Those
 * containers refer to each other by index and must change together. Words are removed only all at
 * once by clear(), so a node's number holds until then and probing needs no marks for deleted
 * slots.
 */
#include "concordance/concordance_tree.h"

#include <QHashFunctions>
#include <bit>

namespace {

// The first one or two characters of a text packed in one number (a missing
// second character is 0), so that a prefix compares as an integer.
quint32 packPrefix(QStringView text, int length) {
    // "SZ" packs to 0x005A0053 at length 2 and to 0x53 at length 1; an empty text gives 0.
    const quint32 first = !text.isEmpty() ? text[0].unicode() : 0;
    const quint32 second = length > 1 && text.size() > 1 ? text[1].unicode() : 0;
    return first | second << 16;
}

// The letter nodes' prefixes of one and two characters, in the nodes' order.
struct LetterPrefixes {
    std::array<quint32, ConcordanceTree::kLetterCount> one{};
    std::array<quint32, ConcordanceTree::kLetterCount> two{};
};

const LetterPrefixes& letterPrefixes() {
    static const LetterPrefixes prefixes = [] {
        LetterPrefixes p;
        const auto& letters = ConcordanceTree::letterTexts();
        for (int i = 0; i < ConcordanceTree::kLetterCount; ++i) {
            p.one[i] = packPrefix(letters[i], 1);
            p.two[i] = packPrefix(letters[i], 2);
        }
        return p;
    }();
    return prefixes;
}

// The letter seeds the hash because the same spelling can be filed under two letters, as "SZ" is
// under S with length 1 and under SZ with length 2.
size_t wordHash(int letter, QStringView word) {
    return qHash(word, size_t(letter) * 0x9E3779B97F4A7C15ull);
}

} // namespace

const std::array<QString, ConcordanceTree::kLetterCount>& ConcordanceTree::letterTexts() {
    static const std::array<QString, kLetterCount> letters = {
        QStringLiteral("A"), QStringLiteral("AK"), QStringLiteral("Á"),  QStringLiteral("B"),
        QStringLiteral("C"), QStringLiteral("CS"), QStringLiteral("D"),  QStringLiteral("E"),
        QStringLiteral("É"), QStringLiteral("F"),  QStringLiteral("G"),  QStringLiteral("GY"),
        QStringLiteral("H"), QStringLiteral("I"),  QStringLiteral("Í"),  QStringLiteral("J"),
        QStringLiteral("K"), QStringLiteral("L"),  QStringLiteral("LY"), QStringLiteral("M"),
        QStringLiteral("N"), QStringLiteral("NY"), QStringLiteral("O"),  QStringLiteral("Ó"),
        QStringLiteral("Ö"), QStringLiteral("Ő"),  QStringLiteral("P"),  QStringLiteral("R"),
        QStringLiteral("S"), QStringLiteral("SZ"), QStringLiteral("T"),  QStringLiteral("TY"),
        QStringLiteral("U"), QStringLiteral("Ú"),  QStringLiteral("Ü"),  QStringLiteral("Ű"),
        QStringLiteral("V"), QStringLiteral("Z"),  QStringLiteral("ZS"),
    };
    return letters;
}

// find() masks with the table's size less one, so the table must have slots before the first word
// is filed.
ConcordanceTree::ConcordanceTree() {
    clear();
}

void ConcordanceTree::clear() {
    words_.clear();
    counts_.clear();
    for (auto& list : byLetter_)
        list.clear();
    // The size must stay a power of two for the masking in find() and grow(), which only doubles
    // it.
    slots_.assign(1024, Slot{});
    occurrences_ = 0;
}

int ConcordanceTree::letterFor(QStringView word, int firstLetterLength) {
    const LetterPrefixes& prefixes = letterPrefixes();
    const auto& table = firstLetterLength > 1 ? prefixes.two : prefixes.one;
    const quint32 wanted = packPrefix(word, firstLetterLength);
    if (wanted == 0)
        return -1;
    // The first match wins: at length 1 both S and SZ pack to 0x53, and S is taken because it
    // stands earlier in letterTexts().
    for (int i = 0; i < kLetterCount; ++i)
        if (table[i] == wanted)
            return i;
    return -1;
}

int ConcordanceTree::AddInTree(QStringView word, int firstLetterLength) {
    const int letter = letterFor(word, firstLetterLength);
    if (letter >= 0)
        fileUnder(letter, word);
    return letter;
}

// Gives the word's index in words_, or for a miss the complement of the free slot, which is
// negative even for slot 0 (-1). The loop has no other end, so the table must always keep an empty
// slot.
qsizetype ConcordanceTree::find(int letter, QStringView word, size_t hash) const {
    const size_t mask = slots_.size() - 1;
    const auto check = std::uint32_t(std::uint64_t(hash) >> 32);
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot s = slots_[slot];
        if (s.index < 0)
            return ~qsizetype(slot);
        // The check is the hash's upper half, while the probe starts from its low bits, so
        // neighbours in a run mostly differ here.
        if (s.check != check)
            continue;
        const Entry& entry = words_[size_t(s.index)];
        if (entry.hash == hash && entry.letter == letter && QStringView(entry.text) == word)
            return s.index;
    }
}

// Slots are placed again from the stored hashes without reading the texts; the words are known to
// be distinct, so the first free slot will do.
void ConcordanceTree::grow() {
    slots_.assign(slots_.size() * 2, Slot{});
    const size_t mask = slots_.size() - 1;
    for (size_t i = 0; i < words_.size(); ++i) {
        const size_t hash = words_[i].hash;
        size_t slot = hash & mask;
        while (slots_[slot].index >= 0)
            slot = (slot + 1) & mask;
        slots_[slot] = {std::uint32_t(std::uint64_t(hash) >> 32), std::int32_t(i)};
    }
}

qsizetype ConcordanceTree::fileUnder(int letter, QStringView word) {
    const size_t hash = wordHash(letter, word);
    const qsizetype found = find(letter, word, hash);
    if (found >= 0) {
        addOccurrences(found, 1);
        return found;
    }
    ++occurrences_;
    const qsizetype index = qsizetype(words_.size());
    words_.push_back({word.toString(), hash, letter});
    counts_.push_back(1);
    byLetter_[letter].push_back(index);
    // This must come before grow(), as the slot number in `found` belongs to the present table.
    // With 1024 slots, the 513th word brings the doubling to 2048.
    slots_[size_t(~found)] = {std::uint32_t(std::uint64_t(hash) >> 32), std::int32_t(index)};
    // Kept at most half full, so a miss ends soon.
    if (words_.size() * 2 > slots_.size())
        grow();
    return index;
}

QString countNodeText(qint64 count) {
    return count == 1 ? QStringLiteral("1") : u' ' + QString::number(count);
}
