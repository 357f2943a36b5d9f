#include "support/test_support.h"
#include "translate/input_statistics.h"
#include "translate/input_text.h"
#include "translate/spelling.h"
#include "translate/translation_run.h"

#include <QFile>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// The views point into the strings of the list, so the list has to live until the translation is
// done. A temporary passed to translate lasts that long, as it lives to the end of the full
// expression.
std::vector<QStringView> viewsOf(const QStringList& lines) {
    return std::vector<QStringView>(lines.begin(), lines.end());
}

QByteArray translate(const QStringList& lines, BreakMode mode, int lastColumn,
                     LineSpacing spacing = LineSpacing::Single) {
    return translateLines(viewsOf(lines), {mode, spacing, lastColumn});
}

// Every row, the last included, ends with CR LF, so an empty string in the list stands for an
// empty row, while no row at all is an empty result.
QByteArray rows(std::initializer_list<const char*> list) {
    QByteArray out;
    for (const char* row : list)
        out += QByteArray(row) + "\r\n";
    return out;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct RowCase {
    const char* name;
    QStringList lines;
    BreakMode mode;
    // The number of bytes at which a row is full. The pad has one cell more, which takes the
    // second byte of a long double letter that starts in the last regular place.
    int lastColumn;
    QByteArray expected;
};

// The row-breaking rules, each on the smallest text that shows it.
TEST(TranslationRun, RowsBreakAsEachModeSays) {
    using enum BreakMode;
    // The modes without line breaks put a blank after each non-empty line and run the lines
    // together: "abcdefg hi" and "jk" become "abcdefg hi jk " and are cut every four bytes. That
    // blank is why their last row often ends in one, and why it is missing when it would have
    // opened a new row, as after "oN". The line-breaking modes add no blank and start a new row
    // for each input line.
    const RowCase cases[] = {
        {"packed cuts inside words and joins lines",
         {"abcdefg hi", "jk"},
         Packed,
         4,
         rows({"abcd", "efg ", "hi j", "k "})},
        {"packed skips empty lines and drops blanks at row starts",
         {"abc", "", "   ", "de"},
         Packed,
         3,
         rows({"abc", "de "})},
        {"word break waits for the word's end",
         {"ab cdef gh"},
         WordBreakOnly,
         4,
         rows({"ab", "cdef", "gh "})},
        {"word break never splits a long word",
         {"abcdefghij kl"},
         WordBreakOnly,
         4,
         rows({"abcdefghij", "kl "})},
        {"word break joins lines at their trailing blank",
         {"ab", "cd", "ef"},
         WordBreakOnly,
         5,
         rows({"ab cd", "ef "})},
        {"line break cuts inside words",
         {"abcdefg", "hi"},
         LineBreakOnly,
         3,
         rows({"abc", "def", "g", "hi"})},
        {"line break: a line filling its last row leaves an empty row",
         {"abcdef"},
         LineBreakOnly,
         3,
         rows({"abc", "def", ""})},
        {"line break: empty and blank lines are empty rows",
         {"", "   ", "a"},
         LineBreakOnly,
         3,
         rows({"", "", "a"})},
        {"word and line cuts at the last blank",
         {"ab cdef gh"},
         WordAndLineBreak,
         5,
         rows({"ab", "cdef", "gh"})},
        {"word and line: a closing blank is dropped",
         {"abcd efg"},
         WordAndLineBreak,
         5,
         rows({"abcd", "efg"})},
        {"word and line cuts a row without blanks",
         {"abcdefgh ij"},
         WordAndLineBreak,
         4,
         rows({"abcd", "efgh", "ij"})},
        {"word and line keeps each line apart",
         {"ab", "cd"},
         WordAndLineBreak,
         9,
         rows({"ab", "cd"})},
        {"a long double letter closing a row makes it one longer",
         {"asszony"},
         LineBreakOnly,
         2,
         rows({"aSS", "oN", ""})},
        {"long double letter in packed", {"asszony"}, Packed, 2, rows({"aSS", "oN"})},
        {"no line at all", {}, WordAndLineBreak, 5, ""},
        {"no line at all, packed", {}, Packed, 5, ""},
        {"only empty lines, packed", {"", ""}, WordBreakOnly, 5, ""},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(translate(c.lines, c.mode, c.lastColumn), c.expected);
    }
}

// Runs of plain characters join the row in blocks: a block cut short by the row's
// end, blanks inside a block and at a row's start, a double letter closing a block
// or across its sixteenth character, capitals and accents inside it. Whole and in
// pieces of five (which cut blocks anywhere) the rows are those of one character at
// a time.
TEST(TranslationRun, BlocksOfPlainCharactersBreakAsSingleOnes) {
    using enum BreakMode;
    const QStringList cut = {"abcdefghijklmnopqrstuvz abcdefghijklmnop", "1234567890123456789.,;"};
    const QStringList blanks = {"    kis  asszony  és  annyi  gyöngy  ablak  ", "ŐSZ ÚT,  Ő SZŰZ",
                                "x y  w"};
    const QStringList across = {"abcdefghijklmnosz",  "abcdefghijklmnossz",
                                "ABCDEFGHIJKLMNONNY", "abcdefghijklmnoa\u212A",
                                "abcdefghijklmnopé",  "tüzelő gyűrű"};
    const QByteArray acrossJoined = "abcdefghijklmnoS abcdefghijklmnoSS abcdefghijklmnoNN "
                                    "abcdefghijklmnoK abcdefghijklmnopE twzelQ GWrW";
    const QByteArray acrossRows =
        rows({"abcdefghijklmnoS", "abcdefghijklmnoSS", "abcdefghijklmnoNN", "abcdefghijklmnoK",
              "abcdefghijklmnopE", "twzelQ GWrW"});
    const RowCase cases[] = {
        {"packed, cut", cut, Packed, 16,
         rows({"abcdefghijklmnop", "qrstuvz abcdefgh", "ijklmnop 1234567", "890123456789.,; "})},
        {"word, cut", cut, WordBreakOnly, 16,
         rows({"abcdefghijklmnopqrstuvz", "abcdefghijklmnop", "1234567890123456789.,;"})},
        {"line, cut", cut, LineBreakOnly, 16,
         rows({"abcdefghijklmnop", "qrstuvz abcdefgh", "ijklmnop", "1234567890123456", "789.,;"})},
        {"word and line, cut", cut, WordAndLineBreak, 16,
         rows({"abcdefghijklmnop", "qrstuvz", "abcdefghijklmnop", "", "1234567890123456",
               "789.,;"})},
        {"packed, blanks", blanks, Packed, 8,
         rows({"kis  aSS", "oN  Es  ", "aNNi  Gq", "nG  ablK", "QS Ut,  ", "Q SWz   "})},
        {"word, blanks", blanks, WordBreakOnly, 8,
         rows({"kis ", "aSSoN ", "Es  aNNi ", "GqnG ", "ablK  ", "QS Ut, ", "Q SWz   "})},
        {"line, blanks", blanks, LineBreakOnly, 8,
         rows({"kis  aSS", "oN  Es  ", "aNNi  Gq", "nG  ablK", "", "QS Ut,  ", "Q SWz", ""})},
        {"word and line, blanks", blanks, WordAndLineBreak, 8,
         rows({"kis ", "aSSoN ", "Es ", "aNNi ", "GqnG ", "ablK  ", "QS Ut, ", "Q SWz", ""})},
        {"packed, across", across, Packed, 100, acrossJoined + " \r\n"},
        {"word, across", across, WordBreakOnly, 100, acrossJoined + "\r\n"},
        {"line, across", across, LineBreakOnly, 100, acrossRows},
        {"word and line, across", across, WordAndLineBreak, 100, acrossRows},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FormatSettings settings{c.mode, LineSpacing::Single, c.lastColumn};
        EXPECT_EQ(translateLines(viewsOf(c.lines), settings), c.expected);
        TranslationStream stream(settings);
        for (const QString& line : c.lines) {
            QStringView rest(line);
            for (; rest.size() > 5; rest = rest.sliced(5))
                stream.add(rest.first(5), false);
            stream.add(rest, true);
        }
        EXPECT_EQ(stream.finish(), c.expected);
    }
}

TEST(TranslationRun, DoubleSpacing) {
    // Without line breaks an empty line stands before every row, the first included.
    EXPECT_EQ(translate({"abcdefg"}, BreakMode::Packed, 4, LineSpacing::Double),
              rows({"", "abcd", "", "efg "}));
    // The closing blank of the last line stays, as under single spacing; the empty rows are put in
    // front and do not affect where rows break.
    EXPECT_EQ(translate({"ab cd", "ef"}, BreakMode::WordBreakOnly, 4, LineSpacing::Double),
              rows({"", "ab", "", "cd", "", "ef "}));
    // With line breaks an empty line follows the last row of every input line.
    EXPECT_EQ(translate({"abcdef", "", "g"}, BreakMode::LineBreakOnly, 4, LineSpacing::Double),
              rows({"abcd", "ef", "", "", "", "g", ""}));
    // The break between "ab" and "cd" lies inside one input line, so no empty row comes between
    // them; only the end of the line brings one.
    EXPECT_EQ(translate({"ab cd"}, BreakMode::WordAndLineBreak, 4, LineSpacing::Double),
              rows({"ab", "cd", ""}));
}

TEST(TranslationRun, LinesAreLowerCasedBeforeConverting) {
    // Õ and Û, typed for Ő and Ű on Western keyboards, have to pass through lower-casing as well
    // before they find the keys Q and W.
    EXPECT_EQ(translate({"ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP", "Őz Ûr ÕÕ"}, BreakMode::WordAndLineBreak, 54),
              rows({"ArvIztWrQ twkqrfUrOgEp", "Qz Wr QQ"}));
    EXPECT_EQ(translate({"ASSZONY"}, BreakMode::Packed, 54), rows({"aSSoN "}));
    // Lower-casing the dotted capital can leave a combining dot behind the i. Neither that dot nor
    // a single y has a key, so both vanish.
    EXPECT_EQ(translate({"İSMAYILLI"}, BreakMode::Packed, 54), rows({"ismailli "}));
}

// Capitals are lowered eight characters at a time where all of them are ASCII and
// one by one otherwise: every place of the letters and of a surrogate pair (a
// capital too, U+10400) against the block gives what Unicode's lower case does.
TEST(TranslationRun, CapitalsAreLoweredWhereverTheyStand) {
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        const QString line = QString(k, u'X') + QStringLiteral("ÁRVÍZ\U00010400TŰRŐ ASSZONY") +
                             QString(k % 9, u'É') + QStringLiteral("\U00010400NY");
        EXPECT_EQ(translate({line}, BreakMode::Packed, 1000),
                  translate({line.toLower()}, BreakMode::Packed, 1000));
    }
}

