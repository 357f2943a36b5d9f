#pragma once

#include "editor/selection.h"

#include <QPoint>
#include <QString>
#include <vector>

class KeyTextBox;

// The mouse on either pad, without the window: a press starts a drag, each
// move sketches it by inverting cells, the release makes the key-text box's
// selection. Pixel positions go in; the cells to invert, the caret cell and the
// status texts come out, and the window draws them. The cells of a selection made
// elsewhere (the find window's match, a printed page) come from selectedCells, so
// every selection is shown the way a drag leaves it.
class MouseSelection {
public:
    explicit MouseSelection(KeyTextBox& text1);

    // A press. On a left-to-right pad it starts a drag at `caret` (the window
    // redraws the page, hides the caret mark and takes the cell as CaretRow and
    // CaretColumn). On a right-to-left pad it starts none (`mirrored`): the window
    // switches to left to right, beeps and puts the box's caret at `caretIndex`;
    // `caret` is then counted left to right.
    struct Press {
        bool mirrored = false;
        selection::PadCell caret;
        qsizetype caretIndex = 0;
    };
    Press press(const selection::Grid& grid, bool leftToRight, QPoint pixel);

    // A move: the cells to invert since the last position (none without a drag).
    std::vector<selection::PadCell> move(const selection::Grid& grid, QPoint pixel);

    // The release. When it ends a drag (`ended`) the box's selection is made, the
    // caret end where the drag ended; the caret mark goes to `caret`, then `invert`
    // is inverted. `selected` says text was selected (the clipboard takes it, the
    // Edit commands are enabled). The line and column panels show the release cell.
    struct Release {
        bool ended = false;
        bool selected = false;
        selection::PadCell caret;
        std::vector<selection::PadCell> invert;
        QString linePanel;   // panel 2: "Line: " n "/" LineCount
        QString columnPanel; // panel 3: "Column: " n
    };
    Release release(const selection::Grid& grid, QPoint pixel);

    bool dragging() const { return dragging_; }
    // A new layout ends any drag.
    void reset() { dragging_ = false; }

    // The cells of the box's selection in view, as a drag leaves them inverted:
    // each selected character of a visible display line, mirrored on a
    // right-to-left pad.
    static std::vector<selection::PadCell>
    selectedCells(const KeyTextBox& box, const selection::Grid& grid, bool leftToRight);

private:
    KeyTextBox& text1_;
    bool dragging_ = false;
    selection::PadCell last_; // the cell the drag reached
    qsizetype anchor_ = 0;    // the character index where it started
};
