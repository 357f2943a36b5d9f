/*
 * Checks how a finished concordance is shown, as a Qt item model and as a histogram with its
 * frequency axis. Key text goes through a KeyTextBox into TxProcess, which files the words in a
 * tree; the model presents that tree as root, letters, words and counts, while computeHistogram
 * and layoutHistogram prepare the chart whose drawn pixels are read back. The model is built on
 * the concordance's own tree, so each test keeps the concordance alive beside it.
 */
#include "concordance/concordance.h"
#include "concordance/concordance_model.h"
#include "concordance/histogram_picture.h"
#include "concordance/statistics.h"
#include "concordance/tree_pictures.h"
#include "document/key_text_box.h"

#include <QIcon>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The box ends with this call, so the returned concordance must stand without it. At 55 columns
// none of the short lines used here is wrapped.
Concordance concordanceOf(const QByteArray& keyText) {
    KeyTextBox box;
    box.setWrapWidth(55);
    box.setText(keyText);
    Concordance c;
    c.TxProcess(box);
    return c;
}

QString text(const QModelIndex& index) {
    return index.data().toString();
}

// Every node's children lead back to it, and no row past the last is a node.
void expectConsistent(const ConcordanceModel& model, const QModelIndex& parent, int& nodes) {
    // ASSERT macros need a function returning void, so the count goes out through nodes. The
    // recursion ends at count nodes, which have no rows.
    const int rows = model.rowCount(parent);
    EXPECT_FALSE(model.index(rows, 0, parent).isValid());
    EXPECT_FALSE(model.index(0, 1, parent).isValid());
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = model.index(row, 0, parent);
        ASSERT_TRUE(child.isValid());
        // Index equality also compares the internal id, so parent() must rebuild exactly the index
        // that the child was reached from.
        ASSERT_EQ(model.parent(child), parent) << text(child).toStdString();
        ++nodes;
        expectConsistent(model, child, nodes);
    }
}

TEST(ConcordanceModel, ShowsTheRootLettersWordsAndCountNodes) {
    const Concordance c = concordanceOf("alma alma  Sem sz alma szilva\r\nkqrte");
    const ConcordanceModel model(c.tree());

    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex root = model.index(0, 0);
    EXPECT_EQ(text(root), QStringLiteral("Root"));
    // Letters without words keep their rows, so fixed rows such as 28 for S and 29 for SZ hold for
    // any text.
    ASSERT_EQ(model.rowCount(root), 39);
    EXPECT_EQ(text(model.index(0, 0, root)), QStringLiteral("A"));
    EXPECT_EQ(text(model.index(25, 0, root)), QStringLiteral("Ő"));
    EXPECT_EQ(text(model.index(38, 0, root)), QStringLiteral("ZS"));

    const QModelIndex a = model.index(0, 0, root);
    ASSERT_EQ(model.rowCount(a), 1);
    const QModelIndex alma = model.index(0, 0, a);
    EXPECT_EQ(text(alma), QStringLiteral("ALMA"));
    ASSERT_EQ(model.rowCount(alma), 1);
    const QModelIndex almaCount = model.index(0, 0, alma);
    // Counts above one are shown with a leading blank, a single occurrence as a bare 1.
    EXPECT_EQ(text(almaCount), QStringLiteral(" 3"));
    EXPECT_EQ(model.rowCount(almaCount), 0);

    // sz under S, the sz key under SZ, in the order they were met.
    const QModelIndex s = model.index(28, 0, root);
    const QModelIndex sz = model.index(29, 0, root);
    ASSERT_EQ(model.rowCount(s), 2);
    EXPECT_EQ(text(model.index(0, 0, s)), QStringLiteral("SZ"));
    EXPECT_EQ(text(model.index(1, 0, s)), QStringLiteral("SZILVA"));
    EXPECT_EQ(text(model.index(0, 0, model.index(0, 0, s))), QStringLiteral("1"));
    ASSERT_EQ(model.rowCount(sz), 1);
    EXPECT_EQ(text(model.index(0, 0, sz)), QStringLiteral("SZEM"));

    int nodes = 0;
    expectConsistent(model, QModelIndex(), nodes);
    // Each distinct word adds two nodes, itself and its count; the five words here give 1 + 39 +
    // 10 = 50.
    EXPECT_EQ(nodes, 1 + 39 + 2 * int(c.tree().vocabulary()));
}

