/*
 * Converts key text to Unicode Old Hungarian and back through constant tables of letters,
 * punctuation and numerals that both directions read. On the way out, the text is cut at line
 * breaks and each line is built character by character, with direction marks and numerals put in
 * as the options ask. On the way back, each code point is tried against ASCII, direction controls,
 * letters, punctuation, quotation marks and numerals in turn, and what matches none is reported
 * with its place. No function keeps state between calls.
 */
#include "document/old_hungarian.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr char32_t kCapitalOffset = 0x40; // U+10C80.. are the capitals of U+10CC0..
constexpr char32_t kBlockFirst = 0x10C80;
constexpr char32_t kBlockLast = 0x10CFF;

// Keys and code points must each be unique, or reading back would give another letter than was
// written. No key may be 0, because the lookups return 0 for no match.
struct LetterPair {
    char key;
    char32_t small;
};

// The one table both directions read.
constexpr std::array<LetterPair, 39> kLetters{{
    {'a', 0x10CC0}, {'A', 0x10CC1}, {'b', 0x10CC2}, {'c', 0x10CC4}, {'C', 0x10CC6}, {'d', 0x10CC7},
    {'e', 0x10CC9}, {'E', 0x10CCB}, {'f', 0x10CCC}, {'g', 0x10CCD}, {'G', 0x10CCE}, {'h', 0x10CCF},
    {'i', 0x10CD0}, {'I', 0x10CD1}, {'j', 0x10CD2}, {'k', 0x10CD3}, {'K', 0x10CD4}, {'l', 0x10CD6},
    {'L', 0x10CD7}, {'m', 0x10CD8}, {'n', 0x10CD9}, {'N', 0x10CDA}, {'o', 0x10CDB}, {'O', 0x10CDC},
    {'q', 0x10CDE}, {'Q', 0x10CDF}, {'p', 0x10CE0}, {'r', 0x10CE2}, {'s', 0x10CE4}, {'S', 0x10CE5},
    {'t', 0x10CE6}, {'T', 0x10CE8}, {'u', 0x10CEA}, {'U', 0x10CEB}, {'w', 0x10CED}, {'W', 0x10CEC},
    {'v', 0x10CEE}, {'z', 0x10CEF}, {'Z', 0x10CF0},
}};

struct PunctuationPair {
    char key;
    char32_t reversed;
};

constexpr std::array<PunctuationPair, 3> kReversed{{
    {',', 0x2E41}, // REVERSED COMMA
    {'?', 0x2E2E}, // REVERSED QUESTION MARK
    {';', 0x204F}, // REVERSED SEMICOLON
}};

// The other converters' and the xkb layout's quotation marks, read as '"'.
constexpr char32_t kQuotationMarks[] = {0x2E42, 0x201F};

// The Old Hungarian numerals, greatest first; a number is written additively.
struct Numeral {
    char32_t codePoint;
    qint64 value;
};
// appendNumerals takes the greatest value that still fits, so the order must stay descending: 1999
// gives one 1000, nine 100s, one 50, four 10s, one 5 and four 1s. The 1 at the end lets a number
// be used up to zero.
constexpr std::array<Numeral, 6> kNumerals{{
    {0x10CFF, 1000},
    {0x10CFE, 100},
    {0x10CFD, 50},
    {0x10CFC, 10},
    {0x10CFB, 5},
    {0x10CFA, 1},
}};
// Numbers of more digits would take a thousand signs and more: they stay in digits.
constexpr qsizetype kMostNumeralDigits = 6;

constexpr char32_t kRlm = 0x200F;
constexpr char32_t kRle = 0x202B;
constexpr char32_t kPdf = 0x202C;

// The code point at text[i], advancing i past it; an unpaired surrogate reads as
// U+FFFD.
char32_t nextCodePoint(QStringView text, qsizetype& i) {
    // Steps past the first unit at once, so i moves on even at an unpaired surrogate and the
    // callers' loops end. Callers make sure that i < text.size().
    const QChar c = text[i++];
    if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i++]);
    if (c.isSurrogate())
        return 0xFFFD;
    return c.unicode();
}

