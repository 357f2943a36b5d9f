#include "render/pad_picture.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Two lines of runic letters, double letters, digits and punctuation.
const QByteArray kParagraph = "Seretem a rovAst, KCoNG 1848!\r\nQrWk wdvqzql Tuk.\r\n";

// Fixes cell size and weight so that the pixel figures in the tests do not depend on the defaults:
// three columns at 24 pixels give a picture 72 wide.
PadPictureStyle runic(int cell = 24) {
    PadPictureStyle style = defaultPictureStyle(PadScript::Runic);
    style.cellPixels = cell;
    style.weight = 2;
    return style;
}

struct SvgCounts {
    int width = 0;
    int cells = 0;
    int paths = 0;                // inside cells
    int texts = 0;                // inside cells
    int childrenOfOtherCount = 0; // cells holding other than one element
    QStringList textContents;
};

// Reads the XML once. depthInCell is 0 outside a cell, 1 in its group and 2 in a direct child, so
// childrenHere counts direct children, while paths and texts are counted at any depth.
SvgCounts countSvg(const QByteArray& svg) {
    SvgCounts counts;
    QXmlStreamReader xml(svg);
    int depthInCell = 0;
    int childrenHere = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"svg")
                counts.width = xml.attributes().value("width").toInt();
            if (depthInCell > 0) {
                ++depthInCell;
                if (depthInCell == 2)
                    ++childrenHere;
                if (xml.name() == u"path")
                    ++counts.paths;
                if (xml.name() == u"text") {
                    ++counts.texts;
                    // readElementText also consumes the closing tag, so the end branch never sees
                    // it and the depth has to be taken back here. An element nested in the text
                    // would raise a reader error.
                    counts.textContents << xml.readElementText();
                    --depthInCell;
                }
            } else if (xml.name() == u"g" && xml.attributes().value("class") == u"cell") {
                ++counts.cells;
                depthInCell = 1;
                childrenHere = 0;
            }
        } else if (xml.isEndElement() && depthInCell > 0) {
            // The group's own closing tag takes the depth from 1 to 0. An empty cell is counted
            // here just like one with two children.
            if (--depthInCell == 0 && childrenHere != 1)
                ++counts.childrenOfOtherCount;
        }
    }
    // The loop also ends on a parse error, so without this check malformed SVG could pass with
    // partial counts.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return counts;
}

TEST(PadPicture, SvgHoldsOneGroupPerGlyphCell) {
    const PadLayout layout = layOutOnPad(kParagraph, 20, false);
    for (PadScript script : {PadScript::Runic, PadScript::Hungarian}) {
        PadPictureStyle style = defaultPictureStyle(script);
        style.leftToRight = false;
        const SvgCounts svg = countSvg(padPictureSvg(layout, style));
        EXPECT_EQ(svg.width, 20 * style.cellPixels);
        EXPECT_EQ(svg.cells, int(layout.cells.size()));
        EXPECT_EQ(svg.childrenOfOtherCount, 0);
        if (script == PadScript::Runic) {
            // Letters are outlines; the digits and punctuation (1848 , ! .) are text.
            EXPECT_EQ(svg.texts, 7);
            EXPECT_EQ(svg.paths, svg.cells - 7);
        } else {
            EXPECT_EQ(svg.paths, 0);
            // The list is matched by whole entries, so both letters must stand together in one
            // text element.
            EXPECT_TRUE(svg.textContents.contains(QStringLiteral("SZ")));
            EXPECT_TRUE(svg.textContents.contains(QStringLiteral("Ő")));
        }
    }
}

TEST(PadPicture, PngShowsTheGlyphsInTheirCells) {
    const PadLayout layout = layOutOnPad("a b", 3, true);
    QImage image;
    ASSERT_TRUE(image.loadFromData(padPicturePng(layout, runic())));
    ASSERT_EQ(image.size(), QSize(72, 24));
    // Counts pixels darker than mid grey within one column, so faint smoothed edges are not taken
    // for ink. Column 1 covers x from 24 to 47.
    auto inked = [&](int column) {
        int count = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = column * 24; x < column * 24 + 24; ++x)
                count += qGray(image.pixel(x, y)) < 128;
        return count;
    };
    EXPECT_GT(inked(0), 10);
    EXPECT_EQ(inked(1), 0); // the blank
    EXPECT_GT(inked(2), 10);
}

// A PNG is written a band of scan lines at a time: its bytes are those Qt writes
// for the picture painted whole, and a picture of several bands shows across the
// bands' seams what the whole one shows (antialiasing may differ by one level,
// as the whole picture's large coordinates round differently).
TEST(PadPicture, PngInBandsIsThePicturePaintedWhole) {
    auto paintedWhole = [](const PadLayout& layout, const PadPictureStyle& style) {
        QImage image(pictureSize(layout, style), QImage::Format_RGB32);
        QPainter painter(&image);
        paintPadPicture(painter, layout, style);
        painter.end();
        return image;
    };
    const PadLayout small = layOutOnPad(kParagraph, 20, true);
    const QImage whole = paintedWhole(small, runic());
    QByteArray saved;
    QBuffer buffer(&saved);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(whole.save(&buffer, "PNG"));
    EXPECT_EQ(padPicturePng(small, runic()), saved);

    // Several bands, their seams inside rows; strokes as wide as they come, on
    // large cells and on cells so small the strokes reach into the rows around.
    const struct {
        int cell;
        int columns;
        int repeats; // of the paragraph's two lines
    } cases[] = {{49, 100, 20}, {4, 2000, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const PadLayout tall = layOutOnPad(kParagraph.repeated(c.repeats), c.columns, false);
        PadPictureStyle style = runic(c.cell);
        style.weight = 10;
        const QImage expected = paintedWhole(tall, style);
        QImage banded;
        ASSERT_TRUE(banded.loadFromData(padPicturePng(tall, style)));
        banded = banded.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(banded.size(), expected.size());
        ASSERT_GT(banded.height(), 2 * (qint64(1) << 22) / banded.width()); // three bands
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(banded.constScanLine(y));
            for (int x = 0; x < expected.width(); ++x)
                worst = std::max({worst, std::abs(qRed(a[x]) - qRed(b[x])),
                                  std::abs(qGreen(a[x]) - qGreen(b[x])),
                                  std::abs(qBlue(a[x]) - qBlue(b[x]))});
        }
        EXPECT_LE(worst, 1);
    }
}

