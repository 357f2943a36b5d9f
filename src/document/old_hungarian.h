#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

// Key text and Unicode's Old Hungarian letters (U+10C80 to U+10CFF), the form in
// which rovás travels through word processors, web pages and chats.
//
// Every key-text letter has one Old Hungarian letter (small by default, capital
// on request); every other character passes through as it is, except that
// right-to-left output writes the comma, question mark and semicolon reversed,
// and numbers may be written as Old Hungarian numerals (U+10CFA..U+10CFF: one,
// five, ten, fifty, one hundred, one thousand, added up). Reading back takes
// small and capital letters, either form of the punctuation, the quotation marks
// U+2E42 and U+201F that other converters write for '"', numerals (a run of them
// is one number) and any bidirectional marks, so key text -> Unicode -> key text
// gives the key text again.

// How the right-to-left order is marked. The letters are right to left by
// themselves; blanks, digits and punctuation between them take their direction
// from the text around, which a left-to-right page may get wrong.
enum class RtlMarks {
    None,  // no marks
    Rlm,   // a RIGHT-TO-LEFT MARK after each run of neutral characters
    Embed, // each line inside RIGHT-TO-LEFT EMBEDDING ... POP DIRECTIONAL FORMATTING
};

struct UnicodeOptions {
    bool capitals = false;
    RtlMarks marks = RtlMarks::None;
    bool rightToLeft = true; // false: the punctuation keeps its usual form
    // Runs of digits as numerals, greatest first; a number without that form
    // (zero, a leading zero, above 999999) stays in digits.
    bool numerals = false;
};

// The Old Hungarian small letter of a key-text letter, 0 for any other character.
char32_t oldHungarianLetter(char keyLetter);

// Key text to Unicode text. Line breaks (CR, LF) stay where they are.
QString keyTextToUnicode(QByteArrayView keyText, const UnicodeOptions& options = {});

// A character of the input that has no key-text letter or character: a historical
// letter, or anything outside ASCII that is not one of the marks, numerals or
// punctuation read above.
struct Unconvertible {
    char32_t codePoint = 0;
    qsizetype line = 0;   // 1-based
    qsizetype column = 0; // 1-based, in characters (code points)
};

struct KeyTextReading {
    QByteArray keyText;               // everything that could be converted
    QList<Unconvertible> unconverted; // in the order met; left out of keyText
};

// Unicode text back to key text.
KeyTextReading unicodeToKeyText(QStringView text);

// True when the text holds at least one Old Hungarian character (U+10C80..U+10CFF).
bool holdsOldHungarian(QStringView text);

// "U+10CFA" and the character itself, for messages: "U+10CFA '𐳺'".
QString describeCodePoint(char32_t codePoint);
