// The Hungarian font's size rule and the information texts the font maker shows.
#include "fonts/hungarian_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// The match is exact and case-sensitive, and the list is asked for again on each call. Tests whose
// expected values belong to one family use it to pass over that family where it is absent.
bool installed(const QString& family) {
    return hungarianFontList().contains(family);
}

} // namespace

TEST(HungarianFontList, IsSortedWithoutEmptyNames) {
    const QStringList fonts = hungarianFontList();
    // An assertion rather than an expectation, because first() below needs a list with at least
    // one entry.
    ASSERT_FALSE(fonts.isEmpty());
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVu Sans")));
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        SCOPED_TRACE(fonts[i].toStdString());
        EXPECT_FALSE(fonts[i].trimmed().isEmpty());
        if (i > 0) {
            // Comparing neighbours is enough to prove the order of the whole list. Names that
            // differ only in case compare as 0, so they may stand next to each other in either
            // order.
            EXPECT_LE(QString::compare(fonts[i - 1], fonts[i], Qt::CaseInsensitive), 0);
        }
    }
    EXPECT_EQ(hungarianFontAt(fonts, 0), fonts.first());
    // Valid indexes run from 0 to size - 1. One step outside at either end must give an empty
    // string rather than an out-of-range read.
    EXPECT_TRUE(hungarianFontAt(fonts, -1).isEmpty());
    EXPECT_TRUE(hungarianFontAt(fonts, int(fonts.size())).isEmpty());
}

// The character cell is the pad's height: as tall as fits, never taller, for
// every installed family. The cell also makes room for characters that pass the
// font's ascent or descent. The average character is exactly the asked width
// where the family drawn has the Latin letters; otherwise (only when no installed
// family has them) it is the widest the stretch reaches without passing it.
TEST(HungarianCellFont, FillsTheCellHeightAndTheAskedAverageWidth) {
    // Adds the overhangs to ascent plus descent, giving the full height a sheet character can
    // need. DejaVu Sans at cell 18 has height 18 and no overhang, so the sum is 18.
    const auto cellOf = [](const QFont& font) {
        const GlyphOverhang overhang = sheetGlyphOverhang(font);
        return QFontMetrics(font).height() + overhang.above + overhang.below;
    };
    for (const QString& family : hungarianFontList()) {
        const QString drawn = sheetFamily(family);
        const bool latin = drawsLatinLetters(drawn);
        for (int cell : {10, 18, 19, 40, 100}) {
            // Integer division rounds down: cell 19 asks for widths 9 and 4, cell 10 for 5 and 2.
            // These are the half and quarter widths that the sheets use for single letters and for
            // letter pairs.
            for (int width : {cell / 2, cell / 4}) {
                SCOPED_TRACE((family + QStringLiteral(" cell %1 width %2").arg(cell).arg(width))
                                 .toStdString());
                QFont font = hungarianCellFont(family, cell, width);
                EXPECT_EQ(font.family(), drawn);
                EXPECT_LE(cellOf(font), cell);
                const int average = QFontMetrics(font).averageCharWidth();
                if (latin) {
                    EXPECT_EQ(average, width);
                } else {
                    EXPECT_LE(average, width);
                    // Staying within the width would also hold for a font that is far too narrow.
                    // One more stretch step on a copy must pass the width, which proves the
                    // stretch is the largest that fits; the copy leaves the font unchanged for the
                    // checks below.
                    QFont wider = font;
                    wider.setStretch(font.stretch() + 1);
                    EXPECT_GT(QFontMetrics(wider).averageCharWidth(), width);
                }
                // QFontInfo describes the face the system matched, not the one requested, so a
                // bold or italic substitute would show up here.
                EXPECT_EQ(QFontInfo(font).weight(), QFont::Normal);
                EXPECT_FALSE(QFontInfo(font).italic());
                // This changes the font itself, so it has to come after the other checks. Together
                // with the fit check above it pins the size: this one fits the cell and one pixel
                // more does not.
                font.setPixelSize(font.pixelSize() + 1);
                EXPECT_GT(cellOf(font), cell) << "a larger size would still fit";
            }
        }
    }
}

