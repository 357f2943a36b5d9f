#include "concordance/concordance.h"

#include "document/glyph_code.h"
#include "document/key_text_document.h"

#include <array>
#include <exception>
#include <system_error>
#include <thread>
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

int Concordance::partsFor(qint64 lineCount) {
    const int cores = int(qMax(1u, std::thread::hardware_concurrency()));
    return int(qBound<qint64>(1, lineCount / kLinesPerPart, qint64(qMin(kMostParts, cores))));
}

void Concordance::TxProcess(const KeyTextDocument& doc,
                            const std::function<void(qint64, qint64)>& progress, int parts) {
    tree_.clear();
    nodes_.clear();
    LongestWidth = 0;
    ShortestWidth = 99;
    LongestWord.clear();
    // Line lineCount, past the text, reads as empty and holds no word.
    const qint64 lineCount = doc.lineCount();
    if (parts <= 0)
        parts = partsFor(lineCount);
    std::vector<WordTally> tallies(static_cast<size_t>(parts));
    // What a part's thread threw (running out of memory on a huge document), thrown
    // again here once every thread has ended: an exception must not leave a thread.
    std::vector<std::exception_ptr> failures(static_cast<size_t>(parts));
    const auto firstLine = [&](int part) { return lineCount * part / parts; };
    const auto readPart = [&](int part) {
        try {
            WordTally& tally = tallies[size_t(part)];
            doc.forEachLine(firstLine(part), firstLine(part + 1),
                            [&tally](QByteArrayView line) { tally.addLine(line); });
            tally.finish();
        } catch (...) {
            failures[size_t(part)] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> others;
        // A part whose thread cannot be started is read here after the first.
        std::vector<int> unstarted;
        for (int part = 1; part < parts; ++part) {
            try {
                others.emplace_back(readPart, part);
            } catch (const std::system_error&) {
                unstarted.push_back(part);
            }
        }
        // This thread reads the first part in blocks and tells the progress after
        // each, about a hundred times in all: the parts are of one size and read
        // at the same time, so the first one's progress stands for the whole.
        const qint64 end = firstLine(1);
        const qint64 step = qMax<qint64>(1, end / 100);
        for (qint64 n = 0; n < end; n += step) {
            if (progress)
                progress(qMin(n * parts, lineCount), lineCount);
            doc.forEachLine(n, qMin(n + step, end),
                            [&tallies](QByteArrayView line) { tallies[0].addLine(line); });
        }
        tallies[0].finish();
        for (const int part : unstarted)
            readPart(part);
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    // The parts' words in the order of the parts are the document's words in the
    // order of their first occurrence. The first part's index, already in that
    // order, becomes the document's.
    keyWords_ = tallies[0].takeIndex();
    nodes_.reserve(size_t(keyWords_.size()));
    for (const WordTally::Distinct& word : tallies[0].distinct())
        nodes_.push_back(fileNew(word));
    for (size_t part = 1; part < tallies.size(); ++part) {
        // The words' slots are fetched a few words ahead.
        const std::vector<WordTally::Distinct>& words = tallies[part].distinct();
        constexpr size_t kAhead = 8;
        for (size_t i = 0; i < words.size(); ++i) {
            if (i + kAhead < words.size())
                keyWords_.prefetch(words[i + kAhead].hash);
            fileWord(words[i]);
        }
    }
    if (progress)
        progress(lineCount, lineCount);
}

void Concordance::fileWord(const WordTally::Distinct& w) {
    // A word of an earlier part has already counted for the widths.
    if (const qsizetype place = keyWords_.find(w.bytes, w.key, w.hash); place >= 0) {
        if (const qsizetype node = nodes_[size_t(place)]; node >= 0)
            tree_.addOccurrences(node, w.count);
        return;
    }
    keyWords_.add(w.bytes, w.key, w.hash);
    nodes_.push_back(fileNew(w));
}

qsizetype Concordance::fileNew(const WordTally::Distinct& w) {
    const qsizetype length = spellInto(w.bytes, spelling_);
    const QStringView spelled(spelling_.data(), length);
    LongestShortest(spelled);
    const int letter = keyCharacters()[uchar(w.bytes.front())].letter;
    if (letter < 0)
        return -1;
    const qsizetype node = tree_.fileUnder(letter, spelled);
    if (w.count > 1)
        tree_.addOccurrences(node, w.count - 1);
    return node;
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