void expectModesKeepTheLetters(const InputText& input) {
    QByteArray letters;
    // Converted line by line because letters must not join across a line end: an s closing one
    // line and a z opening the next stay two keys in every mode.
    for (QStringView line : input.lines())
        letters += toKeyText(line.toString().toLower());
    letters.replace(" ", "");

    const int lastColumn = 30;
    for (BreakMode mode : {BreakMode::Packed, BreakMode::WordBreakOnly, BreakMode::LineBreakOnly,
                           BreakMode::WordAndLineBreak}) {
        SCOPED_TRACE(breakModeName(mode).toStdString());
        const QByteArray out =
            translateLines(input.lines(), {mode, LineSpacing::Single, lastColumn});
        ASSERT_TRUE(out.isEmpty() || out.endsWith("\r\n"));
        // The last CR LF is taken off first, or the split would add an empty row that does not
        // exist. Splitting at LF leaves a CR on all rows but the last, which is stripped before
        // the row is checked.
        const QList<QByteArray> outRows = out.chopped(2).split('\n');
        for (const QByteArray& row : outRows) {
            const QByteArray r = row.endsWith('\r') ? row.chopped(1) : row;
            ASSERT_FALSE(r.startsWith(' ')) << r.constData();
            ASSERT_FALSE(r.contains('\r')) << "line ends are CR LF only";
            // Only this mode may exceed the width, since it lets a long word run on to its end.
            // The others stop at 30 bytes, or 31 when a long double letter closes the row.
            if (mode != BreakMode::WordBreakOnly) {
                ASSERT_LE(r.size(), lastColumn + 1) << r.constData();
            }
        }
        // Here even an empty input line yields a row, so there can never be fewer rows than lines.
        if (mode == BreakMode::LineBreakOnly || mode == BreakMode::WordAndLineBreak) {
            EXPECT_GE(outRows.size(), qsizetype(input.lines().size()));
        }
        QByteArray kept = out;
        kept.replace(" ", "").replace("\r\n", "");
        EXPECT_EQ(kept, letters);
    }
}