// The PDF, rasterized at one pixel per point, is the PNG's picture.
TEST(PadPicture, PdfRendersAsThePng) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const PadLayout layout = layOutOnPad(kParagraph, 20, true);
    const PadPictureStyle style = runic();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("pad.pdf");
    // A screen page of the paragraph's rows: four of them fit a sheet unscaled.
    const PdfPaper paper{QPageSize::A4, layout.rows};
    ASSERT_EQ(exportPadPicture(pdf, layout, style, paper), QString());
    QProcess run;
    run.start(pdftoppm, {"-r", "72", "-png", "-singlefile", pdf, dir.filePath("pdf")});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QImage fromPdf = QImage(dir.filePath("pdf.png")).convertToFormat(QImage::Format_RGB32);
    QImage fromPng;
    ASSERT_TRUE(fromPng.loadFromData(padPicturePng(layout, style)));
    fromPng = fromPng.convertToFormat(QImage::Format_RGB32);
    // The picture stands in the first slot of the first sheet, at its size.
    const print_plan::PaperLayout onPaper = pdfPaperLayout(layout, style, paper);
    ASSERT_DOUBLE_EQ(onPaper.scale, 1);
    const QRectF slot = onPaper.place(0).rect.translated(kPdfMarginPoints, kPdfMarginPoints);
    const QImage sheet = fromPdf;
    fromPdf = sheet.copy(QRect(slot.topLeft().toPoint(), fromPng.size()));
    ASSERT_EQ(fromPdf.size(), fromPng.size());
    qint64 difference = 0, differing = 0;
    for (int y = 0; y < fromPng.height(); ++y)
        for (int x = 0; x < fromPng.width(); ++x) {
            const int d = std::abs(qGray(fromPdf.pixel(x, y)) - qGray(fromPng.pixel(x, y)));
            difference += d;
            differing += d > 96;
        }
    const qint64 pixels = qint64(fromPng.width()) * fromPng.height();
    EXPECT_LT(double(difference) / pixels, 3.0); // mean grey difference, of 255
    EXPECT_LT(double(differing) / pixels, 0.01);
}

TEST(PadPicture, FormatsComeFromTheNameAndFailuresAreTold) {
    EXPECT_EQ(pictureFormatFor("a.SVG"), PictureFormat::Svg);
    EXPECT_EQ(pictureFormatFor("a.pdf"), PictureFormat::Pdf);
    EXPECT_EQ(pictureFormatFor("a.png"), PictureFormat::Png);
    EXPECT_EQ(pictureFormatFor("a.jpg"), std::nullopt);
    const PadLayout layout = layOutOnPad("ab", 4, true);
    EXPECT_FALSE(exportPadPicture("out.jpg", layout, runic()).isEmpty());
    EXPECT_FALSE(exportPadPicture("/nonexistent-folder/out.svg", layout, runic()).isEmpty());
    // 200,000 lines at 64 pixels: far too many pixels for one PNG, said so.
    PadLayout tall = layout;
    // Only the row count is raised, and the two cells stay. At 64 pixels a cell the picture would
    // be 256 by 12,800,000, over three billion pixels.
    tall.rows = 200000;
    QTemporaryDir dir;
    EXPECT_TRUE(exportPadPicture(dir.filePath("tall.png"), tall, runic(64)).contains("PNG"));
    EXPECT_FALSE(QFile::exists(dir.filePath("tall.png")));
}

// A document taller than a PDF page may be goes on several pages.
// A long document goes on paper as printing puts it: four screen pages a sheet,
// the glyphs still outlines.
TEST(PadPicture, LongDocumentsArePaginatedOnPaper) {
    PadLayout layout = layOutOnPad("ab", 4, true);
    layout.rows = 1000; // 63 screen pages of 16 rows: 16 sheets
    const struct {
        QPageSize::PageSizeId paper;
        const char* mediaBox;
    } cases[] = {{QPageSize::A4, "/MediaBox [0 0 595.000000 842.000000]"},
                 {QPageSize::Letter, "/MediaBox [0 0 612.000000 792.000000]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mediaBox);
        const QByteArray pdf = padPicturePdf(layout, runic(), {c.paper, 16});
        ASSERT_TRUE(pdf.startsWith("%PDF"));
        EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                      pdf.count("/Type /Page "),
                  16);
        EXPECT_EQ(pdf.count(c.mediaBox), 16);
        EXPECT_FALSE(pdf.contains("/Subtype /Image"));
    }
    // Four slots of 8 rows at 24 points fit the printable height (770 points)
    // unscaled; slots of 16 rows are scaled down alike to fit.
    const double printable = 842 - 2 * kPdfMarginPoints;
    EXPECT_DOUBLE_EQ(pdfPaperLayout(layout, runic(), {QPageSize::A4, 8}).scale, 1);
    const print_plan::PaperLayout tall = pdfPaperLayout(layout, runic(), {QPageSize::A4, 16});
    EXPECT_NEAR(4 * tall.slotSize.height(), printable, 1e-9);
    EXPECT_EQ(tall.place(5).sheet, 1);
}

} // namespace
