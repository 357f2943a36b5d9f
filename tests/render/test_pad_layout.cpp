#include "render/pad_layout.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::tuple<qsizetype, int, char>> cellsOf(const PadLayout& layout) {
    std::vector<std::tuple<qsizetype, int, char>> cells;
    for (const PadCell& c : layout.cells)
        cells.emplace_back(c.row, c.column, c.key);
    return cells;
}

TEST(PadLayout, LinesWrapAndRunInTheWritingDirection) {
    // "ab cd" does not fit four columns: the word moves to the next line.
    const PadLayout ltr = layOutOnPad("ab cd\r\n1,", 4, true);
    EXPECT_EQ(ltr.columns, 4);
    EXPECT_EQ(ltr.rows, 3);
    using C = std::tuple<qsizetype, int, char>;
    EXPECT_EQ(cellsOf(ltr),
              (std::vector<C>{
                  {0, 0, 'a'}, {0, 1, 'b'}, {1, 0, 'c'}, {1, 1, 'd'}, {2, 0, '1'}, {2, 1, ','}}));
    const PadLayout rtl = layOutOnPad("ab", 4, false);
    EXPECT_EQ(cellsOf(rtl), (std::vector<C>{{0, 3, 'a'}, {0, 2, 'b'}}));
}

TEST(PadLayout, BlanksAndCharactersOutsideTheKeyTextHaveNoCell) {
    const PadLayout layout = layOutOnPad("a x\ty", 10, true);
    ASSERT_EQ(layout.cells.size(), 1u);
    EXPECT_EQ(layout.cells[0].key, 'a');
    EXPECT_EQ(layOutOnPad("", 10, true).rows, 1);
    // The empty line after the last line break is not drawn; empty lines within are.
    EXPECT_EQ(layOutOnPad("a\r\n", 10, true).rows, 1);
    EXPECT_EQ(layOutOnPad("a\r\n\r\nb\r\n", 10, true).rows, 3);
}

} // namespace
