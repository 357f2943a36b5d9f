#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Searching key text. Every comparison ignores letter case: in key text a
// lower-case letter also matches its Shift letter (s finds S, that is SZ; a finds
// A, that is Á), and the other way round. Other characters match only themselves.
// Positions are 0-based character indexes; a CR LF counts two. A needle never holds
// a line break, so a match never spans one.
namespace key_text_search {

// The two characters are the same under the case rule.
bool sameLetter(char a, char b);

// The needle matches the text at pos (false when it would run past the end, and for
// an empty needle).
bool matchesAt(QByteArrayView text, qsizetype pos, QByteArrayView needle);

// The first match starting at or after from, or -1.
qsizetype findForward(QByteArrayView text, qsizetype from, QByteArrayView needle);

// The last match starting at or before from, or -1.
qsizetype findBackward(QByteArrayView text, qsizetype from, QByteArrayView needle);

// Matches from `from` on, each search continuing after the previous match, so
// matches never overlap.
qsizetype countForward(QByteArrayView text, qsizetype from, QByteArrayView needle);

// Every start at or before from where the needle matches, overlapping ones too.
qsizetype countBackward(QByteArrayView text, qsizetype from, QByteArrayView needle);

struct Replaced {
    QByteArray text;
    qsizetype count = 0;
    qsizetype lastStart = -1; // start of the last replacement in the new text
};

// Replaces every match, left to right, the search continuing after each inserted
// replacement (so a replacement holding the needle is not searched again). Built in
// one pass. An empty needle replaces nothing.
Replaced replaceAll(QByteArrayView text, QByteArrayView needle, QByteArrayView with);

} // namespace key_text_search
