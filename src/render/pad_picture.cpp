/*
 * Draws a laid-out pad through a painter or turns it into SVG, PDF or PNG, in memory or in a file.
 * The picture functions build one CellDrawing from the style, and the format writers take it with
 * the cells and a QIODevice, so the same writers fill a QBuffer or a SaveDevice. Sizes come from
 * pictureSize and paper slots from pdfPaperLayout, which keeps the limits and scales the same for
 * both ways out. PNG size is checked before a drawing or device is made.
 */
#include "render/pad_picture.h"

#include "app/native_name.h"
#include "app/save_device.h"
#include "render/cell_drawing.h"
#include "render/pad_svg.h"
#include "render/png_rows.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace {

// A PNG is refused beyond this many pixels, a gigabyte for whoever opens it: SVG
// and PDF suit such a picture.
constexpr qint64 kMaxPngPixels = qint64(1) << 28;
// The longest side the PNG library writes.
constexpr int kMaxPngSide = 1000000;
// A PNG is drawn in bands of at most this many pixels (16 MB).
constexpr qint64 kBandPixels = qint64(1) << 22;

// The product is taken in qint64, as two int sides can overflow. 16384 x 16384 is exactly the
// pixel limit and still fits.
bool fitsPng(QSize size) {
    return qint64(size.width()) * size.height() <= kMaxPngPixels && size.width() <= kMaxPngSide &&
           size.height() <= kMaxPngSide;
}

QString tooLargeForPng(QSize size) {
    return QCoreApplication::translate("PadPicture",
                                       "a picture of %1 x %2 pixels is too large for PNG: "
                                       "use SVG or PDF")
        .arg(size.width())
        .arg(size.height());
}

void writePdf(QIODevice& out, const PadCells& cells, const CellDrawing& drawing,
              const PdfPaper& paper) {
    const qsizetype rows = cells.rowCount();
    // At least 1, or the loop below would never advance; pdfPaperLayout applies the same minimum,
    // so slots and rows agree.
    const qsizetype slotRows = std::max<qsizetype>(1, paper.slotRows);
    const print_plan::PaperLayout onPaper = pdfPaperLayout(cells, drawing.style(), paper);
    QPdfWriter writer(&out);
    writer.setCreator(QStringLiteral("Talverin"));
    writer.setResolution(72); // one point a unit
    writer.setPageSize(QPageSize(paper.size));
    writer.setPageMargins(
        QMarginsF(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints),
        QPageLayout::Point);
    // Page size and margins are set before the painter begins, because beginning opens the first
    // page with them.
    QPainter painter(&writer);
    int sheet = 0;
    // With 40 rows and 16 to a slot, the slots start at rows 0, 16 and 32, and the last holds 8.
    for (qsizetype first = 0, slot = 0; first < rows; first += slotRows, ++slot) {
        const print_plan::SlotPlace place = onPaper.place(int(slot));
        // The writer already stands on its first page, so slots on sheet 0 add none. Pages can
        // only be added, so the slots must come in sheet order.
        for (; sheet < place.sheet; ++sheet)
            writer.newPage();
        // Saved and restored for each slot, or the translations and scales would pile up.
        painter.save();
        painter.translate(place.rect.topLeft());
        painter.scale(onPaper.scale, onPaper.scale);
        drawing.paintRows(painter, cells, first, std::min(rows, first + slotRows));
        painter.restore();
    }
    painter.end();
}

// False when the PNG library or the device failed.
bool writePng(QIODevice& out, const PadCells& cells, const CellDrawing& drawing) {
    const QSize size = pictureSize(cells, drawing.style());
    // As many whole lines as the pixel budget allows, at least one: a width of 1800 gives 4194304
    // / 1800 = 2330 lines.
    const int bandHeight =
        int(std::clamp<qint64>(kBandPixels / std::max(1, size.width()), 1, size.height()));
    QImage band(size.width(), bandHeight, QImage::Format_RGB32);
    if (band.isNull())
        return false;
    PngRows png(out, size, band);
    const int cell = drawing.cell();
    const int reach = drawing.reachRows();
    for (int top = 0; top < size.height(); top += bandHeight) {
        const int count = std::min(bandHeight, size.height() - top);
        // The rows the band shows, and those whose strokes reach into it, drawn in
        // the order the whole picture draws them.
        const qsizetype first = std::max(0, top / cell - reach);
        // Rounded up so that a partly shown row counts. With cell 18, reach 1, and top and count
        // both 2330, first is 129 - 1 = 128 and end is 259 + 1 = 260, if there are that many rows.
        const qsizetype end =
            std::min<qsizetype>(cells.rowCount(), (top + count + cell - 1) / cell + reach);
        QPainter painter(&band);
        // The last argument is the first row's top within the band, zero or negative: 128 * 18 -
        // 2330 = -26 in that case. Nothing here clears the reused band, so its background has to
        // come from paintRows.
        drawing.paintRows(painter, cells, first, end, int(first) * cell - top);
        // Ended before the band's scan lines are read; on the last band only `count` of them
        // belong to the picture.
        painter.end();
        if (!png.write(band, count))
            return false;
    }
    return png.finish();
}

