#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

// The concordance tree: every distinct spelled word filed under the letter it
// begins with, with the number of its occurrences.
//
// The root holds 39 letter nodes in the Hungarian alphabet's order (the double
// letters and AK are letters of their own; there are none for Q, W, X and Y). Under
// each letter the words stand in the order of their first occurrence. A hash index
// beside the letter lists finds a word again in constant time.
class ConcordanceTree {
public:
    static constexpr int kLetterCount = 39;

    // The letter nodes' texts, in their order: A, AK, Á, B, C, CS, ... Z, ZS.
    static const std::array<QString, kLetterCount>& letterTexts();

    struct Word {
        QString text;     // the spelled word
        qint64 count = 0; // occurrences
    };

    ConcordanceTree();

    // Files one occurrence of the spelled word `word` whose first letter has
    // `firstLetterLength` characters (1, or 2 for the double letters and AK): under
    // the first letter node whose text, cut to that many characters, equals the
    // word's first characters. Returns the letter node's index, or -1 when no letter
    // begins that way (a word beginning with a digit or a punctuation mark), and then
    // nothing is filed.
    int AddInTree(QStringView word, int firstLetterLength);

    // The same with the letter node already known (0 .. kLetterCount - 1). Returns
    // the word node's number, for addOccurrences.
    qsizetype fileUnder(int letter, QStringView word);

    // More occurrences of a word node fileUnder gave.
    void addOccurrences(qsizetype node, qint64 occurrences) {
        counts_[size_t(node)] += occurrences;
        occurrences_ += occurrences;
    }

    // The letter node AddInTree would choose, or -1.
    static int letterFor(QStringView word, int firstLetterLength);

    // Words under letter node `letter`, in the order of their first occurrence.
    qsizetype wordCount(int letter) const { return qsizetype(byLetter_[letter].size()); }
    Word word(int letter, qsizetype index) const {
        const qsizetype node = byLetter_[letter][index];
        return {words_[size_t(node)].text, counts_[size_t(node)]};
    }

    // Word nodes in the whole tree (distinct filed words) and filed occurrences.
    qsizetype vocabulary() const { return qsizetype(words_.size()); }
    qint64 occurrences() const { return occurrences_; }

    void clear();

private:
    struct Entry {
        QString text;
        size_t hash = 0;
        int letter = 0;
    };
    qsizetype find(int letter, QStringView word, size_t hash) const;
    void grow();

    std::vector<Entry> words_;   // in the order of filing
    std::vector<qint64> counts_; // beside words_, kept small for the counting
    std::array<std::vector<qsizetype>, kLetterCount> byLetter_; // indices into words_
    // Open addressing: a slot holds a part of the word's hash, so that a slot of
    // another word is passed over without reading the word.
    struct Slot {
        std::uint32_t check = 0;
        std::int32_t index = -1; // into words_; -1: empty
    };
    std::vector<Slot> slots_;
    qint64 occurrences_ = 0;
};

// The text of a count node: "1" for one occurrence, and the number after one blank
// for more (" 3").
QString countNodeText(qint64 count);
