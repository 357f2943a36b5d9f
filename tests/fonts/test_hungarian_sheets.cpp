// The three sheets drawn from a screen font: which character lands in which cell,
// in which font width and in which colours.
#include "fonts/hungarian_font.h"
#include "fonts/hungarian_sheets.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QString kFamily = QStringLiteral("DejaVu Sans");
const QColor kNavy(0, 0, 128);

QRect cellRect(int code, int cell) {
    return QRect((code % 10) * cell, (code / 10) * cell, cell, cell);
}

QImage cellOf(const QImage& sheet, int code, int cell) {
    return sheet.copy(cellRect(code, cell)).convertToFormat(QImage::Format_RGB32);
}

// `text` drawn alone on a pad of w x h pixels, the way a sheet cell must look.
QImage pad(const QString& text, const QFont& font, int w, int h, const QColor& fore = kNavy,
           const QColor& back = Qt::white) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red); // any pixel DrawCellText leaves alone shows up
    QPainter painter(&image);
    DrawCellText(painter, image.rect(), text, font, fore, back);
    return image;
}

// The smallest rectangle holding every pixel that is not `back`.
QRect inkBounds(const QImage& image, const QColor& back = Qt::white) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != back)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

bool containsColor(const QImage& image, const QColor& color) {
    return inkBounds(image, color) != image.rect();
}

// Glyph edges may round one step differently at another place of the same image,
// so two drawings count as the same when no colour part differs by more than 2.
::testing::AssertionResult sameDrawing(const QImage& got, const QImage& want) {
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            const QRgb a = got.pixel(x, y);
            const QRgb b = want.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                std::abs(qBlue(a) - qBlue(b)) > 2)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
        }
    return ::testing::AssertionSuccess();
}

HungarianSheets drawSheets(int cell, SharedFontSlot& slot) {
    HungarianSheetsRequest request;
    request.family = kFamily;
    request.cellPixels = cell;
    return MatrixMaker(request, slot);
}

class HungarianSheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!hungarianFontList().contains(kFamily))
            GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    SharedFontSlot slot;
};

} // namespace

TEST_F(HungarianSheetsTest, DrawCellTextCentresAtTheTopAndStaysInsideTheCell) {
    const QFont font = hungarianCellFont(kFamily, 40, 20);
    const QImage cell = pad(QStringLiteral("H"), font, 40, 40);
    EXPECT_FALSE(containsColor(cell, Qt::red)) << "the whole cell takes the background";
    const QRect ink = inkBounds(cell);
    EXPECT_LE(std::abs(ink.left() - (39 - ink.right())), 1) << "centred horizontally";
    EXPECT_LT(ink.top(), 40 / 4) << "at the top of the cell";
    EXPECT_GT(ink.bottom(), 40 / 2);

    // A glyph wider than its cell is cut at the cell's edges.
    QImage wide(60, 40, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QPainter painter(&wide);
    DrawCellText(painter, QRect(20, 0, 10, 40), QStringLiteral("W"), font, kNavy, Qt::white);
    painter.end();
    EXPECT_EQ(inkBounds(wide, Qt::red), QRect(20, 0, 10, 40));
}

TEST_F(HungarianSheetsTest, SheetsHaveTenColumnsOfSquareCells) {
    const HungarianSheets sheets = drawSheets(18, slot);
    EXPECT_EQ(sheets.picHuLens.size(), QSize(180, 72));
    EXPECT_EQ(sheets.picNotAlphaHu.size(), QSize(180, 90));
    EXPECT_EQ(sheets.picNotAlphaRu.size(), QSize(180, 90));

    HungarianSheetsRequest request;
    request.family = kFamily;
    request.cellPixels = 18;
    request.devicePixelRatio = 2;
    const HungarianSheets sharp = MatrixMaker(request, slot);
    EXPECT_EQ(sharp.picHuLens.size(), QSize(360, 144));
    EXPECT_EQ(sharp.picHuLens.deviceIndependentSize(), QSizeF(180, 72));
    EXPECT_EQ(sharp.picNotAlphaRu.size(), QSize(360, 180));
    EXPECT_TRUE(inkBounds(sharp.picHuLens.copy(0, 0, 36, 36)).isValid());
}

// Single letters and Í at code 33 are drawn in the full-width font, each in its
// glyph code's cell; Ő and Ű are those letters, not Õ and Û.
TEST_F(HungarianSheetsTest, SingleLettersAreFullWidthInTheirCodesCells) {
    const int cell = 18;
    const HungarianSheets sheets = drawSheets(cell, slot);
    const QFont full = hungarianCellFont(kFamily, cell, cell / 2);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPRSTUVZÖÉÓÜŐŰÚÁ");
    for (int code = 0; code < 30; ++code) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(sameDrawing(cellOf(sheets.picHuLens, code, cell),
                                pad(letters.mid(code, 1), full, cell, cell)));
    }
    EXPECT_TRUE(sameDrawing(cellOf(sheets.picHuLens, 33, cell),
                            pad(QStringLiteral("Í"), full, cell, cell)));
    EXPECT_FALSE(sameDrawing(cellOf(sheets.picHuLens, 26, cell),
                             pad(QStringLiteral("Õ"), full, cell, cell)));
    EXPECT_FALSE(sameDrawing(cellOf(sheets.picHuLens, 27, cell),
                             pad(QStringLiteral("Û"), full, cell, cell)));
}