// The bytes a picture writer puts on a buffer.
template <typename Write> QByteArray bytesOf(Write write) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed writer may have left part of a picture in the buffer; the caller gets an empty
    // array instead.
    if (!write(buffer))
        return {};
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

// The height is computed in 64 bits and capped at the largest int, since QSize holds ints. A
// capped height is still far over the longest PNG side, so fitsPng refuses it.
QSize pictureSize(const PadCells& cells, const PadPictureStyle& style) {
    const qint64 cell = pictureCellEdge(style);
    const qint64 height =
        std::min<qint64>(cells.rowCount() * cell, std::numeric_limits<int>::max());
    return QSize(int(cells.columnCount() * cell), int(height));
}

void paintPadPicture(QPainter& painter, const PadCells& cells, const PadPictureStyle& style) {
    CellDrawing(style).paintRows(painter, cells, 0, cells.rowCount());
}

QByteArray padPictureSvg(const PadCells& cells, const PadPictureStyle& style) {
    const CellDrawing drawing(style);
    return bytesOf([&](QIODevice& out) { return writePadSvg(out, cells, drawing); });
}

// A4 is 595 x 842 points, which leaves 523 x 770 inside the margins. A pad of 40 columns with
// 18-pixel cells and 16 rows makes a slot of 720 x 288. Both resolutions are 72, so pad pixels and
// paper points are the same unit.
print_plan::PaperLayout pdfPaperLayout(const PadCells& cells, const PadPictureStyle& style,
                                       const PdfPaper& paper) {
    const int cell = pictureCellEdge(style);
    const QSizeF sheet = QPageSize(paper.size).size(QPageSize::Point);
    const QSizeF printable(sheet.width() - 2 * kPdfMarginPoints,
                           sheet.height() - 2 * kPdfMarginPoints);
    const QSizeF slot(qreal(cells.columnCount()) * cell,
                      qreal(std::max<qsizetype>(1, paper.slotRows)) * cell);
    return print_plan::layoutOnPaper(slot, 72, printable, 72);
}

QByteArray padPicturePdf(const PadCells& cells, const PadPictureStyle& style,
                         const PdfPaper& paper) {
    const CellDrawing drawing(style);
    return bytesOf([&](QIODevice& out) {
        writePdf(out, cells, drawing, paper);
        return true;
    });
}

// Empty when the picture is over the limits or the writer fails; the caller can't tell which from
// the result.
QByteArray padPicturePng(const PadCells& cells, const PadPictureStyle& style) {
    if (!fitsPng(pictureSize(cells, style)))
        return {};
    const CellDrawing drawing(style);
    return bytesOf([&](QIODevice& out) { return writePng(out, cells, drawing); });
}

std::optional<PictureFormat> pictureFormatFor(const QString& path) {
    // Only the part after the last dot counts: "notes.v2.PNG" is a PNG, and a name without a dot
    // has no format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"svg")
        return PictureFormat::Svg;
    if (suffix == u"pdf")
        return PictureFormat::Pdf;
    if (suffix == u"png")
        return PictureFormat::Png;
    return std::nullopt;
}

QString exportPadPicture(const QString& path, const PadCells& cells, const PadPictureStyle& style,
                         const PdfPaper& paper) {
    // Format and size are settled before the SaveDevice is made, so a refused request never opens
    // the destination.
    const std::optional<PictureFormat> format = pictureFormatFor(path);
    if (!format)
        return QCoreApplication::translate("PadPicture", "the name must end in .svg, .pdf or .png");
    const QSize size = pictureSize(cells, style);
    if (*format == PictureFormat::Png && !fitsPng(size))
        return tooLargeForPng(size);
    const CellDrawing drawing(style);
    SaveDevice out(nativeName(path));
    if (!out.good()) // no file can be made there
        return out.commit();
    switch (*format) {
    case PictureFormat::Svg:
        writePadSvg(out, cells, drawing);
        break;
    case PictureFormat::Pdf:
        writePdf(out, cells, drawing, paper);
        break;
    case PictureFormat::Png:
        // Without a failed write, only the PNG library's own failure (no memory
        // for its buffers) is left.
        if (!writePng(out, cells, drawing) && out.good())
            return tooLargeForPng(size);
        break;
    }
    // Gives the result for a PNG whose device failed too: out.good() is false then, so the case
    // above falls through to here.
    return out.commit();
}