// Over real prose in both encodings: blanks and line ends are all a mode may
// change, no row starts with a blank, and only the word-break mode lets a row
// outgrow the pad.
TEST(TranslationRun, EveryModeKeepsTheLettersOfTheText) {
    for (const QString& path : testing_support::hungarianTextFixtures()) {
        SCOPED_TRACE(path.toStdString());
        expectModesKeepTheLetters(InputText(decodeInputText(readFile(path))));
    }
}

TEST(TranslationRun, ProgressCountsDownToZero) {
    const QStringList lines = {"egy", "kettő", "", "három", "négy"};
    for (BreakMode mode : {BreakMode::Packed, BreakMode::WordAndLineBreak}) {
        SCOPED_TRACE(breakModeName(mode).toStdString());
        std::vector<qint64> maxima;
        // Filled on each report, so the order of the values can be checked after the run.
        std::vector<int> percents;
        TranslationProgress progress;
        progress.setMaximum = [&](qint64 m) { maxima.push_back(m); };
        progress.percentChanged = [&](qint64, int p) { percents.push_back(p); };
        translateLines(viewsOf(lines), {mode, LineSpacing::Single, 10}, &progress);
        ASSERT_FALSE(maxima.empty());
        EXPECT_EQ(maxima.front(), 5);
        // The second phase counts characters before their conversion to keys: "egy" counts 3
        // although it gives only two keys. The empty line adds nothing, so the total is 17 letters
        // plus 4 times 3, which is 29.
        if (mode == BreakMode::Packed) { // then the working text: 4 lines, each with " \r\n"
            EXPECT_EQ(maxima, (std::vector<qint64>{5, 3 + 5 + 5 + 4 + 4 * 3}));
        }
        ASSERT_FALSE(percents.empty());
        for (size_t i = 1; i < percents.size(); ++i) {
            // The percentage is what remains, so within a phase it may only fall or stay. A rise
            // means that a second phase has begun, and only the mode that joins lines has one
            // here.
            if (percents[i] > percents[i - 1]) { // only a new phase starts over
                EXPECT_EQ(mode, BreakMode::Packed);
            }
        }
        EXPECT_EQ(percents.front(), 80); // line 1 of 5
        // The last report need not be exactly zero, but no more than the final fifth may be left.
        EXPECT_LE(percents.back(), 20);
    }
    EXPECT_EQ(remainingText(57), " Remaining:  57%");
    EXPECT_EQ(remainingText(0), " Remaining:  0%");
}