// Codes 30 to 38 but 33 hold two letters in the quarter-width font, one in each
// half of the cell, also for cells far larger than the usual 18 pixels.
TEST_F(HungarianSheetsTest, PairCellsHoldTwoCondensedLetters) {
    const struct {
        int code;
        const char* pair;
    } pairs[] = {{30, "AK"}, {31, "CS"}, {32, "GY"}, {34, "LY"},
                 {35, "NY"}, {36, "SZ"}, {37, "TY"}, {38, "ZS"}};
    for (int cell : {18, 100}) {
        const HungarianSheets sheets = drawSheets(cell, slot);
        const QFont condensed = hungarianCellFont(kFamily, cell, cell / 4);
        const int half = cell / 2;
        for (const auto& p : pairs) {
            SCOPED_TRACE(QStringLiteral("cell %1 code %2").arg(cell).arg(p.code).toStdString());
            const QImage got = cellOf(sheets.picHuLens, p.code, cell);
            const QString pair = QString::fromLatin1(p.pair);
            EXPECT_TRUE(
                sameDrawing(got.copy(0, 0, half, cell), pad(pair.left(1), condensed, half, cell)));
            EXPECT_TRUE(sameDrawing(got.copy(cell - half, 0, half, cell),
                                    pad(pair.mid(1), condensed, half, cell)));
            EXPECT_TRUE(inkBounds(got.copy(0, 0, half, cell)).isValid());
            EXPECT_TRUE(inkBounds(got.copy(cell - half, 0, half, cell)).isValid());
        }
    }
}

// An accent is never cut off, whatever the font's ascent: every accented letter
// differs from its plain one, in every installed family.
TEST_F(HungarianSheetsTest, AccentsSurviveInEveryFont) {
    const int groups[][4] = {{0, 29, -1, -1}, {4, 23, -1, -1}, {14, 22, 24, 26}, {19, 25, 27, 28}};
    for (const QString& family : hungarianFontList()) {
        HungarianSheetsRequest request;
        request.family = family;
        const HungarianSheets sheets = MatrixMaker(request, slot);
        for (const auto& group : groups)
            for (int i = 0; i < 4 && group[i] >= 0; ++i)
                for (int j = i + 1; j < 4 && group[j] >= 0; ++j) {
                    SCOPED_TRACE(
                        (family + QStringLiteral(" codes %1 %2").arg(group[i]).arg(group[j]))
                            .toStdString());
                    EXPECT_FALSE(sameDrawing(cellOf(sheets.picHuLens, group[i], 18),
                                             cellOf(sheets.picHuLens, group[j], 18)));
                }
        EXPECT_FALSE(sameDrawing(cellOf(sheets.picHuLens, 8, 18), cellOf(sheets.picHuLens, 33, 18)))
            << family.toStdString() << ": I and Í";
    }
}

TEST_F(HungarianSheetsTest, SpaceCellIsEmpty) {
    const HungarianSheets sheets = drawSheets(18, slot);
    EXPECT_FALSE(inkBounds(cellOf(sheets.picHuLens, 39, 18)).isValid());
}

