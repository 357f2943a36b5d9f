#pragma once

#include "concordance/concordance_tree.h"
#include "concordance/key_word_index.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <vector>

class KeyTextBox;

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

    // Reads display lines 0 to box.lineCount() (the last one past the text, which
    // reads as empty). `progress` is told the line number now and then, with the
    // line count as maximum.
    void TxProcess(const KeyTextBox& box,
                   const std::function<void(qint64 value, qint64 maximum)>& progress = {});

    // One display line's words, filed in order.
    void addLine(QByteArrayView line);

    // One word of key text, already cut from its line (neither empty nor holding a
    // blank): trimmed, spelled, measured and filed.
    void addWord(QByteArrayView keyWord);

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
    // A word cut from its line and trimmed, with its key and hash for the index.
    struct CutWord {
        QByteArrayView bytes;
        KeyWordIndex::Key key;
        std::uint64_t hash = 0;
    };
    // Cuts a line's words and fetches their slots ahead; fileCutWords files them.
    void cutLine(QByteArrayView line);
    void fileCutWords();
    void fileWord(const CutWord& word);
    static constexpr size_t kBatch = 64;

    ConcordanceTree tree_;
    KeyWordIndex keyWords_;
    std::vector<char16_t> spelling_; // reused for every word
    std::vector<CutWord> words_;     // cut, not filed yet
};

// The Hungarian spelling of one key-text word, in upper case ("aSSoN" gives
// "ASZSZONY"); an unmapped character spells as a blank.
QString spellWord(QByteArrayView keyWord);
