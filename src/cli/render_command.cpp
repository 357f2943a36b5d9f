// talverin-cli render: a document's pad drawn into an SVG, PDF or PNG file.
#include "app/native_name.h"
#include "cli/commands.h"
#include "cli/failures.h"
#include "cli/option_values.h"
#include "document/document_file.h"
#include "document/key_text_lines.h"
#include "render/pad_layout.h"
#include "render/pad_picture.h"

#include <QCoreApplication>
#include <cstdio>
#include <limits>

namespace {

const char kUsage[] = QT_TRANSLATE_NOOP(
    "talverin-cli",
    "Usage: talverin-cli render FILE.trd [--script runic|hungarian] [--direction rtl|ltr]\n"
    "           [--cell PX] [--columns N] [--weight 1..10] [--font FAMILY]\n"
    "           [--paper a4|letter] [--rows N] -o OUT.svg|OUT.pdf|OUT.png\n"
    "Lay the document out on the pad grid as the editor does and draw it: the runic\n"
    "glyphs from their strokes, the Hungarian letters in the font. Defaults: runic,\n"
    "ltr, a cell of 18 pixels, 55 columns, weight 1.\n"
    "A PDF goes on paper as printing puts it: a screen page of --rows lines (16)\n"
    "in each of four slots down an A4 (or letter) sheet.\n");

struct RenderArgs {
    QString file;
    QString output;
    int columns = 55;
    // Starts from the runic defaults. parse() changes direction, cell and weight in place, but
    // sets script, colours and font only at its end.
    PadPictureStyle style = defaultPictureStyle(PadScript::Runic);
    PdfPaper paper;
};

int usageError(const QString& message) {
    std::fprintf(stderr, "talverin-cli render: %s\n", nativeName(message).constData());
    return 2;
}

// A whole number in [low, high], or nothing.
std::optional<int> boundedNumber(const QString& value, int low, int high) {
    bool ok = false;
    // toInt also clears ok for a number too large for int, so an overflow is refused like any
    // other wrong value.
    const int n = value.toInt(&ok);
    if (!ok || n < low || n > high)
        return std::nullopt;
    return n;
}

// An error text for wrong arguments; empty when they are right.
QString parse(const QStringList& given, RenderArgs& out) {
    // Used twice: for the names that may be split at "=" and for the names accepted at all. A new
    // option needs an entry here and a branch below. "-o" is never split, since only names
    // starting with "--" are, so "-o=a.svg" is an unknown option.
    static const QStringList options = {"--script",  "--direction", "--cell",
                                        "--columns", "--weight",    "--font",
                                        "--paper",   "--rows",      "-o"};
    const QStringList args = splitOptionValues(given, options);
    // Held back until all arguments are read, because the script also decides the colours.
    QString script = QStringLiteral("runic");
    QString family;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // A lone "-" goes on to the option check and is refused there; a file whose name starts
        // with a hyphen has to be given with a path, as in "./-a.trd".
        if (!arg.startsWith(u'-')) {
            if (!out.file.isEmpty())
                return QCoreApplication::translate("talverin-cli", "more than one FILE given");
            out.file = arg;
            continue;
        }
        // Tested before the value is looked for, so that an unknown last argument is told as
        // unknown and not as lacking a value.
        if (!options.contains(arg))
            return QCoreApplication::translate("talverin-cli", "unknown option '%1'").arg(arg);
        if (i + 1 >= args.size())
            return QCoreApplication::translate("talverin-cli", "%1 needs a value").arg(arg);
        // The next argument is the value whatever it looks like: "--font --cell" takes "--cell" as
        // the family. An option given twice keeps its last value.
        const QString& value = args[++i];
        if (arg == u"--script") {
            if (value != u"runic" && value != u"hungarian")
                return QCoreApplication::translate("talverin-cli",
                                                   "--script is runic or hungarian");
            script = value;
        } else if (arg == u"--direction") {
            if (value != u"rtl" && value != u"ltr")
                return QCoreApplication::translate("talverin-cli", "--direction is rtl or ltr");
            out.style.leftToRight = value == u"ltr";
        } else if (arg == u"--cell") {
            const auto cell = boundedNumber(value, 4, 2000);
            if (!cell)
                return QCoreApplication::translate(
                    "talverin-cli", "--cell is a whole number of pixels from 4 to 2000");
            out.style.cellPixels = *cell;
        } else if (arg == u"--columns") {
            const std::optional<int> columns = columnsValue(value);
            if (!columns)
                return columnsProblem();
            out.columns = *columns;
        } else if (arg == u"--weight") {
            const auto weight = boundedNumber(value, 1, 10);
            if (!weight)
                return QCoreApplication::translate("talverin-cli",
                                                   "--weight is a whole number from 1 to 10");
            out.style.weight = *weight;
        } else if (arg == u"--font") {
            family = value;
        } else if (arg == u"--paper") {
            if (value != u"a4" && value != u"letter")
                return QCoreApplication::translate("talverin-cli", "--paper is a4 or letter");
            out.paper.size = value == u"a4" ? QPageSize::A4 : QPageSize::Letter;
        } else if (arg == u"--rows") {
            const auto rows = boundedNumber(value, 1, 100000);
            if (!rows)
                return QCoreApplication::translate("talverin-cli",
                                                   "--rows is a whole number from 1 to 100000");
            out.paper.slotRows = *rows;
        } else if (arg == u"-o") {
            out.output = value;
        } else {
            // Reached only by a name that is in the list above but has no branch here.
            return QCoreApplication::translate("talverin-cli", "unknown option '%1'").arg(arg);
        }
    }
    if (out.file.isEmpty())
        return QCoreApplication::translate("talverin-cli", "expected a FILE.trd");
    if (out.output.isEmpty())
        return QCoreApplication::translate("talverin-cli",
                                           "expected -o OUT.svg, OUT.pdf or OUT.png");
    // The format follows from the output's name, so a wrong ending is told before the document is
    // read.
    if (!pictureFormatFor(out.output))
        return QCoreApplication::translate("talverin-cli",
                                           "the output's name must end in .svg, .pdf or .png");
    // Only the script and its two colours are copied from these defaults. Assigning the whole
    // style would undo --direction, --cell and --weight, which the loop has already stored in
    // out.style.
    const PadPictureStyle chosen =
        defaultPictureStyle(script == u"hungarian" ? PadScript::Hungarian : PadScript::Runic);
    out.style.script = chosen.script;
    out.style.fore = chosen.fore;
    out.style.back = chosen.back;
    // Stays empty when --font was not given.
    out.style.fontFamily = family;
    return {};
}

} // namespace