// Without line breaks the working text's progress is told at every step, so each
// new percentage comes with the first step that reaches it, even inside a run of
// plain characters taken at once.
TEST(TranslationRun, ProgressComesWithTheFirstStepOfEachPercentage) {
    const QStringList lines = {QString(250, u'e'), QString(147, u'd')};
    qint64 maximum = 0;
    std::vector<std::pair<qint64, int>> told;
    TranslationProgress progress;
    progress.setMaximum = [&](qint64 m) {
        maximum = m;
        told.clear();
    };
    progress.percentChanged = [&](qint64 value, int percent) { told.emplace_back(value, percent); };
    translateLines(viewsOf(lines), {BreakMode::Packed, LineSpacing::Single, 54}, &progress);
    ASSERT_EQ(maximum, 250 + 147 + 2 * 3);
    ASSERT_EQ(told.size(), 100u);
    for (const auto& [value, percent] : told) {
        SCOPED_TRACE(value);
        EXPECT_EQ(percent, 100 - value * 100 / maximum);
        EXPECT_TRUE(value == 0 || 100 - (value - 1) * 100 / maximum != percent);
    }
}

TEST(TranslationRun, SettingNamesRoundTrip) {
    for (BreakMode mode : {BreakMode::Packed, BreakMode::WordBreakOnly, BreakMode::LineBreakOnly,
                           BreakMode::WordAndLineBreak})
        EXPECT_EQ(breakModeFromName(breakModeName(mode)), mode);
    EXPECT_EQ(breakModeName(BreakMode::WordAndLineBreak), "WordAndLineBreak");
    // Names match by exact case; a spelling that is off gives an empty optional rather than a
    // default.
    EXPECT_FALSE(breakModeFromName(u"packed"));
    EXPECT_EQ(lineSpacingFromName(u"Double"), LineSpacing::Double);
    EXPECT_FALSE(lineSpacingFromName(u"double"));
}

