#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

class KeyTextBox;
class SpellChecker;

// The spell checker over the editor's document, display line by display line:
// only the lines asked about are read (with as much of the lines around them as a
// word that runs across a line's end needs), so that a page costs the same in a
// document of any size. Words are the ones key_words.h describes; the box's row
// width is the pad row.

// The keys of one misspelled word on one display line: character indexes first to
// last of that line.
struct MisspeltCells {
    qsizetype line = 0;
    int first = 0;
    int last = 0;
    bool operator==(const MisspeltCells&) const = default;
};

struct FoundWord {
    qsizetype start = 0; // position of the word's first key in the document
    qsizetype end = 0;   // one past its last key (a fold's line break lies inside)
    QByteArray keys;     // without the fold's line break
};

// The cells of every misspelled word on display lines firstLine..lastLine. With
// `unasked`, only the answers the checker keeps are used: the words it has not
// been asked about yet are not marked but listed there, to be asked later, except
// an unasked word that holds position `typing` (the caret in the word being
// typed), which waits unmarked until the caret leaves it.
std::vector<MisspeltCells> misspeltCells(const KeyTextBox& box, SpellChecker& checker,
                                         qsizetype firstLine, qsizetype lastLine,
                                         std::vector<QByteArray>* unasked = nullptr,
                                         qsizetype typing = -1);

// The word whose key stands at position, if there is one.
std::optional<FoundWord> wordAt(const KeyTextBox& box, qsizetype position);

// The first misspelled word that begins at or after position.
std::optional<FoundWord> nextMisspelling(const KeyTextBox& box, SpellChecker& checker,
                                         qsizetype position);
