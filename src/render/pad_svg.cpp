/*
 * Writes the pad as SVG text: a header with the background and shared font settings, a group for
 * each visited cell, then the closing tags. CellTexts builds a key's markup once and reuses it, so
 * a repeated glyph costs only its two translation numbers. The text gathers in one buffer, which
 * goes to the device whenever it reaches kWriteBytes and once more at the end.
 */
#include "render/pad_svg.h"

#include "render/cell_drawing.h"

#include <QIODevice>
#include <array>

namespace {

// The bytes gathered before they are written.
constexpr qsizetype kWriteBytes = qsizetype(1) << 20;

// Seven significant digits without trailing zeros, and a point as decimal mark in any locale, as
// SVG needs: 4.50 becomes "4.5".
QString number(qreal value) {
    return QString::number(value, 'g', 7);
}

// Serves element text and double-quoted attributes alike, since the double quote is escaped along
// with the angle brackets and the ampersand.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Subpaths are left without a closing command, because an SVG fill closes them by itself.
QString svgPathData(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QStringLiteral("M%1 %2").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::LineToElement:
            d += QStringLiteral("L%1 %2").arg(number(e.x), number(e.y));
            break;
        // Qt stores a cubic curve as three elements: this one with the first control point, then
        // two data elements with the second control point and the end. A curve at i = 1 reads
        // elements 2 and 3, and the loop goes on at 4.
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(end.x),
                          number(end.y));
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return d;
}

// Leaves the svg element and the outer group open; writePadSvg closes both after the last cell.
QByteArray header(const PadCells& cells, const CellDrawing& drawing) {
    const QSize size = pictureSize(cells, drawing.style());
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\">\n"
                          "<rect width=\"%1\" height=\"%2\" fill=\"%3\"/>\n"
                          "<g fill=\"%4\" font-family=\"%5\" font-size=\"%6px\" "
                          "text-anchor=\"middle\">\n")
        .arg(size.width())
        .arg(size.height())
        .arg(drawing.style().back.name(), drawing.style().fore.name(),
             escaped(drawing.font().family()))
        .arg(drawing.font().pixelSize())
        .toUtf8();
}

// The two fixed parts of a key's cell group, around its place: the group's opening
// up to the translation's numbers, and what follows them (the glyph's outline path
// or its text, and the group's end). Made at a key's first cell.
class CellTexts {
public:
    // Keeps a reference, so the drawing must outlive this object.
    explicit CellTexts(const CellDrawing& drawing) : drawing_(drawing) {}

    // A cell in column 3 and row 2 with an 18-pixel edge gets translate(54 36).
    void append(QByteArray& svg, const PadCell& c) {
        Texts& texts = textsOf(c.key);
        const int cell = drawing_.cell();
        svg += texts.opening;
        svg += QByteArray::number(c.column * cell);
        svg += ' ';
        svg += QByteArray::number(c.row * cell);
        svg += texts.rest;
    }

private:
    struct Texts {
        QByteArray opening;
        QByteArray rest;
    };

    Texts& textsOf(char key) {
        // The cast keeps the index within 0..255 where char is signed. An empty opening marks a
        // key not made yet, as a made one is never empty.
        Texts& texts = texts_[static_cast<unsigned char>(key)];
        if (texts.opening.isEmpty()) {
            texts.opening =
                QStringLiteral("<g class=\"cell\" data-key=\"%1\" transform=\"translate(")
                    .arg(escaped(QString(QLatin1Char(key))))
                    .toUtf8();
            texts.rest = (QStringLiteral(")\">") + glyphElement(key)).toUtf8();
        }
        return texts;
    }

    QString glyphElement(char key) const {
        if (drawing_.outlined(key)) {
            const QPainterPath& outline = drawing_.outline(key);
            // The rule must match the outline's own, or overlapping strokes and holes would fill
            // differently from the painted picture.
            const QString rule = outline.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd";
            return QStringLiteral("<path fill-rule=\"%1\" d=\"%2\"/></g>\n")
                .arg(rule, svgPathData(outline));
        }
        // The origin moves to the middle of the cell before scaling, and the header anchors text
        // at its middle, so the stretch widens or narrows the letter evenly about the centre. The
        // letter is filled in last, so a percent sign in it is not taken for a placeholder.
        return QStringLiteral("<text transform=\"translate(%1 %2) scale(%3 1)\">%4</text></g>\n")
            .arg(number(drawing_.cell() / 2.0))
            .arg(drawing_.baseline())
            .arg(number(drawing_.stretch()))
            .arg(escaped(drawing_.letterText(key)));
    }

    const CellDrawing& drawing_;
    std::array<Texts, 256> texts_;
};

bool writeAll(QIODevice& out, const QByteArray& bytes) {
    // A short write counts as a failure too.
    return out.write(bytes) == bytes.size();
}

} // namespace

bool writePadSvg(QIODevice& out, const PadCells& cells, const CellDrawing& drawing) {
    QByteArray svg = header(cells, drawing);
    CellTexts texts(drawing);
    bool written = true;
    cells.forEachCell(0, cells.rowCount(), [&](const PadCell& c) {
        // After a failed write the remaining cells are passed over without building their text.
        if (!written)
            return;
        texts.append(svg, c);
        // Checked after a whole cell, so the buffer can pass the limit by part of one group.
        if (svg.size() >= kWriteBytes) {
            written = writeAll(out, svg);
            svg.resize(0);
        }
    });
    svg += "</g>\n</svg>\n";
    return written && writeAll(out, svg);
}
