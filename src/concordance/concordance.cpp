#include "concordance/concordance.h"

#include "editor/glyph_code.h"
#include "editor/key_text_box.h"

#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace {

// What the tree needs of one key character, looked up once for all 256.
struct KeyCharacter {
    char16_t spelling[2] = {};
    int length = 0;  // characters of the spelling: 1, or 2 for the double letters and AK
    int letter = -1; // letter node of a word beginning with it, -1: not filed
};

// The first-letter length of a word: 2 when its first key character is one of the
// double letters or AK, else 1.
int firstLetterLength(unsigned char first) {
    switch (first) {
    case 'C':
    case 'G':
    case 'K':
    case 'L':
    case 'N':
    case 'S':
    case 'T':
    case 'Z':
        return 2;
    default:
        return 1;
    }
}

const std::array<KeyCharacter, 256>& keyCharacters() {
    static const std::array<KeyCharacter, 256> table = [] {
        std::array<KeyCharacter, 256> t;
        for (int c = 0; c < 256; ++c) {
            const QString text = mapGlyph(c).letterText;
            KeyCharacter& k = t[size_t(c)];
            k.length = int(qMin<qsizetype>(text.size(), 2));
            for (int i = 0; i < k.length; ++i)
                k.spelling[i] = text[i].unicode();
            k.letter = ConcordanceTree::letterFor(text, firstLetterLength(uchar(c)));
        }
        return t;
    }();
    return table;
}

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

// Spells `keyWord` into `out` (resized to fit) and gives the spelling's length.
qsizetype spellInto(QByteArrayView keyWord, std::vector<char16_t>& out) {
    const auto& table = keyCharacters();
    if (out.size() < size_t(keyWord.size()) * 2)
        out.resize(size_t(keyWord.size()) * 2);
    char16_t* p = out.data();
    for (char ch : keyWord) {
        const KeyCharacter& k = table[uchar(ch)];
        p[0] = k.spelling[0];
        p[1] = k.spelling[1];
        p += k.length;
    }
    return p - out.data();
}

} // namespace

QString spellWord(QByteArrayView keyWord) {
    std::vector<char16_t> buffer;
    const qsizetype length = spellInto(keyWord, buffer);
    return QString(reinterpret_cast<const QChar*>(buffer.data()), length);
}

Concordance::Concordance() = default;

void Concordance::TxProcess(const KeyTextBox& box,
                            const std::function<void(qint64, qint64)>& progress) {
    const qint64 lineCount = box.lineCount();
    // The lines are read in blocks, the progress told after each: about a hundred
    // times in all, not once a line. Line lineCount, past the text, reads as empty
    // and holds no word.
    const qint64 step = qMax<qint64>(1, lineCount / 100);
    for (qint64 n = 0; n < lineCount; n += step) {
        if (progress)
            progress(n, lineCount);
        // The lines' bytes stay in place for the whole block, so their words are
        // gathered over several lines before they are filed.
        box.forEachLine(n, qMin(n + step, lineCount), [this](QByteArrayView line) {
            cutLine(line);
            if (words_.size() >= kBatch)
                fileCutWords();
        });
        fileCutWords();
    }
    if (progress)
        progress(lineCount, lineCount);
}

void Concordance::addLine(QByteArrayView line) {
    cutLine(line);
    fileCutWords();
}

// The words are cut first and their slots fetched, then looked up one by one: the
// memory of the first is on its way while the others are cut.
void Concordance::fileCutWords() {
    for (const CutWord& w : words_)
        fileWord(w);
    words_.clear();
}

void Concordance::cutLine(QByteArrayView line) {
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
        const KeyWordIndex::Key key = KeyWordIndex::keyOf(word, end);
        const std::uint64_t hash = KeyWordIndex::hash(word, key);
        keyWords_.prefetch(hash);
        words_.push_back({word, key, hash});
    }
}

void Concordance::addWord(QByteArrayView keyWord) {
    if (keyWord.isEmpty())
        return;
    if (keyWord.size() > 1 && !isAsciiLetter(keyWord.back()))
        keyWord.chop(1);
    const KeyWordIndex::Key key = KeyWordIndex::keyOf(keyWord);
    fileWord({keyWord, key, KeyWordIndex::hash(keyWord, key)});
}

void Concordance::fileWord(const CutWord& w) {
    // A word met before has already counted for the widths, and its node is known.
    if (const qsizetype seen = keyWords_.find(w.bytes, w.key, w.hash); seen != KeyWordIndex::kNew) {
        if (seen >= 0)
            tree_.addOccurrence(seen);
        return;
    }
    const qsizetype length = spellInto(w.bytes, spelling_);
    const QStringView spelled(spelling_.data(), length);
    LongestShortest(spelled);
    const int letter = keyCharacters()[uchar(w.bytes.front())].letter;
    const qsizetype node = letter >= 0 ? tree_.fileUnder(letter, spelled) : -1;
    keyWords_.add(w.bytes, w.key, w.hash, node);
}

void Concordance::LongestShortest(QStringView spelled) {
    const qsizetype width = spelled.size();
    if (width > LongestWidth) {
        LongestWidth = int(width);
        LongestWord = spelled.toString();
    }
    if (width < ShortestWidth)
        ShortestWidth = int(width);
}
