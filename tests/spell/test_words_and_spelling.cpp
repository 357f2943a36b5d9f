#include "spell/key_words.h"
#include "spell/orthography.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The words of a text as "start-end:keys".
QStringList words(QByteArrayView text, int rowWidth = 10, qsizetype leadIn = 0) {
    QStringList out;
    KeyWordScan scan;
    scan.rowWidth = rowWidth;
    scan.leadIn = leadIn;
    forEachKeyWord(text, scan, [&](const KeyWord& w) {
        out << QStringLiteral("%1-%2:%3")
                   .arg(w.start)
                   .arg(w.end)
                   .arg(QString::fromLatin1(w.keys.toByteArray()));
    });
    return out;
}

TEST(KeyWords, RunsOfLetterKeysSeparatedByEverythingElse) {
    const struct {
        const char* name;
        QByteArray text;
        QStringList words;
    } cases[] = {
        {"blanks and line breaks", "Kar  alma\r\nszeG", {"0-3:Kar", "5-9:alma", "11-15:szeG"}},
        {"digits and punctuation", "1848-ban, (kuTa)!", {"5-8:ban", "11-15:kuTa"}},
        {"keys outside the alphabet", "alxma BoB", {"0-2:al", "3-5:ma", "7-8:o"}},
        {"the AK ligature and the Shift letters", "KQrAs", {"0-5:KQrAs"}},
        {"only non-letters", " 12, ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(words(c.text, 55).join(' ').toStdString(), c.words.join(' ').toStdString());
    }
}

// Open folds a long line after rowWidth - 1 characters and the translator cuts a
// row at rowWidth - 1 or rowWidth; a word cut there reads on. Any other line end
// ends the word.
TEST(KeyWords, AWordFoldedAtThePadEdgeIsOneWord) {
    const struct {
        const char* name;
        QByteArray text;
        qsizetype leadIn;
        QStringList words;
    } cases[] = {
        {"folded by Open", "ab asztal\r\nka", 0, {"0-2:ab", "3-13:asztalka"}},
        {"a row of rowWidth", "abc asztal\r\nka", 0, {"0-3:abc", "4-14:asztalka"}},
        {"twice", "asztalasz\r\ntalasztal\r\nka", 0, {"0-24:asztalasztalasztalka"}},
        {"a short line", "a asztal\r\nka", 0, {"0-1:a", "2-8:asztal", "10-12:ka"}},
        {"a longer line", "abcdefghijk\r\nka", 0, {"0-11:abcdefghijk", "13-15:ka"}},
        {"the next line begins with a blank",
         "abc asztal\r\n ka",
         0,
         {"0-3:abc", "4-10:asztal", "13-15:ka"}},
        {"the end of a longer paragraph",
         "abc asztal\r\nka",
         5,
         {"0-3:abc", "4-10:asztal", "12-14:ka"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(words(c.text, 10, c.leadIn).join(' ').toStdString(),
                  c.words.join(' ').toStdString());
    }
}

TEST(Orthography, KeysSpellAsTheHungarianPadShowsThemWithLongDoubleLetters) {
    const struct {
        const char* keys;
        const char16_t* spelling;
    } cases[] = {
        {"aSSoN", u"ASSZONY"}, {"sS", u"SSZ"},        {"aNNi", u"ANNYI"}, {"hatTU", u"HATTYÚ"},
        {"megG", u"MEGGY"},    {"GG", u"GGY"},        {"LL", u"LLY"},     {"TT", u"TTY"},
        {"ZZ", u"ZZS"},        {"CC", u"CCS"},        {"Kar", u"AKAR"},   {"lQ", u"LŐ"},
        {"tWz", u"TŰZ"},       {"qtqdik", u"ÖTÖDIK"}, {"CS", u"CSSZ"},    {"ki-be", u"KI-BE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(hungarianSpelling(c.keys), QString::fromUtf16(c.spelling));
    }
}

TEST(Orthography, SpellingBackIntoKeysByTheTranslatorsRules) {
    const struct {
        const char16_t* word;
        const char* keys;
    } cases[] = {
        {u"ASSZONY", "aSSoN"}, {u"hattyú", "hatTU"},   {u"Meggy", "megG"}, {u"AKAR", "Kar"},
        {u"KŐ", "kQ"},         {u"KOVA CS", "kova C"}, {u"xilofon", ""},   {u"WC", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.word).toStdString());
        EXPECT_EQ(keysOfSpelling(QString::fromUtf16(c.word)), QByteArray(c.keys));
    }
}

} // namespace