bool isBidiControl(char32_t c) {
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

void append(QString& out, char32_t c) {
    out.append(QStringView(QChar::fromUcs4(c)));
}

// Capitals are moved onto the small letters before the search: 0x10C82 becomes 0x10CC2, which is
// 'b'. Returns 0 for a code point without a key, numerals among them, so the caller can go on to
// the next table.
char keyOfOldHungarian(char32_t c) {
    const char32_t small = c < kBlockFirst + kCapitalOffset ? c + kCapitalOffset : c;
    for (const LetterPair& p : kLetters)
        if (p.small == small)
            return p.key;
    return 0;
}

char keyOfReversed(char32_t c) {
    for (const PunctuationPair& p : kReversed)
        if (p.reversed == c)
            return p.key;
    return 0;
}

qint64 numeralValue(char32_t c) {
    for (const Numeral& n : kNumerals)
        if (n.codePoint == c)
            return n.value;
    return 0;
}

// The number `digits` as Old Hungarian numerals, if the number
// has that form: not zero, no leading zero (it would be lost) and not too great.
bool appendNumerals(QString& out, QByteArrayView digits) {
    if (digits.isEmpty() || digits[0] == '0' || digits.size() > kMostNumeralDigits)
        return false;
    // At most six digits get here, so the number is 999999 or less and the thousand sign is
    // written at most 999 times.
    qint64 number = 0;
    for (char d : digits)
        number = number * 10 + (d - '0');
    for (const Numeral& n : kNumerals)
        for (; number >= n.value; number -= n.value)
            append(out, n.codePoint);
    return true;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// One line of key text (no line breaks) in Unicode.
void appendLine(QString& out, QByteArrayView line, const UnicodeOptions& options) {
    if (options.marks == RtlMarks::Embed && !line.isEmpty())
        append(out, kRle);
    // True while the last thing written was neutral. With Rlm a mark is then due before the next
    // letter or numeral, or at the end of the line: "a, b" becomes letter, comma, blank, mark,
    // letter.
    bool inNeutralRun = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (options.numerals && isDigit(c)) {
            qsizetype end = i;
            while (end < line.size() && isDigit(line[end]))
                ++end;
            // Numerals are right-to-left letters of their own, digits neutral.
            QString numerals;
            if (appendNumerals(numerals, line.sliced(i, end - i))) {
                if (inNeutralRun && options.marks == RtlMarks::Rlm)
                    append(out, kRlm);
                out.append(numerals);
                inNeutralRun = false;
            } else {
                out.append(QLatin1StringView(line.sliced(i, end - i)));
                inNeutralRun = true;
            }
            // The loop's own ++i then lands on the first character after the digits.
            i = end - 1;
            continue;
        }
        const char32_t letter = oldHungarianLetter(c);
        if (letter && inNeutralRun && options.marks == RtlMarks::Rlm)
            append(out, kRlm);
        // Set only after the test above, which needs the state from before this character.
        inNeutralRun = !letter;
        if (letter) {
            append(out, options.capitals ? letter - kCapitalOffset : letter);
            continue;
        }
        // Going through unsigned char turns a byte from 0x80 up into U+0080 to U+00FF; a signed
        // char would be extended to a huge value.
        char32_t shown = char32_t(static_cast<unsigned char>(c));
        if (options.rightToLeft)
            for (const PunctuationPair& p : kReversed)
                if (p.key == c)
                    shown = p.reversed;
        append(out, shown);
    }
    if (inNeutralRun && options.marks == RtlMarks::Rlm)
        append(out, kRlm);
    if (options.marks == RtlMarks::Embed && !line.isEmpty())
        append(out, kPdf);
}

} // namespace

char32_t oldHungarianLetter(char keyLetter) {
    for (const LetterPair& p : kLetters)
        if (p.key == keyLetter)
            return p.small;
    return 0;
}

QString keyTextToUnicode(QByteArrayView keyText, const UnicodeOptions& options) {
    QString out;
    // An Old Hungarian letter takes two UTF-16 units, hence twice the size. Longer output, such as
    // many numerals, only makes the string grow.
    out.reserve(keyText.size() * 2 + 16);
    qsizetype start = 0;
    // Marks are set line by line: a paragraph break ends every embedding.
    while (start <= keyText.size()) {
        qsizetype end = start;
        while (end < keyText.size() && !isLineBreak(keyText[end]))
            ++end;
        appendLine(out, keyText.sliced(start, end - start), options);
        // A whole run of breaks is copied at once, so appendLine gets an empty line only at the
        // start or the end of the text.
        qsizetype next = end;
        while (next < keyText.size() && isLineBreak(keyText[next]))
            out.append(QLatin1Char(keyText[next++]));
        if (next == end)
            break;
        start = next;
    }
    return out;
}

KeyTextReading unicodeToKeyText(QStringView text) {
    KeyTextReading reading;
    reading.keyText.reserve(text.size());
    qsizetype line = 1;
    qsizetype column = 0;
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        // Counted before the character is looked at, so columns start at 1 and include characters
        // that are dropped, such as direction marks.
        ++column;
        if (c == '\n') {
            reading.keyText.append('\n');
            ++line;
            column = 0;
            continue;
        }
        // CR passes here like other ASCII, so CR LF comes back as CR LF and only the LF starts a
        // new line in the count.
        if (c < 0x80) {
            reading.keyText.append(char(c));
            continue;
        }
        if (isBidiControl(c))
            continue;
        if (const char key = keyOfOldHungarian(c); key) {
            reading.keyText.append(key);
            continue;
        }
        if (const char key = keyOfReversed(c); key) {
            reading.keyText.append(key);
            continue;
        }
        if (std::find(std::begin(kQuotationMarks), std::end(kQuotationMarks), c) !=
            std::end(kQuotationMarks)) {
            reading.keyText.append('"');
            continue;
        }
        if (qint64 number = numeralValue(c); number) {
            // A run of numerals is one number, the sum of their values.
            for (qsizetype after = i; after < text.size();) {
                // Looks one code point ahead on a copy of the position. i moves on only if that is
                // a numeral too, so the character that ends the run is left for the outer loop.
                // The signs for 100, 50 and 1 in a row give "151".
                qsizetype next = after;
                const qint64 value = numeralValue(nextCodePoint(text, next));
                if (!value)
                    break;
                number += value;
                after = i = next;
                ++column;
            }
            reading.keyText.append(QByteArray::number(number));
            continue;
        }
        reading.unconverted.append({c, line, column});
    }
    return reading;
}

// The whole block counts, including letters that unicodeToKeyText reports as unconverted, so true
// does not mean that all of the text can be read back.
bool holdsOldHungarian(QStringView text) {
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        if (c >= kBlockFirst && c <= kBlockLast)
            return true;
    }
    return false;
}

QString describeCodePoint(char32_t codePoint) {
    // At least four digits: 0xA is shown as U+000A, while 0x10CFA keeps its five.
    const QString hex = QString::number(uint(codePoint), 16).toUpper().rightJustified(4, u'0');
    const bool printable =
        codePoint >= 0x20 && codePoint != 0x7F && codePoint != 0xFFFD && !isBidiControl(codePoint);
    if (!printable)
        return QStringLiteral("U+%1").arg(hex);
    QString shown;
    append(shown, codePoint);
    return QStringLiteral("U+%1 '%2'").arg(hex, shown);
}
