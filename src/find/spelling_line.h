#pragma once

#include "app/beep.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <utility>
#include <vector>

// The spelling box of one pair of find fields: it shows, letter by letter, the
// Hungarian spelling of the key text the hidden key-text box holds, then the end
// marker "~", and highlights the spelling of the key character right of the caret.
//
// The key-text box itself is the window's; this model is told about each key
// before and after the box handles it, and keeps the spelling in step.
class SpellingLine {
public:
    // beep sounds for every unmapped key spelled.
    explicit SpellingLine(Beep beep = {}) : beep_(std::move(beep)) {}

    static constexpr QChar kEndMarker = u'~';

    // The keys the release handling tells apart.
    enum class Key { Backspace, Delete, End, Home, Left, Right, Enter, Other };

    // Every showing of the window: EditedInside is cleared and the arrays start
    // anew, made from the key text the box still holds so that typing at its end
    // extends the spelling shown. An empty spelling box gets the end marker.
    void renew(QByteArrayView keyText = {});

    // The first character of the spelling highlighted, as every showing leaves it.
    void highlightFirst();

    // Rebuilds the spelling from the key text and highlights caret position caret
    // (`ReWriteFindLine`). Unmapped characters spell as a blank and beep.
    void rebuild(QByteArrayView keyText, qsizetype caret);

    // A key pressed in the key-text box, before the box takes it. ch is the typed
    // character (32 or more) or 0 for a control key; keyText, caret and
    // hasSelection are the box's before the key. A character typed at the end of the
    // text extends the spelling at once; anything else waits for the release.
    void keyPressed(int ch, QByteArrayView keyText, qsizetype caret, bool hasSelection);

    // The key released, with the box's text and caret after the key. True for Enter:
    // the pair's operation runs (Find Next, Replace Once).
    bool keyReleased(Key key, QByteArrayView keyText, qsizetype caret);

    // Leaving the key-text box: a doubled end marker loses its last character.
    void leave();

    // Highlights the spelling of the key character right of the caret (the end
    // marker at the end of the text).
    void highlightAt(qsizetype caret);

    const QString& text() const { return text_; }
    qsizetype highlightStart() const { return highlightStart_; }
    qsizetype highlightLength() const { return highlightLength_; }
    bool editedInside() const { return EditedInside; }

    // Spelling length of key character k (from 1) and spelling characters before
    // caret position k (from 0); 0 outside what was built.
    qsizetype spellWidth(qsizetype k) const;
    qsizetype spellEnd(qsizetype k) const;

private:
    void ensureSize(qsizetype keyLength);

    Beep beep_;
    QString text_ = QString(kEndMarker);
    QByteArray keyText_; // the key text the spelling shows
    qsizetype highlightStart_ = 0;
    qsizetype highlightLength_ = 1;
    bool EditedInside = false;
    // SpellWidths[k] for key character k from 1; SpellEnds[k] for caret position k.
    // Both grow with the text.
    std::vector<qsizetype> SpellWidths;
    std::vector<qsizetype> SpellEnds;
};
