#pragma once

#include "concordance/key_word_index.h"

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

// The distinct key words of some display lines, in the order of their first
// occurrence, with the number of occurrences of each.
//
// A line is cut as the concordance cuts it: every run of blanks counts as one,
// only the blank separates words, and a word of more than one character whose
// last one is not an ASCII letter loses that character. Nothing is spelled here,
// so that several tallies can read parts of a document at the same time and the
// concordance spells each distinct word once.
class WordTally {
public:
    struct Distinct {
        QByteArrayView bytes; // kept by the tally
        KeyWordIndex::Key key;
        std::uint64_t hash = 0;
        qint64 count = 0;
    };

    void addLine(QByteArrayView line);

    // Gathers the counts; called once, after the last line.
    void finish();
    const std::vector<Distinct>& distinct() const { return distinct_; }

    // The index of the distinct words, by their places in distinct(); the tally
    // takes no more lines after.
    KeyWordIndex takeIndex() { return std::move(index_); }

private:
    void addWord(QByteArrayView word, const char* limit);

    KeyWordIndex index_;
    std::vector<qint64> counts_;     // by place in the index, frequent words close together
    std::vector<Distinct> distinct_; // by place
    // The distinct words' bytes, one after the other; the views are made when the
    // store no longer moves.
    QByteArray store_;
    std::vector<qsizetype> offsets_;
};
