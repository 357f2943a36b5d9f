#pragma once

#include "concordance/concordance_tree.h"
#include "concordance/key_word_index.h"
#include "concordance/word_tally.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <vector>

class KeyTextDocument;

// The words of a document and their tree, as the concordance window builds them.
//
// A document is read display line by display line. In a line every run of blanks
// counts as one and only the blank separates words; a word whose last character is
// not an ASCII letter loses that one character (when it has more than one). Each
// word is spelled in Hungarian (the letter texts of its key characters one after
// the other, double letters and AK counting two) and filed in the tree; every word,
// filed or not, counts for the longest and the shortest width.
class Concordance {
public:
    Concordance();

    // Builds the tree and the widths afresh from display lines 0 to
    // doc.lineCount() (the last one past the text, which reads as empty).
    // `progress` is told the line number now and then, with the line count as
    // maximum, on the calling thread. The lines are cut in `parts` parts read at
    // the same time (0: as many as partsFor() gives), each by a WordTally; the
    // parts' distinct words are then spelled and filed in the order of the parts,
    // so the result does not depend on their number.
    void TxProcess(const KeyTextDocument& doc,
                   const std::function<void(qint64 value, qint64 maximum)>& progress = {},
                   int parts = 0);

    // One part for a short document, then one more for every kLinesPerPart lines,
    // up to kMostParts and the number of cores.
    static int partsFor(qint64 lineCount);
    static constexpr qint64 kLinesPerPart = 8192;
    static constexpr int kMostParts = 4;

    // Notes a spelled word's width: a greater one than any before makes it the
    // longest word; ties keep the earlier word.
    void LongestShortest(QStringView spelled);

    const ConcordanceTree& tree() const { return tree_; }

    // Greatest and smallest width seen: 0 and 99 before the first word.
    int LongestWidth = 0;
    int ShortestWidth = 99;
    // The spelled form of the first word seen with the greatest width.
    QString LongestWord;

private:
    // Files a distinct word of one part with its occurrences.
    void fileWord(const WordTally::Distinct& word);
    // The same for a word of no earlier part: spelled, measured and filed; gives
    // its word node, or -1 when it is not filed.
    qsizetype fileNew(const WordTally::Distinct& word);

    ConcordanceTree tree_;
    KeyWordIndex keyWords_;
    std::vector<qsizetype> nodes_;   // by place in keyWords_: the word node, -1: not filed
    std::vector<char16_t> spelling_; // reused for every word
};

// The Hungarian spelling of one key-text word, in upper case ("aSSoN" gives
// "ASZSZONY"); an unmapped character spells as a blank.
QString spellWord(QByteArrayView keyWord);
