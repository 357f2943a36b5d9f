#include "concordance/concordance.h"

#include "editor/glyph_code.h"
#include "editor/key_text_box.h"

#include <array>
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
        box.forEachLine(n, qMin(n + step, lineCount),
                        [this](QByteArrayView line) { addLine(line); });
    }
    if (progress)
        progress(lineCount, lineCount);
}

void Concordance::addLine(QByteArrayView line) {
    // The words are cut first and their slots fetched, then looked up one by one.
    words_.clear();
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p < end) {
        while (p < end && *p == ' ')
            ++p;
        const char* start = p;
        while (p < end && *p != ' ')
            ++p;
        if (p == start)
            break;
        QByteArrayView word(start, p - start);
        if (word.size() > 1 && !isAsciiLetter(word.back()))
            word.chop(1);
        const std::uint64_t head = KeyWordIndex::headOf(word);
        const std::uint64_t hash = KeyWordIndex::hash(word, head);
        keyWords_.prefetch(hash);
        words_.push_back({word, head, hash});
    }
    for (const CutWord& w : words_)
        fileWord(w);
}

void Concordance::addWord(QByteArrayView keyWord) {
    if (keyWord.isEmpty())
        return;
    if (keyWord.size() > 1 && !isAsciiLetter(keyWord.back()))
        keyWord.chop(1);
    const std::uint64_t head = KeyWordIndex::headOf(keyWord);
    fileWord({keyWord, head, KeyWordIndex::hash(keyWord, head)});
}

void Concordance::fileWord(const CutWord& w) {
    // A word met before has already counted for the widths, and its node is known.
    if (const qsizetype seen = keyWords_.find(w.key, w.head, w.hash); seen != KeyWordIndex::kNew) {
        if (seen >= 0)
            tree_.addOccurrence(seen);
        return;
    }
    const qsizetype length = spellInto(w.key, spelling_);
    const QStringView spelled(spelling_.data(), length);
    LongestShortest(spelled);
    const int letter = keyCharacters()[uchar(w.key.front())].letter;
    const qsizetype node = letter >= 0 ? tree_.fileUnder(letter, spelled) : -1;
    keyWords_.add(w.key, w.head, w.hash, node);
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