// The 42 non-letters fill codes 0 to 41: row 4 holds exactly "}" and "~".
TEST_F(HungarianSheetsTest, NonLetterSheetsHoldTheFortyTwoCharacters) {
    const int cell = 18;
    HungarianSheetsRequest request;
    request.family = kFamily;
    request.cellPixels = cell;
    request.ruFore = Qt::red;
    request.ruBack = Qt::yellow;
    const HungarianSheets sheets = MatrixMaker(request, slot);
    const QFont full = hungarianCellFont(kFamily, cell, cell / 2);
    const QString chars = QStringLiteral("!\"#$%&'()*+,-./0123456789:;<=>?@[\\]^_`{|}~");
    ASSERT_EQ(chars.size(), 42);
    for (int code = 0; code < 42; ++code) {
        SCOPED_TRACE(code);
        const QString ch = chars.mid(code, 1);
        EXPECT_TRUE(
            sameDrawing(cellOf(sheets.picNotAlphaHu, code, cell), pad(ch, full, cell, cell)));
        EXPECT_TRUE(sameDrawing(cellOf(sheets.picNotAlphaRu, code, cell),
                                pad(ch, full, cell, cell, Qt::red, Qt::yellow)));
    }
    for (int code = 42; code < 50; ++code) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(inkBounds(cellOf(sheets.picNotAlphaHu, code, cell)).isValid());
        EXPECT_FALSE(inkBounds(cellOf(sheets.picNotAlphaRu, code, cell), Qt::yellow).isValid());
    }
}

// Every pixel of the runic sheet mixes the runic colours (red on yellow: red stays
// 255, blue 0); the Hungarian sheets mix navy and white (red equals green).
TEST_F(HungarianSheetsTest, EachSheetIsInItsOwnColours) {
    HungarianSheetsRequest request;
    request.family = kFamily;
    request.ruFore = Qt::red;
    request.ruBack = Qt::yellow;
    const HungarianSheets sheets = MatrixMaker(request, slot);
    bool runicInk = false;
    const QImage ru = sheets.picNotAlphaRu.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < ru.height(); ++y)
        for (int x = 0; x < ru.width(); ++x) {
            const QColor c = ru.pixelColor(x, y);
            ASSERT_TRUE(c.red() == 255 && c.blue() == 0) << x << "," << y;
            runicInk |= c.green() < 64;
        }
    EXPECT_TRUE(runicInk);
    for (const QImage* sheet : {&sheets.picHuLens, &sheets.picNotAlphaHu}) {
        const QImage hu = sheet->convertToFormat(QImage::Format_RGB32);
        bool ink = false;
        for (int y = 0; y < hu.height(); ++y)
            for (int x = 0; x < hu.width(); ++x) {
                const QColor c = hu.pixelColor(x, y);
                ASSERT_TRUE(c.red() == c.green() && c.blue() >= 128) << x << "," << y;
                ink |= c.red() < 64;
            }
        EXPECT_TRUE(ink);
    }
}

// Each font made replaces the shared one and the last is let go at the end; the
// text left behind describes the condensed font.
TEST_F(HungarianSheetsTest, SharedFontIsReleasedAndInfoDescribesTheCondensedFont) {
    slot.hold(QFont(QStringLiteral("rockwel")));
    const HungarianSheets sheets = drawSheets(18, slot);
    EXPECT_FALSE(slot.holdsFont());
    EXPECT_EQ(sheets.fontInfo,
              fontInformationText(hungarianCellFont(kFamily, 18, 4), kNavy, Qt::white));

    const ShownFont shown = ShowOne(kFamily, QSize(18, 18), kNavy, Qt::white, slot);
    ASSERT_TRUE(slot.holdsFont());
    EXPECT_EQ(*slot.font(), shown.font);
    EXPECT_EQ(shown.font, hungarianCellFont(kFamily, 18, 9));
}

TEST(HungarianSheetsNoFont, SheetsStayBlankInTheirBackgrounds) {
    SharedFontSlot slot;
    HungarianSheetsRequest request; // no family
    request.huBack = Qt::cyan;
    request.ruBack = Qt::yellow;
    const HungarianSheets sheets = MatrixMaker(request, slot);
    EXPECT_EQ(sheets.picHuLens.size(), QSize(180, 72));
    EXPECT_FALSE(inkBounds(sheets.picHuLens, Qt::cyan).isValid());
    EXPECT_FALSE(inkBounds(sheets.picNotAlphaHu, Qt::cyan).isValid());
    EXPECT_FALSE(inkBounds(sheets.picNotAlphaRu, Qt::yellow).isValid());
    EXPECT_FALSE(slot.holdsFont());
    EXPECT_TRUE(sheets.fontInfo.isEmpty());
}