// The fixture holds accents, double letters, a word longer than a row, an empty and
// a blank-only line, a tab, double blanks, every kind of line end and no end on the
// last line. Its Windows-1250 copy must give the same key text.
TEST(TranslationRun, GoldenFilesForEveryModeAndSpacing) {
    const QString fixtures = testing_support::testDataPath("translate/fixtures/");
    const QByteArray utf8 = readFile(fixtures + "sample.txt");
    const QByteArray cp1250 = readFile(fixtures + "sample_cp1250.txt");
    ASSERT_FALSE(utf8.isEmpty());
    // Guards the comparison below: with two equal files, the Windows-1250 path would not be
    // exercised.
    ASSERT_NE(utf8, cp1250);
    const InputText fromUtf8(decodeInputText(utf8));
    const InputText from1250(decodeInputText(cp1250));
    ASSERT_EQ(fromUtf8.lines().size(), 7u);

    const struct {
        BreakMode mode;
        const char* file;
    } modes[] = {{BreakMode::Packed, "packed"},
                 {BreakMode::WordBreakOnly, "word"},
                 {BreakMode::LineBreakOnly, "line"},
                 {BreakMode::WordAndLineBreak, "word-and-line"}};
    for (const auto& m : modes) {
        for (LineSpacing spacing : {LineSpacing::Single, LineSpacing::Double}) {
            // Gives names such as "sample.packed.double.key".
            const QString name =
                QStringLiteral("sample.%1.%2.key").arg(m.file, lineSpacingName(spacing).toLower());
            SCOPED_TRACE(name.toStdString());
            const FormatSettings settings{m.mode, spacing, 20};
            const QByteArray golden = readFile(fixtures + name);
            // A golden file that cannot be read comes back empty and has to fail here, not as a
            // puzzling difference below.
            ASSERT_FALSE(golden.isEmpty());
            EXPECT_EQ(translateLines(fromUtf8.lines(), settings), golden);
            EXPECT_EQ(translateLines(from1250.lines(), settings), golden);
        }
    }
}

// Fed as a file is read, a line at a time or cut into pieces anywhere (inside
// "ssz", before a blank), the run gives the same key text as over whole lines.
TEST(TranslationRun, StreamedPiecesGiveTheSameKeyText) {
    const InputText sample(
        decodeInputText(readFile(testing_support::testDataPath("translate/fixtures/sample.txt"))));
    QStringList lines;
    for (QStringView line : sample.lines())
        lines << line.toString();
    // These lines add what is hard to handle in pieces: no text at all, blanks only, long double
    // letters in a row, double blanks, and 70 letters without a blank where a row holds twelve.
    lines << ""
          << "   "
          << "asszony nnyolc ssz"
          << "egy ketto  harom negy ot hat het nyolc" << QString(70, u'a') << "vege";

    const BreakMode modes[] = {BreakMode::Packed, BreakMode::WordBreakOnly,
                               BreakMode::LineBreakOnly, BreakMode::WordAndLineBreak};
    for (BreakMode mode : modes) {
        for (LineSpacing spacing : {LineSpacing::Single, LineSpacing::Double}) {
            const FormatSettings settings{mode, spacing, 12};
            const QByteArray whole = translateLines(viewsOf(lines), settings);
            // Size 1 hands over "ssz" as three separate letters, so the stream has to hold letters
            // back until it knows whether they join. Size 1000 exceeds all lines and passes each
            // one whole.
            for (qsizetype piece : {1, 2, 3, 4, 7, 1000}) {
                SCOPED_TRACE(breakModeName(mode).toStdString() + " " +
                             lineSpacingName(spacing).toStdString() + " piece " +
                             std::to_string(piece));
                TranslationStream stream(settings);
                for (const QString& line : lines) {
                    QStringView rest(line);
                    // The loop leaves at least one character of a non-empty line, so the piece
                    // marked as the end always carries text. An empty line skips the loop and is
                    // passed as a single empty end piece; without it the line would be lost.
                    while (rest.size() > piece) {
                        stream.add(rest.first(piece), false);
                        rest = rest.sliced(piece);
                    }
                    stream.add(rest, true);
                }
                EXPECT_EQ(stream.finish(), whole);
            }
        }
    }
}

} // namespace
