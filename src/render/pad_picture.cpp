#include "render/pad_picture.h"

#include "app/save_file.h"
#include "document/glyph_code.h"
#include "fonts/hungarian_font.h"
#include "fonts/hungarian_sheets.h"
#include "fonts/runic_path.h"
#include "fonts/runic_sheets.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace {

// Beyond this a PNG would take more memory than a desktop should give it.
constexpr qint64 kMaxPngPixels = qint64(1) << 28;
// The longest side the PNG library writes.
constexpr int kMaxPngSide = 1000000;

struct CellFont {
    QFont font;
    int textTop = 0;
    int baseline = 0;  // from the cell's top
    qreal stretch = 1; // horizontal scale of the letters
};

int cellEdge(const PadPictureStyle& style) {
    return std::clamp(style.cellPixels, 4, 2000);
}

qreal strokeWidth(const PadPictureStyle& style) {
    return std::clamp(style.weight, 1, 10);
}

Direction directionOf(const PadPictureStyle& style) {
    return style.leftToRight ? Direction::LeftToRight : Direction::RightToLeft;
}

QString familyOf(const PadPictureStyle& style) {
    if (!style.fontFamily.isEmpty())
        return style.fontFamily;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// The font the Hungarian font maker would make for this cell.
CellFont cellFont(const PadPictureStyle& style) {
    const int cell = cellEdge(style);
    CellFont made;
    made.font = hungarianCellFont(familyOf(style), cell, cell / 2);
    made.textTop = sheetGlyphOverhang(made.font).above;
    made.baseline = made.textTop + QFontMetrics(made.font).ascent();
    if (made.font.stretch() > 0)
        made.stretch = made.font.stretch() / 100.0;
    return made;
}

// What a cell shows: the runic outline, or else the text.
bool drawnAsOutline(const PadPictureStyle& style, const GlyphMapping& glyph) {
    return style.script == PadScript::Runic && glyph.isLetter;
}

QPainterPath outlineOf(const PadPictureStyle& style, const GlyphMapping& glyph) {
    RunicStyle runic;
    runic.cellPixels = cellEdge(style);
    runic.weight = int(strokeWidth(style));
    return glyphOutline(glyph.code + 1, directionOf(style), gridFor(runic), cellEdge(style),
                        strokeWidth(style));
}

void paintRows(QPainter& painter, const PadLayout& layout, const PadPictureStyle& style,
               qsizetype firstRow, qsizetype endRow) {
    const int cell = cellEdge(style);
    const CellFont font = cellFont(style);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(0, 0, layout.columns * cell, int(endRow - firstRow) * cell), style.back);
    for (const PadCell& c : layout.cells) {
        if (c.row < firstRow || c.row >= endRow)
            continue;
        const QPoint origin(c.column * cell, int(c.row - firstRow) * cell);
        const GlyphMapping glyph = mapGlyph(static_cast<unsigned char>(c.key));
        if (drawnAsOutline(style, glyph)) {
            painter.fillPath(outlineOf(style, glyph).translated(origin), style.fore);
        } else {
            DrawCellText(painter, QRect(origin, QSize(cell, cell)), glyph.letterText, font.font,
                         style.fore, style.back, font.textTop);
        }
    }
}

QString number(qreal value) {
    return QString::number(value, 'g', 7);
}

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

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

QString svgCell(const PadCell& c, const PadPictureStyle& style, const CellFont& font) {
    const int cell = cellEdge(style);
    const GlyphMapping glyph = mapGlyph(static_cast<unsigned char>(c.key));
    const QString open =
        QStringLiteral("<g class=\"cell\" data-key=\"%1\" transform=\"translate(%2 %3)\">")
            .arg(escaped(QString(QLatin1Char(c.key))))
            .arg(c.column * cell)
            .arg(c.row * cell);
    if (drawnAsOutline(style, glyph)) {
        const QPainterPath outline = outlineOf(style, glyph);
        const QString rule = outline.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd";
        return open + QStringLiteral("<path fill-rule=\"%1\" d=\"%2\"/></g>\n")
                          .arg(rule, svgPathData(outline));
    }
    return open + QStringLiteral("<text transform=\"translate(%1 %2) scale(%3 1)\">%4</text></g>\n")
                      .arg(number(cell / 2.0))
                      .arg(font.baseline)
                      .arg(number(font.stretch))
                      .arg(escaped(glyph.letterText));
}

