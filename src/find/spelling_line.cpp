/*
 * Keeps a line of letter spellings in step with a key text: text_ holds the characters' spellings
 * one after another and an end marker, with one stretch highlighted for the caret. Two tables,
 * indexed by character number from 1, hold each spelling's width and end, so a caret position
 * becomes a highlight without respelling. Typing at the end is appended on the key press; other
 * edits wait for the release, which compares keyText_, the text last taken in, with the current
 * one.
 */
#include "find/spelling_line.h"

#include "document/glyph_code.h"

#include <algorithm>

void SpellingLine::renew(QByteArrayView keyText) {
    EditedInside = false;
    SpellWidths.assign(11, 0);
    SpellEnds.assign(11, 0);
    ensureSize(keyText.size());
    for (qsizetype k = 1; k <= keyText.size(); ++k) {
        const qsizetype width =
            mapGlyph(static_cast<unsigned char>(keyText[k - 1])).letterText.size();
        SpellWidths[size_t(k)] = width;
        SpellEnds[size_t(k)] = SpellEnds[size_t(k - 1)] + width;
    }
    keyText_ = keyText.toByteArray();
    if (text_.isEmpty())
        text_ = QString(kEndMarker);
}

void SpellingLine::highlightFirst() {
    highlightStart_ = 0;
    highlightLength_ = 1;
}

void SpellingLine::ensureSize(qsizetype keyLength) {
    // Slots 0 to keyLength plus one spare are required, and growing adds a few more so that not
    // every key resizes: 11 slots do for 9 characters, while 10 characters grow them to 16.
    if (qsizetype(SpellEnds.size()) < keyLength + 2) {
        SpellWidths.resize(size_t(keyLength + 6), 0);
        SpellEnds.resize(size_t(keyLength + 6), 0);
    }
}

qsizetype SpellingLine::spellWidth(qsizetype k) const {
    return k >= 0 && k < qsizetype(SpellWidths.size()) ? SpellWidths[size_t(k)] : 0;
}

qsizetype SpellingLine::spellEnd(qsizetype k) const {
    return k >= 0 && k < qsizetype(SpellEnds.size()) ? SpellEnds[size_t(k)] : 0;
}

void SpellingLine::rebuild(QByteArrayView keyText, qsizetype caret) {
    ensureSize(keyText.size());
    text_.clear();
    SpellEnds[0] = 0;
    for (qsizetype k = 1; k <= keyText.size(); ++k) {
        QString spelling;
        // The cast keeps codes above 127 from turning negative where char is signed.
        GetGlyphCode(static_cast<unsigned char>(keyText[k - 1]), spelling, beep_);
        text_ += spelling;
        SpellWidths[size_t(k)] = spelling.size();
        SpellEnds[size_t(k)] = SpellEnds[size_t(k - 1)] + spelling.size();
    }
    text_ += kEndMarker;
    keyText_ = keyText.toByteArray();
    highlightAt(caret);
}

void SpellingLine::highlightAt(qsizetype caret) {
    caret = std::clamp<qsizetype>(caret, 0, keyText_.size());
    // With widths 2, 1, 3 the ends are 2, 3, 6: caret 1 highlights one letter from 2, and caret 3
    // highlights the end marker at 6.
    highlightStart_ = spellEnd(caret);
    highlightLength_ = caret < keyText_.size() ? spellWidth(caret + 1) : 1;
}

void SpellingLine::keyPressed(int ch, QByteArrayView keyText, qsizetype caret, bool hasSelection) {
    ensureSize(keyText.size() + 1);
    // A key inside the text, or over a selection, is shown by the release's rebuild.
    if (caret != keyText.size() || hasSelection) {
        EditedInside = true;
        return;
    }
    EditedInside = false;
    // keyText is the text before this key takes effect. If the line is not in step with it,
    // nothing is appended and the release rebuilds.
    if (ch < 32 || keyText_ != keyText)
        return;
    QString spelling;
    GetGlyphCode(ch, spelling, beep_);
    const qsizetype n = keyText.size();
    // Cutting at the last spelling's end drops the old marker before the new spelling and a fresh
    // marker go on.
    text_ = text_.left(SpellEnds[size_t(n)]) + spelling + kEndMarker;
    SpellWidths[size_t(n + 1)] = spelling.size();
    SpellEnds[size_t(n + 1)] = SpellEnds[size_t(n)] + spelling.size();
    keyText_.append(char(ch));
    highlightStart_ = SpellEnds[size_t(n + 1)];
    highlightLength_ = 1;
}

bool SpellingLine::keyReleased(Key key, QByteArrayView keyText, qsizetype caret) {
    bool enter = false;
    if (EditedInside && key != Key::End) {
        rebuild(keyText, caret);
    } else {
        switch (key) {
        case Key::Backspace:
        case Key::Delete:
            rebuild(keyText, caret);
            break;
        case Key::End:
            highlightStart_ = text_.size() - 1;
            highlightLength_ = 1;
            break;
        case Key::Home:
        case Key::Left:
        case Key::Right:
            highlightAt(caret);
            break;
        case Key::Enter:
            enter = true;
            break;
        case Key::Other:
            break;
        }
    }
    // Whatever else changed the text (a paste, a shortcut) shows too.
    if (keyText_ != keyText)
        rebuild(keyText, caret);
    return enter;
}

void SpellingLine::leave() {
    const QString doubled = QString(2, kEndMarker);
    if (text_.endsWith(doubled))
        text_.chop(1);
}
