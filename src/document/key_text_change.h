#pragma once

#include <QtGlobal>

// What one change of the key-text box touched, as the box tells its listeners.
// Several calls made inside one KeyTextBox::ChangeBatch arrive as one change.
struct KeyTextChange {
    bool text = false;   // characters changed
    bool rewrap = false; // every display line was wrapped again (a new row width)
    bool caret = false;  // the selection or the caret moved
    bool view = false;   // the first visible line moved
    // With text: from `position` on, `removed` characters of the text before gave way
    // to the `inserted` characters that stand there now; everything before position
    // and after the inserted ones is as it was. KeyTextBox::changedLines gives the
    // display lines this rewrapped.
    qsizetype position = 0;
    qsizetype removed = 0;
    qsizetype inserted = 0;
    qsizetype lineCountDelta = 0; // display lines now minus before

    // The change `later`, made after this one, folded into it.
    void merge(const KeyTextChange& later);
};

// Told of every change of a key-text box it is added to, after the change.
class KeyTextListener {
public:
    virtual void keyTextChanged(const KeyTextChange& change) = 0;

protected:
    ~KeyTextListener() = default;
};
