/*
 * Draws a miniature page for a break mode by sending sample lines through translateLines and
 * drawing a dash for each run of non-blank characters. Since the real row breaking is used, a
 * change to it shows up in the pictures too.
 */
#include "translate/ui/layout_pictures.h"

#include <QPainter>
#include <vector>

namespace {

constexpr int PictureSide = 108;
constexpr int Margin = 7;
constexpr int RowPitch = 7;
constexpr int RowCells = 18;
// Integer division: (108 - 14) / 18 = 94 / 18 = 5 pixels for each character.
constexpr int CellWidth = (PictureSide - 2 * Margin) / RowCells;

// Three short paragraphs of "words" that the real row breaking lays out, so each
// picture shows exactly what its mode does to text.
const QStringList& pageText() {
    static const QStringList lines = {
        "oooo ooo ooooooo oo ooooo oooo ooo oo oooooo",
        "ooo ooooo oooooo",
        "oo oooooo ooo oooo ooooooo oo oooo ooo ooooo oo",
        "ooooo oo ooo oooooo oo",
    };
    return lines;
}

} // namespace

QPixmap layoutPicture(BreakMode mode) {
    const std::vector<QStringView> lines(pageText().begin(), pageText().end());
    const QByteArray rows = translateLines(lines, {mode, LineSpacing::Single, RowCells});

    QPixmap picture(PictureSide, PictureSide);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawRect(0, 0, PictureSide - 1, PictureSide - 1);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));

    int y = Margin + 2;
    // Rows lie at y = 9, 16 and so on up to 100, so at most 14 are drawn. The empty piece after
    // the final line feed has no cells and draws nothing.
    for (const QByteArray& row : rows.split('\n')) {
        if (y > PictureSide - Margin)
            break;
        const QByteArray cells = row.endsWith('\r') ? row.chopped(1) : row;
        for (qsizetype start = 0; start < cells.size();) {
            if (cells[start] == ' ') {
                ++start;
                continue;
            }
            qsizetype end = start;
            while (end < cells.size() && cells[end] != ' ')
                ++end;
            const int x0 = Margin + int(start) * CellWidth;
            // A four-letter word at the row's start runs from x = 7 to 7 + 20 - 2 = 25.
            const int x1 = Margin + int(end) * CellWidth - 2;
            painter.drawLine(x0, y, std::min(x1, PictureSide - 3), y);
            start = end;
        }
        y += RowPitch;
    }
    return picture;
}