TEST(ConcordanceModel, FoldersOpenWhenExpandedAndCountsAreLeaves) {
    const Concordance c = concordanceOf("alma");
    const ConcordanceModel model(c.tree());
    const QModelIndex root = model.index(0, 0);
    const QModelIndex word = model.index(0, 0, model.index(0, 0, root));
    const QModelIndex count = model.index(0, 0, word);
    // Images of different formats never compare equal, hence the conversion before the comparison.
    const auto picture = [](const QModelIndex& index, QIcon::State state) {
        return qvariant_cast<QIcon>(index.data(Qt::DecorationRole))
            .pixmap(13, 13, QIcon::Normal, state)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // A tree view paints expanded items with the icon's On state and collapsed ones with Off.
    for (const QModelIndex& folder : {root, word}) {
        EXPECT_EQ(picture(folder, QIcon::Off), treePicture(TreePicture::Closed));
        EXPECT_EQ(picture(folder, QIcon::On), treePicture(TreePicture::Open));
    }
    EXPECT_EQ(picture(count, QIcon::Off), treePicture(TreePicture::Leaf));
    EXPECT_NE(treePicture(TreePicture::Open), treePicture(TreePicture::Closed));
}

// Widths 1 (once), 2 (none) and 3 (three times).
TEST(HistogramPicture, BarsReachTheirCountsAndAnEmptyWidthLeavesADot) {
    const Concordance c = concordanceOf("a bor bor bor");
    const Histogram h = computeHistogram(c);
    constexpr double kTwips = 15;
    QImage graph(345, 227, QImage::Format_RGB32);
    // The layout works in twips, 15 to the pixel, and drawing divides by the same figure.
    const HistogramChart chart = layoutHistogram(h, c.LongestWidth, 345 * 15, 227 * 15);
    drawHistogramGraph(graph, chart, kTwips);

    // Scans down the bar's column for the first pixel in the bar colour; a bar never drawn gives
    // the full height, 227.
    const auto barTop = [&](int width) {
        const int x = int(chart.bars[size_t(width - 1)].x / kTwips);
        for (int y = 0; y < graph.height(); ++y)
            if (graph.pixelColor(x, y) == kBarColor)
                return y;
        return graph.height();
    };
    // Unit height 227 / (3 + 1) pixels: width 3 stands three units high, width 1 one.
    EXPECT_NEAR(barTop(3), 227 - 3 * 227 / 4.0, 3);
    // The expected tops are 56.75 for width 3 and 170.25 for width 1.
    EXPECT_NEAR(barTop(1), 227 - 227 / 4.0, 3);
    EXPECT_GE(barTop(2), 227 - 4); // only the dot of its round end
    EXPECT_LT(barTop(2), 227);
    EXPECT_EQ(graph.pixelColor(2, 2), kGraphBackground);

    QImage axis(56, 227, QImage::Format_RGB32);
    SharedFontSlot chartFont;
    drawFrequencyAxis(axis, chart, kTwips, Qt::lightGray, QFont(), chartFont);
    // The top tick, level with the tallest bar's top, runs from 700 twips to the
    // right edge.
    const int topTick = int(std::lround(chart.ticks[0].y / kTwips));
    EXPECT_NEAR(topTick, barTop(3), 3);
    // 700 twips is pixel 46.7, so 50 lies on the tick and 45 just left of it.
    EXPECT_EQ(axis.pixelColor(50, topTick), QColor(Qt::black));
    EXPECT_EQ(axis.pixelColor(45, topTick), QColor(Qt::lightGray));
}

TEST(HistogramPicture, LargeCountsMoveLeftToBeReadWhole) {
    // An axis of 56 pixels: 450 twips is pixel 30.
    EXPECT_DOUBLE_EQ(tickLabelLeft(15, 12, 56), 30);
    // 30 + 40 would pass the edge at 56, so the label starts at 56 - 40 = 16.
    EXPECT_DOUBLE_EQ(tickLabelLeft(15, 40, 56), 16);
    // 56 - 80 is negative, so the start is held at 0.
    EXPECT_DOUBLE_EQ(tickLabelLeft(15, 80, 56), 0);
}

} // namespace
