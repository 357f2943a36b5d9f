#pragma once

#include "print/print_plan.h"
#include "render/pad_layout.h"

#include <QByteArray>
#include <QColor>
#include <QPageSize>
#include <QSize>
#include <QString>
#include <optional>

class QPainter;

// Pictures of a laid-out document: the runic pad, its glyphs drawn from their
// strokes as filled outlines, or the Hungarian pad, its letters as text. Digits
// and punctuation are text on both, as on the editor's pads. SVG and PDF keep
// the outlines and the text as vectors, so they stay crisp at any size.

enum class PadScript { Runic, Hungarian };

struct PadPictureStyle {
    PadScript script = PadScript::Runic;
    bool leftToRight = true; // the runic letters' shapes; the layout sets the order
    int cellPixels = 18;     // cell edge; one pixel is one point in a PDF
    int weight = 1;          // runic stroke width in pixels, 1..10
    QString fontFamily;      // the Hungarian letters' and the punctuation's font
    QColor fore = Qt::black;
    QColor back = Qt::white;
};

// The default colours of each pad, as the editor starts with them.
PadPictureStyle defaultPictureStyle(PadScript script);

QSize pictureSize(const PadCells& cells, const PadPictureStyle& style);

// Draws the picture with its top-left corner at the painter's origin.
void paintPadPicture(QPainter& painter, const PadCells& cells, const PadPictureStyle& style);

// The picture as an SVG document: one group per glyph cell, holding the
// glyph's outline path or its text.
QByteArray padPictureSvg(const PadCells& cells, const PadPictureStyle& style);
// A PDF is laid out on paper as printing lays out a pad: a screen page of
// `slotRows` display lines in each of four slots down a sheet, one pixel of the
// pad one point, the slots scaled down alike where they do not fit.
struct PdfPaper {
    QPageSize::PageSizeId size = QPageSize::A4;
    qsizetype slotRows = 16; // a screen page: the rows the editor's pad shows at once
};
constexpr double kPdfMarginPoints = 36; // on every side of the sheet

// Where the slots lie on the sheets, in points from the top-left of the margins.
print_plan::PaperLayout pdfPaperLayout(const PadCells& cells, const PadPictureStyle& style,
                                       const PdfPaper& paper);
QByteArray padPicturePdf(const PadCells& cells, const PadPictureStyle& style,
                         const PdfPaper& paper = {});
QByteArray padPicturePng(const PadCells& cells, const PadPictureStyle& style);

enum class PictureFormat { Svg, Pdf, Png };
// From the file name's extension (any case); nothing for another one.
std::optional<PictureFormat> pictureFormatFor(const QString& path);

// Writes the picture in the format the name asks for, through the save routine
// as it is made (a run of rows, a page or a band of a PNG at a time, so that the
// picture is never held whole); an empty string on success, else the reason.
QString exportPadPicture(const QString& path, const PadCells& cells, const PadPictureStyle& style,
                         const PdfPaper& paper = {});
