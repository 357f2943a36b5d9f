#include "app/file_problems.h"
#include "app/native_name.h"
#include "app/save_file.h"
#include "cli/commands.h"
#include "cli/failures.h"
#include "cli/option_values.h"
#include "cli/output_sink.h"
#include "translate/input_reader.h"
#include "translate/input_statistics.h"
#include "translate/translation_run.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <sys/stat.h>

namespace {

// An empty file name means that none was given yet. A limit below 0 means the whole file; 0 is a
// real limit, and parsing refuses negative numbers.
struct TranslateOptions {
    QByteArray file;   // the system's bytes of the name
    QByteArray output; // empty: standard output
    FormatSettings settings;
    qint64 limit = -1;
};

const char usage[] = QT_TRANSLATE_NOOP(
    "talverin-cli", R"(Usage: talverin-cli translate FILE [--mode packed|word|line|word-and-line]
       [--spacing single|double] [--columns N] [--limit CHARS] [-o OUT]
  turns a Hungarian text file (UTF-8, else Windows-1250) into key text in pad rows
  --mode      how rows are broken (default word-and-line)
  --spacing   single or double line spacing (default single)
  --columns   characters in a pad row, 2 to 100000 (default 55)
  --limit     characters of the file used (default the whole file)
  -o          the key-text file to write (default standard output)
)");

int usageError(const QString& message) {
    std::fprintf(stderr, "talverin-cli translate: %s\n", qPrintable(message));
    return 2;
}

std::optional<BreakMode> modeFromOption(const QString& value) {
    if (value == "packed")
        return BreakMode::Packed;
    if (value == "word")
        return BreakMode::WordBreakOnly;
    if (value == "line")
        return BreakMode::LineBreakOnly;
    if (value == "word-and-line")
        return BreakMode::WordAndLineBreak;
    return std::nullopt;
}

// An option has to stand both here and in setOption: parseOptions refuses a name missing here, and
// setOption one that has no branch there.
bool isOption(const QByteArray& name) {
    for (const char* known : {"--mode", "--spacing", "--columns", "--limit", "-o"})
        if (name == known)
            return true;
    return false;
}

// One option and its value; an error text when the value is wrong.
QString setOption(const QString& name, const QByteArray& raw, TranslateOptions& options) {
    const QString value = QString::fromLocal8Bit(raw);
    bool ok = true;
    if (name == u"--mode") {
        const std::optional<BreakMode> mode = modeFromOption(value);
        if (!mode)
            return QCoreApplication::translate("talverin-cli",
                                               "--mode is packed, word, line or word-and-line");
        options.settings.breakMode = *mode;
    } else if (name == u"--spacing") {
        if (value != u"single" && value != u"double")
            return QCoreApplication::translate("talverin-cli", "--spacing is single or double");
        options.settings.lineSpacing =
            value == u"double" ? LineSpacing::Double : LineSpacing::Single;
    } else if (name == u"--columns") {
        const std::optional<int> columns = columnsValue(value);
        if (!columns)
            return columnsProblem();
        options.settings.lastColumn = *columns - 1;
    } else if (name == u"--limit") {
        options.limit = value.toLongLong(&ok);
        if (!ok || options.limit < 0)
            return QCoreApplication::translate("talverin-cli",
                                               "--limit needs a whole number of characters");
    } else if (name == u"-o") {
        if (raw.isEmpty())
            return QCoreApplication::translate("talverin-cli",
                                               "-o needs a file name (or - for standard output)");
        options.output = raw == "-" ? QByteArray() : raw;
    } else {
        return QCoreApplication::translate("talverin-cli", "unknown option '%1'").arg(name);
    }
    return {};
}

// Parses the arguments, given as the system's bytes, into options; gives an error
// text when they are wrong. A long option takes its value after a blank or after
// "=" (--mode=packed).
QString parseOptions(const QByteArrayList& args, TranslateOptions& options) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QByteArray& arg = args[i];
        if (!arg.startsWith('-') || arg == "-") {
            if (!options.file.isEmpty())
                return QCoreApplication::translate("talverin-cli", "more than one FILE given");
            if (arg.isEmpty())
                return QCoreApplication::translate("talverin-cli", "an empty FILE name");
            options.file = arg;
            continue;
        }
        QByteArray name = arg;
        QByteArray value;
        const qsizetype equals = arg.startsWith("--") ? arg.indexOf('=') : -1;
        if (equals > 0)
            name = arg.left(equals);
        // An unknown option is told as such, not as one missing its value.
        if (!isOption(name))
            return QCoreApplication::translate("talverin-cli", "unknown option '%1'")
                .arg(QString::fromLocal8Bit(name));
        if (equals > 0) {
            value = arg.mid(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return QCoreApplication::translate("talverin-cli", "%1 needs a value")
                .arg(QString::fromLocal8Bit(arg));
        }
        if (QString problem = setOption(QString::fromLocal8Bit(name), value, options);
            !problem.isEmpty())
            return problem;
    }
    if (options.file.isEmpty())
        return QCoreApplication::translate("talverin-cli", "expected a FILE to translate");
    return {};
}