QByteArray encodedImage(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

PadPictureStyle defaultPictureStyle(PadScript script) {
    PadPictureStyle style;
    style.script = script;
    if (script == PadScript::Hungarian)
        style.fore = QColor(0, 0, 128);
    return style;
}

QSize pictureSize(const PadLayout& layout, const PadPictureStyle& style) {
    const qint64 cell = cellEdge(style);
    const qint64 height = std::min<qint64>(layout.rows * cell, std::numeric_limits<int>::max());
    return QSize(int(layout.columns * cell), int(height));
}

void paintPadPicture(QPainter& painter, const PadLayout& layout, const PadPictureStyle& style) {
    paintRows(painter, layout, style, 0, layout.rows);
}

QByteArray padPictureSvg(const PadLayout& layout, const PadPictureStyle& style) {
    const QSize size = pictureSize(layout, style);
    const CellFont font = cellFont(style);
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                       "viewBox=\"0 0 %1 %2\">\n"
                       "<rect width=\"%1\" height=\"%2\" fill=\"%3\"/>\n"
                       "<g fill=\"%4\" font-family=\"%5\" font-size=\"%6px\" "
                       "text-anchor=\"middle\">\n")
            .arg(size.width())
            .arg(size.height())
            .arg(style.back.name(), style.fore.name(), escaped(font.font.family()))
            .arg(font.font.pixelSize());
    for (const PadCell& c : layout.cells)
        svg += svgCell(c, style, font);
    svg += QStringLiteral("</g>\n</svg>\n");
    return svg.toUtf8();
}

print_plan::PaperLayout pdfPaperLayout(const PadLayout& layout, const PadPictureStyle& style,
                                       const PdfPaper& paper) {
    const int cell = cellEdge(style);
    const QSizeF sheet = QPageSize(paper.size).size(QPageSize::Point);
    const QSizeF printable(sheet.width() - 2 * kPdfMarginPoints,
                           sheet.height() - 2 * kPdfMarginPoints);
    const QSizeF slot(qreal(layout.columns) * cell,
                      qreal(std::max<qsizetype>(1, paper.slotRows)) * cell);
    return print_plan::layoutOnPaper(slot, 72, printable, 72);
}

QByteArray padPicturePdf(const PadLayout& layout, const PadPictureStyle& style,
                         const PdfPaper& paper) {
    const qsizetype slotRows = std::max<qsizetype>(1, paper.slotRows);
    const print_plan::PaperLayout onPaper = pdfPaperLayout(layout, style, paper);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Talverin"));
        writer.setResolution(72); // one point a unit
        writer.setPageSize(QPageSize(paper.size));
        writer.setPageMargins(
            QMarginsF(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints),
            QPageLayout::Point);
        QPainter painter(&writer);
        int sheet = 0;
        for (qsizetype first = 0, slot = 0; first < layout.rows; first += slotRows, ++slot) {
            const print_plan::SlotPlace place = onPaper.place(int(slot));
            for (; sheet < place.sheet; ++sheet)
                writer.newPage();
            painter.save();
            painter.translate(place.rect.topLeft());
            painter.scale(onPaper.scale, onPaper.scale);
            paintRows(painter, layout, style, first, std::min(layout.rows, first + slotRows));
            painter.restore();
        }
        painter.end();
    }
    return bytes;
}

QByteArray padPicturePng(const PadLayout& layout, const PadPictureStyle& style) {
    const QSize size = pictureSize(layout, style);
    if (qint64(size.width()) * size.height() > kMaxPngPixels || size.width() > kMaxPngSide ||
        size.height() > kMaxPngSide)
        return {};
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    QPainter painter(&image);
    paintPadPicture(painter, layout, style);
    painter.end();
    return encodedImage(image);
}

std::optional<PictureFormat> pictureFormatFor(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"svg")
        return PictureFormat::Svg;
    if (suffix == u"pdf")
        return PictureFormat::Pdf;
    if (suffix == u"png")
        return PictureFormat::Png;
    return std::nullopt;
}

QString exportPadPicture(const QString& path, const PadLayout& layout, const PadPictureStyle& style,
                         const PdfPaper& paper) {
    const std::optional<PictureFormat> format = pictureFormatFor(path);
    if (!format)
        return QCoreApplication::translate("PadPicture", "the name must end in .svg, .pdf or .png");
    QByteArray bytes;
    switch (*format) {
    case PictureFormat::Svg:
        bytes = padPictureSvg(layout, style);
        break;
    case PictureFormat::Pdf:
        bytes = padPicturePdf(layout, style, paper);
        break;
    case PictureFormat::Png:
        bytes = padPicturePng(layout, style);
        if (bytes.isEmpty()) {
            const QSize size = pictureSize(layout, style);
            return QCoreApplication::translate("PadPicture",
                                               "a picture of %1 x %2 pixels is too large for PNG: "
                                               "use SVG or PDF")
                .arg(size.width())
                .arg(size.height());
        }
        break;
    }
    return saveFile(path, bytes);
}
