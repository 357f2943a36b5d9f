#include "app/save_file.h"
#include "cli/commands.h"
#include "translate/input_text.h"
#include "translate/translation_run.h"

#include <cstdio>

namespace {

struct TranslateOptions {
    QString file;
    QString output; // empty: standard output
    FormatSettings settings;
    qint64 limit = -1;
};

const char usage[] = R"(Usage: talverin-cli translate FILE [--mode packed|word|line|word-and-line]
       [--spacing single|double] [--columns N] [--limit CHARS] [-o OUT]
  turns a Hungarian text file (UTF-8, else Windows-1250) into key text in pad rows
  --mode      how rows are broken (default word-and-line)
  --spacing   single or double line spacing (default single)
  --columns   characters in a pad row, at least 2 (default 55)
  --limit     characters of the file used (default the whole file)
  -o          the key-text file to write (default standard output)
)";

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

// Parses the arguments into options; gives an error text when they are wrong.
QString parseOptions(const QStringList& args, TranslateOptions& options) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(u'-') || arg == u"-") {
            if (!options.file.isEmpty())
                return QStringLiteral("more than one FILE given");
            options.file = arg;
            continue;
        }
        if (i + 1 >= args.size())
            return QStringLiteral("%1 needs a value").arg(arg);
        const QString value = args[++i];
        bool ok = true;
        if (arg == u"--mode") {
            const std::optional<BreakMode> mode = modeFromOption(value);
            if (!mode)
                return QStringLiteral("--mode is packed, word, line or word-and-line");
            options.settings.breakMode = *mode;
        } else if (arg == u"--spacing") {
            if (value != u"single" && value != u"double")
                return QStringLiteral("--spacing is single or double");
            options.settings.lineSpacing =
                value == u"double" ? LineSpacing::Double : LineSpacing::Single;
        } else if (arg == u"--columns") {
            const int columns = value.toInt(&ok);
            if (!ok || columns < 2)
                return QStringLiteral("--columns needs a whole number of at least 2");
            options.settings.lastColumn = columns - 1;
        } else if (arg == u"--limit") {
            options.limit = value.toLongLong(&ok);
            if (!ok || options.limit < 0)
                return QStringLiteral("--limit needs a whole number of characters");
        } else if (arg == u"-o") {
            options.output = value;
        } else {
            return QStringLiteral("unknown option '%1'").arg(arg);
        }
    }
    if (options.file.isEmpty())
        return QStringLiteral("expected a FILE to translate");
    return {};
}

bool writeOutput(const QString& path, const QByteArray& keyText, QString& error) {
    if (path.isEmpty()) {
        if (std::fwrite(keyText.constData(), 1, size_t(keyText.size()), stdout) !=
                size_t(keyText.size()) ||
            std::fflush(stdout) != 0) {
            error = QStringLiteral("cannot write to standard output");
            return false;
        }
        return true;
    }
    error = saveFile(path, keyText);
    return error.isEmpty();
}

} // namespace

int runTranslate(const QStringList& args) {
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    TranslateOptions options;
    options.settings.lastColumn = 54; // a pad of 55 columns
    if (const QString problem = parseOptions(args, options); !problem.isEmpty())
        return usageError(problem);

    QString error;
    const std::optional<InputText> input = readInputFile(options.file, &error);
    if (!input) {
        std::fprintf(stderr, "talverin-cli translate: %s: %s\n", qPrintable(options.file),
                     qPrintable(error));
        return 1;
    }
    const QByteArray keyText = translateInput(input->lines(), options.settings, options.limit);
    if (!writeOutput(options.output, keyText, error)) {
        std::fprintf(stderr, "talverin-cli translate: %s: %s\n",
                     qPrintable(options.output.isEmpty() ? QStringLiteral("-") : options.output),
                     qPrintable(error));
        return 1;
    }
    return 0;
}