// Key text is handed to the sink in pieces of about this size.
constexpr qsizetype kOutputPieceBytes = 256 * 1024;

// Reads the file through a fixed buffer, translating as it goes and writing the
// rows out as they are made, so that memory stays the same whatever the size of
// the file. The line that takes the text past the limit is the last one taken, as
// in the window. Returns the reading's failure, or an empty string (the sink
// tells its own).
QString translateFile(const TranslateOptions& options, OutputSink& sink, InputReadReport& report) {
    TranslationStream stream(options.settings);
    QByteArray rows;
    qint64 shown = 0; // characters as the window would show them, CR LF counting two
    const bool limited = options.limit >= 0;
    const auto take = [&](QStringView piece, bool lineEnds) {
        stream.add(piece, lineEnds);
        if (limited)
            shown += characterCount(piece);
        if (!lineEnds)
            return true;
        // The rows gather in the stream until a piece's worth is written at once.
        if (stream.rowBytes() >= kOutputPieceBytes) {
            stream.takeRows(rows);
            if (!sink.write(rows))
                return false;
        }
        shown += 2;
        return !limited || shown <= options.limit;
    };
    QString problem = readInputLines(options.file, take, report);
    if (problem.isEmpty() && sink.error().isEmpty())
        sink.write(stream.finish());
    return problem;
}

} // namespace

int runTranslate(const QByteArrayList& args) {
    if (args.contains("--help") || args.contains("-h")) {
        std::fputs(qPrintable(QCoreApplication::translate("talverin-cli", usage)), stdout);
        return 0;
    }
    TranslateOptions options;
    options.settings.lastColumn = 54; // a pad of 55 columns
    if (const QString problem = parseOptions(args, options); !problem.isEmpty())
        return usageError(problem);

    OutputSink sink(options.output);
    InputReadReport report;
    try {
        if (const QString problem = translateFile(options, sink, report); !problem.isEmpty())
            return reportFailure("translate", problem);
    } catch (const std::bad_alloc&) {
        return reportFailure(
            "translate",
            namedFileProblem(
                argumentText(options.file),
                QCoreApplication::translate("talverin-cli", "not enough memory for the key text")));
    }
    if (const QString unread = unreadableBytesText(report.unreadableBytes); !unread.isEmpty())
        std::fprintf(stderr, "talverin-cli translate: %s: %s\n", options.file.constData(),
                     qPrintable(QCoreApplication::translate("talverin-cli", "%1 (read as %2)")
                                    .arg(unread, inputEncodingName(report.encoding))));
    if (const QString error = sink.finish(); !error.isEmpty())
        return reportOutputFailure("translate", argumentText(sink.name()), error);
    return 0;
}
