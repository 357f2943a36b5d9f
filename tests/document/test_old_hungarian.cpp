/*
 * Checks the conversion between key text, which writes letters as plain ASCII bytes, and the
 * Unicode characters of Old Hungarian, in both directions. keyTextToUnicode takes options for
 * capitals, direction marks, reading direction and numerals; unicodeToKeyText is given none, so it
 * has to recognise by itself what those options produced. It returns the key text together with a
 * list of the characters it could not convert and their places. Single letters and signs are
 * pinned one by one, and whole texts are sent there and back, which must give the same bytes.
 */
#include "document/old_hungarian.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The letters lie beyond U+FFFF and take two UTF-16 units, which fromUcs4 supplies; toString
// copies them before the temporary is gone.
QString u(char32_t c) {
    return QStringView(QChar::fromUcs4(c)).toString();
}

// Upper and lower case in a key tell different letters apart, not capitals from small ones: a is
// 10CC0 and A is 10CC1. Capitals come from the option.
TEST(OldHungarian, EveryKeyLetterHasItsLetter) {
    const std::pair<char, char32_t> table[] = {
        {'a', 0x10CC0}, {'A', 0x10CC1}, {'b', 0x10CC2}, {'c', 0x10CC4}, {'C', 0x10CC6},
        {'d', 0x10CC7}, {'e', 0x10CC9}, {'E', 0x10CCB}, {'f', 0x10CCC}, {'g', 0x10CCD},
        {'G', 0x10CCE}, {'h', 0x10CCF}, {'i', 0x10CD0}, {'I', 0x10CD1}, {'j', 0x10CD2},
        {'k', 0x10CD3}, {'K', 0x10CD4}, {'l', 0x10CD6}, {'L', 0x10CD7}, {'m', 0x10CD8},
        {'n', 0x10CD9}, {'N', 0x10CDA}, {'o', 0x10CDB}, {'O', 0x10CDC}, {'q', 0x10CDE},
        {'Q', 0x10CDF}, {'p', 0x10CE0}, {'r', 0x10CE2}, {'s', 0x10CE4}, {'S', 0x10CE5},
        {'t', 0x10CE6}, {'T', 0x10CE8}, {'u', 0x10CEA}, {'U', 0x10CEB}, {'w', 0x10CED},
        {'W', 0x10CEC}, {'v', 0x10CEE}, {'z', 0x10CEF}, {'Z', 0x10CF0},
    };
    for (const auto& [key, small] : table) {
        SCOPED_TRACE(std::string(1, key));
        EXPECT_EQ(oldHungarianLetter(key), small);
        EXPECT_EQ(keyTextToUnicode(QByteArray(1, key)), u(small));
        // A capital stands 0x40 below its small letter, so 10CC0 becomes 10C80. Reading either
        // gives the same key, so the difference is lost on the way back.
        EXPECT_EQ(keyTextToUnicode(QByteArray(1, key), {.capitals = true}), u(small - 0x40));
        EXPECT_EQ(unicodeToKeyText(u(small - 0x40)).keyText, QByteArray(1, key));
    }
    for (char other : QByteArrayView(" 0123456789.!-xyBDFHJ"))
        EXPECT_EQ(oldHungarianLetter(other), 0u) << other;
}

TEST(OldHungarian, RightToLeftReversesTheCommaQuestionMarkAndSemicolon) {
    EXPECT_EQ(keyTextToUnicode("a, b? c; d. 12!"), u(0x10CC0) + u(0x2E41) + " " + u(0x10CC2) +
                                                       u(0x2E2E) + " " + u(0x10CC4) + u(0x204F) +
                                                       " " + u(0x10CC7) + ". 12!");
    EXPECT_EQ(keyTextToUnicode(",?;", {.rightToLeft = false}), ",?;");
    // Both forms read back.
    EXPECT_EQ(unicodeToKeyText(u(0x2E41) + "," + u(0x2E2E) + "?" + u(0x204F) + ";").keyText,
              ",,??;;");
}

TEST(OldHungarian, MarksGoAfterNeutralRunsOrAroundEachLine) {
    const QString a = u(0x10CC0), b = u(0x10CC2), rlm = u(0x200F);
    // One mark follows the spaces and digits between the two letters, the other the closing full
    // stop.
    EXPECT_EQ(keyTextToUnicode("a 12 b.", {.marks = RtlMarks::Rlm}),
              a + " 12 " + rlm + b + "." + rlm);
    // An embedding ends at a paragraph break, so each line has its own.
    EXPECT_EQ(keyTextToUnicode("a\r\n\r\nb", {.marks = RtlMarks::Embed}),
              u(0x202B) + a + u(0x202C) + "\r\n\r\n" + u(0x202B) + b + u(0x202C));
    for (RtlMarks marks : {RtlMarks::None, RtlMarks::Rlm, RtlMarks::Embed}) {
        const QString text = keyTextToUnicode("ab, 3 cd\r\n", {.marks = marks});
        EXPECT_EQ(unicodeToKeyText(text).keyText, "ab, 3 cd\r\n");
        // The marks are dropped in silence: they add nothing to the key text and are not reported
        // as unconverted.
        EXPECT_TRUE(unicodeToKeyText(text).unconverted.isEmpty());
    }
}

