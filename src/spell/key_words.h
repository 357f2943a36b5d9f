#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

// Words of the key text, as the spell checker reads them.
//
// A word is a maximal run of letter keys (the keys whose Hungarian spelling is a
// letter, the AK ligature included); blanks, line breaks, digits, punctuation and
// every key outside the alphabet separate words. A word that a row break cut at
// the pad's edge stays one word: a line of rowWidth - 1 or rowWidth characters
// (the length Open folds long lines to and the translator cuts its rows at) that
// ends in a letter, followed by a line that begins with one, is read on across
// the break.

// True for the keys whose Hungarian spelling is a letter.
bool isLetterKey(char key);

struct KeyWord {
    qsizetype start = 0; // position of the first key in the text
    qsizetype end = 0;   // one past the last key; a folded word's CR LF lies inside
    QByteArrayView keys; // the word's keys without the fold's line break
};

struct KeyWordScan {
    // Characters of a pad row (LastColumn + 1).
    int rowWidth = 55;
    // Position of text[0] in the document, added to every word's start and end.
    qsizetype base = 0;
    // Characters of the first line's paragraph that come before text[0], so that a
    // piece of a longer paragraph is not taken for a folded line.
    qsizetype leadIn = 0;
};

// Calls visit for every word of text in order. The keys of a folded word are
// kept in a buffer that lives until the next call of visit.
void forEachKeyWord(QByteArrayView text, const KeyWordScan& scan,
                    const std::function<void(const KeyWord&)>& visit);
