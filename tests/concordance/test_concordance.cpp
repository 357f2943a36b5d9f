#include "concordance/concordance.h"
#include "document/key_text_box.h"
#include "support/address_space.h"

#include <QList>
#include <QRandomGenerator>
#include <QStringList>
#include <cstdlib>
#include <gtest/gtest.h>
#include <locale>
#include <new>

namespace {

using Words = std::vector<std::pair<QString, qint64>>;

int letterIndex(const QString& letter) {
    const auto& letters = ConcordanceTree::letterTexts();
    for (int i = 0; i < ConcordanceTree::kLetterCount; ++i)
        if (letters[size_t(i)] == letter)
            return i;
    ADD_FAILURE() << "no letter node " << letter.toStdString();
    return 0;
}

Words wordsUnder(const Concordance& c, const QString& letter) {
    Words words;
    const int i = letterIndex(letter);
    for (qsizetype k = 0; k < c.tree().wordCount(i); ++k)
        words.emplace_back(c.tree().word(i, k).text, c.tree().word(i, k).count);
    return words;
}

// The concordance of a key text as the box wraps it at `width` columns.
Concordance concordanceOf(const QByteArray& keyText, int width = 55) {
    KeyTextBox box;
    box.setWrapWidth(width);
    box.setText(keyText);
    Concordance c;
    c.TxProcess(box);
    return c;
}

TEST(ConcordanceTree, LetterNodesAreTheAlphabetWithTheLetterTextsOfTheKeys) {
    QStringList letters;
    for (const QString& l : ConcordanceTree::letterTexts())
        letters << l;
    EXPECT_EQ(letters.join(u' '), QStringLiteral("A AK Á B C CS D E É F G GY H I Í J K L LY M N "
                                                 "NY O Ó Ö Ő P R S SZ T TY U Ú Ü Ű V Z ZS"));
    // Every letter key's word lands under the node that spells like its key.
    for (char key : QByteArray("abcdefghijklmnoprstuvzqwEOAQWUKCGILNSTZ")) {
        SCOPED_TRACE(key);
        const Concordance c = concordanceOf(QByteArray(1, key));
        const QString spelled = spellWord(QByteArray(1, key));
        ASSERT_EQ(wordsUnder(c, spelled), (Words{{spelled, 1}}));
    }
}

TEST(Concordance, EmptyDocumentGivesTheEmptyLettersAndTheStartingWidths) {
    const Concordance c = concordanceOf("");
    EXPECT_EQ(c.tree().vocabulary(), 0);
    for (int i = 0; i < ConcordanceTree::kLetterCount; ++i)
        EXPECT_EQ(c.tree().wordCount(i), 0);
    EXPECT_EQ(c.LongestWidth, 0);
    EXPECT_EQ(c.ShortestWidth, 99);
    EXPECT_EQ(c.LongestWord, QString());
}

TEST(Concordance, BlankRunsNeverMakeEmptyWords) {
    const Concordance c = concordanceOf(" alma  alma   kqrte\r\n   \r\n\r\nalma \r\n");
    EXPECT_EQ(wordsUnder(c, "A"), (Words{{"ALMA", 3}}));
    EXPECT_EQ(wordsUnder(c, "K"), (Words{{"KÖRTE", 1}}));
    EXPECT_EQ(c.tree().occurrences(), 4);
    EXPECT_EQ(c.ShortestWidth, 4); // an empty word would have made it 0
}

TEST(Concordance, SzAndTheSzKeyAreFiledApartAndSpellingsThatAgreeMeet) {
    // s+z and S both spell SZ: the first is filed under S, the second under SZ.
    // s+S+z... and s+s+z spell alike and share one node under S.
    const Concordance c = concordanceOf("sz S sz Sem sSo ssSo ssz sS");
    EXPECT_EQ(wordsUnder(c, "S"), (Words{{"SZ", 2}, {"SSZO", 1}, {"SSSZO", 1}, {"SSZ", 2}}));
    EXPECT_EQ(wordsUnder(c, "SZ"), (Words{{"SZ", 1}, {"SZEM", 1}}));
    // Likewise c/CS, g/GY, l/LY, n/NY, t/TY, z/ZS; K is AK, never A.
    const Concordance d = concordanceOf("Ka ka ak Ca ca Za za");
    EXPECT_EQ(wordsUnder(d, "AK"), (Words{{"AKA", 1}}));
    EXPECT_EQ(wordsUnder(d, "A"), (Words{{"AK", 1}}));
    EXPECT_EQ(wordsUnder(d, "K"), (Words{{"KA", 1}}));
    EXPECT_EQ(wordsUnder(d, "CS"), (Words{{"CSA", 1}}));
    EXPECT_EQ(wordsUnder(d, "C"), (Words{{"CA", 1}}));
    EXPECT_EQ(wordsUnder(d, "ZS"), (Words{{"ZSA", 1}}));
    EXPECT_EQ(wordsUnder(d, "Z"), (Words{{"ZA", 1}}));
}

TEST(Concordance, WordsStandInTheOrderOfFirstOccurrenceWithTheirCounts) {
    const Concordance c = concordanceOf("bor bab bor\r\nbab bor bUz");
    EXPECT_EQ(wordsUnder(c, "B"), (Words{{"BOR", 3}, {"BAB", 2}, {"BÚZ", 1}}));
    EXPECT_EQ(countNodeText(1), "1");
    EXPECT_EQ(countNodeText(3), " 3");
    EXPECT_EQ(countNodeText(1234567890123), " 1234567890123");
}

TEST(Concordance, WordsAgreeingInTheirFirstBytesStayApartAndTrimmedFormsMeet) {
    // The key-word index packs eight bytes at a time and keeps sixteen in place,
    // the rest apart; a trimmed word must meet its untrimmed twin whatever its
    // length.
    const Concordance c = concordanceOf("abababab abababab1 ababababa ababababb ababababa "
                                        "abababa, abababa ababababab, ababababab");
    EXPECT_EQ(wordsUnder(c, "A"), (Words{{"ABABABAB", 2},
                                         {"ABABABABA", 2},
                                         {"ABABABABB", 1},
                                         {"ABABABA", 2},
                                         {"ABABABABAB", 2}}));

    const QByteArray sixteen = "bdbdbdbdbdbdbdbd";
    const QString spelled = spellWord(sixteen);
    const Concordance d =
        concordanceOf(sixteen + ". " + sixteen + "a " + sixteen + "b " + sixteen + "a; " + sixteen +
                      "abababab " + sixteen + "abababad " + sixteen + "abababab " + sixteen);
    EXPECT_EQ(wordsUnder(d, "B"), (Words{{spelled, 2},
                                         {spelled + "A", 2},
                                         {spelled + "B", 1},
                                         {spelled + "ABABABAB", 2},
                                         {spelled + "ABABABAD", 1}}));
}

TEST(Concordance, OneTrailingNonLetterIsTrimmed) {
    struct Case {
        const char* key;
        const char* letter; // the node, or "" when not filed
        const char* spelled;
    };
    const Case cases[] = {
        {"kuTa,", "K", "KUTYA"}, {"(kuTa)", "", "(KUTYA"},   {"1848", "", "184"},
        {",", "", ","},          {"a.", "A", "A"},           {"a..", "A", "A."},
        {"S!", "SZ", "SZ"},      {"xa", "", " A"},           {"ax", "A", "A "},
        {"Sem", "SZ", "SZEM"},   {"aSSoN", "A", "ASZSZONY"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        const Concordance c = concordanceOf(k.key);
        EXPECT_EQ(c.LongestWord, QString::fromUtf8(k.spelled));
        EXPECT_EQ(c.tree().vocabulary(), *k.letter ? 1 : 0);
        if (*k.letter) {
            EXPECT_EQ(wordsUnder(c, k.letter), (Words{{QString::fromUtf8(k.spelled), 1}}));
        }
    }
}

TEST(Concordance, LongestAndShortestCountEveryWordAndTiesKeepTheFirst) {
    // The digit word is the longest but not filed; the double letters count two.
    const Concordance c = concordanceOf("ab 1234567 ! Sa Ca bbbbbb");
    EXPECT_EQ(c.LongestWidth, 6);
    EXPECT_EQ(c.LongestWord, "123456");
    EXPECT_EQ(c.ShortestWidth, 1);
    EXPECT_EQ(c.tree().occurrences(), 4);
}

TEST(Concordance, WordsAreCutFromDisplayLinesAsTheBoxWrapsThem) {
    // At 5 columns the run "abcdefgh" shows as "abcde" and "fgh": two words.
    const Concordance c = concordanceOf("abcdefgh ab", 5);
    EXPECT_EQ(wordsUnder(c, "A"), (Words{{"ABCDE", 1}, {"AB", 1}}));
    EXPECT_EQ(wordsUnder(c, "F"), (Words{{"FGH", 1}}));
}

TEST(Concordance, ProgressRunsOverTheLinesToTheirCount) {
    KeyTextBox box;
    box.setWrapWidth(10);
    box.setText(QByteArray("a\r\n").repeated(450));
    Concordance c;
    qint64 last = -1, maximum = 0;
    c.TxProcess(box, [&](qint64 value, qint64 max) {
        EXPECT_GE(value, last);
        last = value;
        maximum = max;
    });
    EXPECT_EQ(maximum, box.lineCount());
    EXPECT_EQ(last, box.lineCount());
    EXPECT_EQ(wordsUnder(c, "A"), (Words{{"A", 450}}));
}

// The tree as the letter nodes and their words are walked one by one.
struct NaiveTree {
    std::vector<Words> letters{size_t(ConcordanceTree::kLetterCount)};
    void add(const QString& w, int k) {
        const QString r = w.left(k);
        for (int i = 0; i < ConcordanceTree::kLetterCount; ++i) {
            if (ConcordanceTree::letterTexts()[size_t(i)].left(k) != r)
                continue;
            for (auto& [text, count] : letters[size_t(i)])
                if (text == w) {
                    ++count;
                    return;
                }
            letters[size_t(i)].emplace_back(w, 1);
            return;
        }
    }
};

// Any number of parts read at the same time gives the tree, the widths and the
// longest word of one reading from start to end.
TEST(Concordance, HashedFilingInPartsAgreesWithWalkingTheNodes) {
    QRandomGenerator random(16);
    const QByteArray alphabet = "aabsSzZKkCcNnq1(,. ";
    for (int round = 0; round < 20; ++round) {
        // The last round has thousands of distinct words, so both indexes grow.
        const int length = round == 19 ? 100000 : 3000;
        QByteArray text;
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(int(alphabet.size()))];
        KeyTextBox box;
        box.setWrapWidth(12);
        box.setText(text);

        NaiveTree naive;
        int longest = 0, shortest = 99;
        QString longestWord;
        for (qsizetype n = 0; n <= box.lineCount(); ++n) {
            for (QByteArray word : box.getLine(n).split(' ')) {
                if (word.isEmpty())
                    continue;
                if (word.size() > 1 && !std::isalpha(word.back(), std::locale::classic()))
                    word.chop(1);
                const QString spelled = spellWord(word);
                if (spelled.size() > longest) {
                    longest = int(spelled.size());
                    longestWord = spelled;
                }
                shortest = qMin(shortest, int(spelled.size()));
                naive.add(spelled, QByteArray("CGKLNSTZ").contains(word[0]) ? 2 : 1);
            }
        }
        for (int parts : {1, 2, 3, 7}) {
            Concordance c;
            c.TxProcess(box, {}, parts);
            for (int i = 0; i < ConcordanceTree::kLetterCount; ++i)
                ASSERT_EQ(wordsUnder(c, ConcordanceTree::letterTexts()[size_t(i)]),
                          naive.letters[size_t(i)])
                    << "round " << round << " parts " << parts << " letter " << i;
            ASSERT_EQ(c.LongestWidth, longest) << "round " << round << " parts " << parts;
            ASSERT_EQ(c.LongestWord, longestWord) << "round " << round << " parts " << parts;
            ASSERT_EQ(c.ShortestWidth, shortest) << "round " << round << " parts " << parts;
        }
    }
}

// A document too large for the memory left fails with bad_alloc to the caller,
// whichever part's thread runs out, instead of ending the program.
TEST(Concordance, RunningOutOfMemoryInAPartReachesTheCaller) {
    SKIP_UNLESS_MEMORY_FIGURES_HOLD();
    EXPECT_EXIT(
        {
            const QByteArray letters = "abdefhijmopruv";
            QByteArray text;
            for (int i = 0; i < 2000000; ++i) {
                for (int n = i, k = 0; k < 6; ++k, n /= int(letters.size()))
                    text += letters[n % letters.size()];
                text += ' ';
            }
            KeyTextBox box;
            box.setWrapWidth(55);
            box.setText(text);
            text.clear();
            if (!testing_support::limitAddressSpace(64 << 20))
                std::_Exit(2);
            try {
                Concordance c;
                c.TxProcess(box, {}, 4);
            } catch (const std::bad_alloc&) {
                std::_Exit(0);
            }
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