TEST(OldHungarian, KeyTextComesBackUnchanged) {
    std::vector<QByteArray> texts = {
        "",
        "\r\n",
        "KiralyNak Ajandek 1848, marcius 15.\r\n\r\nSZerelem? Q W w q!\r\n",
        "CSaKCSaK ZSiraf TYuk GYoNGY LYuk NYul SZoSZ",
        "x y B D F H J X Y",
    };
    // Bytes from 0 to 127 in any order can bring in control characters, lone CR or LF and digit
    // runs with leading zeros, which the fixed texts lack. The fixed seed gives the same texts in
    // each run.
    QRandomGenerator random(2026);
    for (int n = 0; n < 200; ++n) {
        QByteArray text;
        const int length = random.bounded(0, 60);
        for (int i = 0; i < length; ++i)
            text.append(char(random.bounded(0, 128)));
        texts.push_back(text);
    }
    for (const QByteArray& text : texts)
        for (bool capitals : {false, true})
            for (RtlMarks marks : {RtlMarks::None, RtlMarks::Rlm, RtlMarks::Embed})
                for (bool numerals : {false, true}) {
                    const KeyTextReading back = unicodeToKeyText(keyTextToUnicode(
                        text, {.capitals = capitals, .marks = marks, .numerals = numerals}));
                    EXPECT_EQ(back.keyText, text) << text.toStdString();
                    EXPECT_TRUE(back.unconverted.isEmpty());
                }
}

// One 10CFA, five 10CFB, ten 10CFC, fifty 10CFD, one hundred 10CFE, one thousand 10CFF.
TEST(OldHungarian, NumbersAsNumeralsAddedUp) {
    const auto numerals = [](std::initializer_list<std::pair<char32_t, int>> signs) {
        QString out;
        for (const auto& [sign, times] : signs)
            for (int i = 0; i < times; ++i)
                out += u(sign);
        return out;
    };
    // Signs run from the largest value down: 1848 is 1000 + 8 x 100 + 4 x 10 + 5 + 3 x 1, and 66
    // is 50 + 10 + 5 + 1. The last case stays in digits both ways.
    const struct {
        const char* keyText;
        QString unicode;
    } cases[] = {
        {"1848", numerals({{0x10CFF, 1}, {0x10CFE, 8}, {0x10CFC, 4}, {0x10CFB, 1}, {0x10CFA, 3}})},
        {"a 66.", u(0x10CC0) + " " +
                      numerals({{0x10CFD, 1}, {0x10CFC, 1}, {0x10CFB, 1}, {0x10CFA, 1}}) + "."},
        {"4, 2026", numerals({{0x10CFA, 4}}) + u(0x2E41) + " " +
                        numerals({{0x10CFF, 2}, {0x10CFC, 2}, {0x10CFB, 1}, {0x10CFA, 1}})},
        // No numeral form: zero, a leading zero, a number of seven digits.
        {"0 007 1000000", "0 007 1000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyText);
        EXPECT_EQ(keyTextToUnicode(c.keyText, {.numerals = true}), c.unicode);
        EXPECT_EQ(unicodeToKeyText(c.unicode).keyText, c.keyText);
    }
    // Numerals in any order are added; what follows a run keeps its column.
    const KeyTextReading reading = unicodeToKeyText(u(0x10CFA) + u(0x10CFF) + u(0x10CC3));
    EXPECT_EQ(reading.keyText, "1001");
    ASSERT_EQ(reading.unconverted.size(), 1);
    // Places count characters of the Unicode text: the letter is the third, although each numeral
    // takes two UTF-16 units and the two became four digits.
    EXPECT_EQ(reading.unconverted[0].column, 3);
    // Numerals are strong right-to-left characters: no mark between them and a letter.
    EXPECT_EQ(keyTextToUnicode("a 5", {.marks = RtlMarks::Rlm, .numerals = true}),
              u(0x10CC0) + " " + u(0x200F) + u(0x10CFB));
}

// The xkb layout's and other converters' quotation marks.
TEST(OldHungarian, ReversedAndHighDoubleQuotationMarksReadAsQuotes) {
    const KeyTextReading reading = unicodeToKeyText(u(0x2E42) + u(0x10CC0) + u(0x201F));
    EXPECT_EQ(reading.keyText, "\"a\"");
    EXPECT_TRUE(reading.unconverted.isEmpty());
}

TEST(OldHungarian, LettersWithoutAKeyAreReportedWithTheirPlace) {
    // U+10CC5 and U+10CC3: historical letters (enc, amb).
    const QString text = u(0x10CC0) + "\n" + u(0x10CC2) + u(0x10CC5) + "\r\n" + u(0x10CC3) + "é";
    const KeyTextReading reading = unicodeToKeyText(text);
    // Characters without a key leave nothing in the key text, not even a placeholder.
    EXPECT_EQ(reading.keyText, "a\nb\r\n");
    ASSERT_EQ(reading.unconverted.size(), 3);
    EXPECT_EQ(reading.unconverted[0].codePoint, 0x10CC5u);
    EXPECT_EQ(reading.unconverted[0].line, 2);
    EXPECT_EQ(reading.unconverted[0].column, 2);
    EXPECT_EQ(reading.unconverted[1].codePoint, 0x10CC3u);
    EXPECT_EQ(reading.unconverted[1].line, 3);
    EXPECT_EQ(reading.unconverted[2].codePoint, char32_t(u'é'));
    EXPECT_EQ(describeCodePoint(0x10CFA), "U+10CFA '" + u(0x10CFA) + "'");
    EXPECT_TRUE(holdsOldHungarian(text));
    EXPECT_FALSE(holdsOldHungarian(u"plain é"));
}

} // namespace