int runRender(const QStringList& args) {
    // Looked for before any parsing, so --help wins wherever it stands, even beside wrong
    // arguments or in the place of a value.
    if (args.contains(QStringLiteral("--help"))) {
        std::fputs(qPrintable(QCoreApplication::translate("talverin-cli", kUsage)), stdout);
        return 0;
    }
    RenderArgs render;
    if (const QString problem = parse(args, render); !problem.isEmpty())
        return usageError(problem);

    document_file::ReadOptions read;
    // The row width comes from --columns through setWidth below, so the reading gets the largest
    // fold width its type can hold.
    read.foldWidth = std::numeric_limits<qsizetype>::max();
    const document_file::ReadResult document = document_file::readDocument(render.file, read);
    // Only Failed ends the run; a document with any other status is drawn.
    if (document.status == document_file::ReadResult::Status::Failed) {
        return reportFailure("render", document.error);
    }
    // The lines share the bytes just read and keep 4 bytes a display line; the
    // cells are made from them as the picture is written, a run of rows at a time.
    KeyTextLines lines;
    // The declaration order matters: the cells are made from these lines while the picture is
    // written, so both the lines and the document have to live until exportPadPicture returns.
    lines.setWidth(render.columns);
    lines.setSharedText(document.text);
    const DocumentCells cells(lines, render.style.leftToRight);
    // An empty text means the picture was written; otherwise the text is the reason, reported
    // together with the output's name.
    if (const QString error = exportPadPicture(render.output, cells, render.style, render.paper);
        !error.isEmpty()) {
        return reportOutputFailure("render", render.output, error);
    }
    return 0;
}