// A family with no Latin letters of its own (a script's Noto font, say) is drawn
// in one that has them, and the information text names that one.
TEST(HungarianCellFont, FamiliesWithoutLatinLettersAreDrawnInOneThatHasThem) {
    ASSERT_TRUE(drawsLatinLetters(QStringLiteral("DejaVu Sans")));
    EXPECT_EQ(sheetFamily(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    // Counts the families that reach the checks, so that a run where none did is reported as
    // skipped instead of passed.
    int without = 0;
    for (const QString& family : hungarianFontList()) {
        if (drawsLatinLetters(family))
            continue;
        ++without;
        SCOPED_TRACE(family.toStdString());
        const QString drawn = sheetFamily(family);
        EXPECT_NE(drawn, family);
        EXPECT_TRUE(drawsLatinLetters(drawn));
        const QFont font = hungarianCellFont(family, 18, 9);
        // The line end is part of the prefix, so the whole name must match; otherwise "DejaVu
        // Sans" would also accept "DejaVu Sans Mono".
        EXPECT_TRUE(
            fontInformationText(font, Qt::black, Qt::white)
                .startsWith(QStringLiteral("FONT NAME: ") + drawn + QStringLiteral("\r\n")));
    }
    if (without == 0)
        GTEST_SKIP() << "every installed family draws the Latin letters";
}

// Fonts whose capitals with accents stay inside the ascent are sized by ascent and
// descent alone, as the information text reports them.
TEST(HungarianCellFont, OrdinaryFontsHaveNoOverhang) {
    for (const char* family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"}) {
        if (!installed(QString::fromLatin1(family)))
            continue;
        SCOPED_TRACE(family);
        const QFont font = hungarianCellFont(QString::fromLatin1(family), 18, 9);
        // With both overhangs at zero, ascent and descent alone must fill the 18 pixels.
        EXPECT_EQ(QFontMetrics(font).height(), 18);
        EXPECT_EQ(sheetGlyphOverhang(font).above, 0);
        EXPECT_EQ(sheetGlyphOverhang(font).below, 0);
    }
}

TEST(HungarianFontTexts, SignedNumbersCarryABlankForTheSign) {
    EXPECT_EQ(signedNumber(16), QStringLiteral(" 16"));
    EXPECT_EQ(signedNumber(0), QStringLiteral(" 0"));
    EXPECT_EQ(signedNumber(-2), QStringLiteral("-2"));
    // This value is beyond the 32-bit range, so it would come out wrong if the number were
    // narrowed to an int on the way.
    EXPECT_EQ(signedNumber(5000000000LL), QStringLiteral(" 5000000000"));
}

TEST(HungarianFontTexts, ColorCompositionListsRedGreenBlue) {
    // The label is used as given: "Char " brings its own trailing blank, hence two blanks before
    // "Color", while the label "X" below gives one.
    EXPECT_EQ(ColorComposition(QStringLiteral("Char "), Qt::black),
              QStringLiteral("Char  Color has:\r\n"
                             "   .....  0 Red\r\n"
                             "   .....  0 Green\r\n"
                             "   .....  0 Blue\r\n"));
    EXPECT_EQ(ColorComposition(QStringLiteral("Char Background "), Qt::white),
              QStringLiteral("Char Background  Color has:\r\n"
                             "   .....  255 Red\r\n"
                             "   .....  255 Green\r\n"
                             "   .....  255 Blue\r\n"));
    // Red is the low byte of the colour, blue the high one.
    EXPECT_EQ(ColorComposition(QStringLiteral("X"), QColor(1, 2, 200)),
              QStringLiteral("X Color has:\r\n"
                             "   .....  1 Red\r\n"
                             "   .....  2 Green\r\n"
                             "   .....  200 Blue\r\n"));
}

TEST(HungarianFontTexts, InformationTextOfAKnownFont) {
    if (!installed(QStringLiteral("DejaVu Sans Mono")))
        GTEST_SKIP() << "DejaVu Sans Mono is not installed";
    const QFont font = hungarianCellFont(QStringLiteral("DejaVu Sans Mono"), 18, 9);
    // The whole text is compared, so line order, blanks and line ends all count. The figures agree
    // with each other: ascent 14 and descent 4 make the height 18, and in a fixed pitch font the
    // average and maximum widths are both 9.
    EXPECT_EQ(fontInformationText(font, QColor(0, 0, 128), Qt::white),
              QStringLiteral("FONT NAME: DejaVu Sans Mono\r\n"
                             "... is a TrueType font\r\n"
                             "... is a fixed pitch font\r\n"
                             "... is a vector font\r\n"
                             "Height=  18\r\n"
                             "Av char width=  9\r\n"
                             "Max char width=  9\r\n"
                             "Ascent=  14\r\n"
                             "Descent=  4\r\n"
                             "Internal Leading=  3\r\n"
                             "External Leading=  0\r\n"
                             "Weight=  400\r\n"
                             "First char=  32\r\n"
                             "Last char=  255\r\n"
                             "Char  Color has:\r\n"
                             "   .....  0 Red\r\n"
                             "   .....  0 Green\r\n"
                             "   .....  128 Blue\r\n"
                             "\r\n"
                             "Char Background  Color has:\r\n"
                             "   .....  255 Red\r\n"
                             "   .....  255 Green\r\n"
                             "   .....  255 Blue\r\n"));
}

TEST(HungarianFontTexts, VariablePitchFontSaysSo) {
    if (!installed(QStringLiteral("DejaVu Sans")))
        GTEST_SKIP() << "DejaVu Sans is not installed";
    const QString text = fontInformationText(
        hungarianCellFont(QStringLiteral("DejaVu Sans"), 30, 15), Qt::black, Qt::white);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Index 2 is the highest one read below, so a shorter text must stop the test here.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("FONT NAME: DejaVu Sans"));
    EXPECT_EQ(lines[2], QStringLiteral("... is a variable pitch font"));
    // The list is searched for a whole line, so "Height=  300" would not pass, but the line may
    // stand anywhere in the text.
    EXPECT_TRUE(lines.contains(QStringLiteral("Height=  30")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Av char width=  15")));
}
