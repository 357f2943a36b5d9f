/*
 * Checks spelling by the keys a word is typed with, from the dictionary lookup through suggestions
 * to the words a user adds. Small fixture dictionaries give fixed answers, while one test uses the
 * installed Hungarian dictionary and is skipped without it. SpellChecker is asked through
 * isCorrect and suggestions, and its accepted words grow by ignore and addWord. PersonalWords is
 * tested apart from it, as a list kept in a file.
 */
#include "spell/personal_words.h"
#include "spell/spell_checker.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString fixture(const char* name) {
    return QStringLiteral(TALVERIN_TEST_DATA "/spell/fixtures/") + QLatin1String(name);
}

// The fixture's words, in either encoding of the dictionary, asked by their keys.
TEST(SpellChecker, AnswersByTheDictionaryInEitherEncoding) {
    for (const char* dic : {"tiny.dic", "latin2.dic"}) {
        SCOPED_TRACE(dic);
        SpellChecker checker(fixture(dic));
        ASSERT_TRUE(checker.isOpen()) << checker.error().toStdString();
        // The case of a key matters: "SEp" and "rovAs" are right, while "Sep" and "rovas" are
        // among the wrong ones below.
        for (const char* right : {"alma", "aSSoN", "asSoN", "hatTU", "Kar", "megG", "rovAs", "kqNv",
                                  "tWz", "qtqdik", "budapest", "SEp", "akar"})
            EXPECT_TRUE(checker.isCorrect(right)) << right;
        for (const char* wrong : {"almma", "asoN", "hatu", "kuta", "rovas", "tuz", "Sep"})
            EXPECT_FALSE(checker.isCorrect(wrong)) << wrong;
    }
}

TEST(SpellChecker, SuggestsInCapitalsWhatTheKeysCanWrite) {
    SpellChecker checker(fixture("latin2.dic"));
    const QStringList almma = checker.suggestions("almma");
    // QStringList's contains compares exactly by default, so the suggestion must come in capitals.
    // The keys stand for accented letters too: q for Ö in "kqnv", which leads to KÖNYV.
    EXPECT_TRUE(almma.contains(u"ALMA")) << almma.join(',').toStdString();
    EXPECT_TRUE(checker.suggestions("kqnv").contains(u"KÖNYV"));
    EXPECT_TRUE(checker.suggestions("tuz").contains(u"TŰZ"));
    EXPECT_LE(checker.suggestions("a").size(), SpellChecker::kMaxSuggestions);
}

TEST(SpellChecker, AsksTheDictionaryOnceForEachDistinctWord) {
    SpellChecker checker(fixture("tiny.dic"));
    for (int i = 0; i < 3; ++i) {
        checker.isCorrect("alma");
        checker.isCorrect("almma");
    }
    // Six calls but two distinct words, so the count is 2. The answer for the misspelt word is
    // remembered as well as the one for the right word.
    EXPECT_EQ(checker.wordsAsked(), 2);
}

TEST(SpellChecker, IgnoredAndAddedWordsAreAccepted) {
    SpellChecker checker(fixture("tiny.dic"));
    EXPECT_FALSE(checker.isCorrect("almma"));
    checker.ignore("almma");
    EXPECT_TRUE(checker.isCorrect("almma"));
    // Added before the dictionary is first read, and after.
    SpellChecker other(fixture("tiny.dic"));
    other.addWord(QStringLiteral("TALVERIN"));
    EXPECT_TRUE(other.isCorrect("talverin"));
    other.addWord(QStringLiteral("rovásírás"));
    EXPECT_TRUE(other.isCorrect("rovAsIrAs"));
    // This word was ignored in the first checker only, so the second still rejects it.
    EXPECT_FALSE(other.isCorrect("almma"));
}

TEST(SpellChecker, AMissingOrBrokenDictionaryNamesThePackage) {
    QTemporaryDir dir;
    // Hunspell needs the .aff file for its rules, so a copied word list alone can't be opened.
    QFile::copy(fixture("tiny.dic"), dir.filePath("lonely.dic")); // no .aff beside it
    for (const QString& path :
         {fixture("nowhere.dic"), fixture("empty.dic"), dir.filePath("lonely.dic")}) {
        SCOPED_TRACE(path.toStdString());
        SpellChecker checker(path);
        EXPECT_FALSE(checker.isOpen());
        EXPECT_TRUE(checker.error().contains(u"hunspell-hu")) << checker.error().toStdString();
        // Without a dictionary each word asked passes as correct, so a missing package doesn't get
        // the whole document marked.
        EXPECT_TRUE(checker.isCorrect("almma")); // nothing is marked
        EXPECT_TRUE(checker.suggestions("almma").isEmpty());
    }
}

// Debian's Hungarian dictionary, as the editor uses it.
TEST(SpellChecker, TheSystemsHungarianDictionary) {
    if (!QFileInfo::exists(defaultDictionaryPath()))
        GTEST_SKIP() << "hunspell-hu is not installed";
    SpellChecker checker(defaultDictionaryPath());
    for (const char* right : {"asztal", "aSSoN", "hatTU", "Kar", "megG", "kqNv", "budapest"})
        EXPECT_TRUE(checker.isCorrect(right)) << right;
    EXPECT_FALSE(checker.isCorrect("keNv"));
    EXPECT_TRUE(checker.suggestions("keNv").contains(u"KÖNYV"));
}

// A new PersonalWords is made for every step, so words can pass from one to the next only through
// the file. The folder "sub" doesn't exist at first: load gives an empty list, and add must create
// the folder.
TEST(PersonalWords, KeptInTheirFileBetweenRuns) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/personal-words.txt");
    EXPECT_TRUE(PersonalWords(path).load().isEmpty());
    EXPECT_EQ(PersonalWords(path).add(QStringLiteral("TALVERIN")), QString());
    EXPECT_EQ(PersonalWords(path).add(QStringLiteral("ŐSRovás")), QString());
    // An empty string means success. This word differs from the first only in case, so it is
    // accepted but not stored twice, and the list comes back in small letters.
    EXPECT_EQ(PersonalWords(path).add(QStringLiteral("talverin")), QString());
    EXPECT_EQ(PersonalWords(path).load(), (QStringList{"talverin", "ősrovás"}));
    // A folder where the file should be: the system's reason comes back.
    QDir().mkpath(dir.filePath("taken"));
    EXPECT_FALSE(PersonalWords(dir.filePath("taken")).add(QStringLiteral("szó")).isEmpty());
}

} // namespace
