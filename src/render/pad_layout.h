#pragma once

#include <QByteArrayView>
#include <functional>
#include <vector>

class KeyTextLines;

// A document laid out on the pad grid as the editor shows it: display lines of
// `columns` characters wrapped as the key-text box wraps them, character i of a
// line in column i left to right, or columns - 1 - i right to left.
struct PadCell {
    qsizetype row = 0;
    int column = 0;
    char key = ' '; // a key-text character with a glyph (never a blank)
};

// What a picture is drawn from: the grid's size and its glyph cells, handed out a
// run of rows at a time, so that a picture of any length is drawn without its
// whole layout in memory.
class PadCells {
public:
    PadCells() = default;
    PadCells(const PadCells&) = default;
    PadCells& operator=(const PadCells&) = default;
    virtual ~PadCells() = default;

    virtual int columnCount() const = 0;
    virtual qsizetype rowCount() const = 0; // at least one
    // Hands the cells of rows first .. end - 1 to `visit`, row after row, the cells
    // of a row in the order of its text.
    virtual void forEachCell(qsizetype first, qsizetype end,
                             const std::function<void(const PadCell&)>& visit) const = 0;
};

// A layout held whole: every cell, in row order.
struct PadLayout : PadCells {
    int columns = 1;
    qsizetype rows = 1; // display lines, at least one
    std::vector<PadCell> cells;

    int columnCount() const override { return columns; }
    qsizetype rowCount() const override { return rows; }
    void forEachCell(qsizetype first, qsizetype end,
                     const std::function<void(const PadCell&)>& visit) const override;
};

// The cells of a document's display lines as the lines wrap them (their width is
// the grid's), made as they are asked for: a picture of the document costs no
// more than the lines themselves.
class DocumentCells : public PadCells {
public:
    DocumentCells(const KeyTextLines& lines, bool leftToRight);

    int columnCount() const override;
    qsizetype rowCount() const override;
    void forEachCell(qsizetype first, qsizetype end,
                     const std::function<void(const PadCell&)>& visit) const override;

private:
    const KeyTextLines& lines_;
    bool leftToRight_;
};

PadLayout layOutOnPad(QByteArrayView keyText, int columns, bool leftToRight);
