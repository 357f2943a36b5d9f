/*
 * Spell-checks one document and prints the misspelled words as plain lines or as one JSON object.
 * The arguments are parsed first, then the document is loaded into a key-text box, then the
 * dictionary is opened, and the first step that fails ends the run with its own exit status. The
 * box and the checker then go through check(), whose result one of the two report functions turns
 * into bytes. Nothing of the report is printed until the whole document has been checked.
 */
#include "app/native_name.h"
#include "cli/commands.h"
#include "cli/failures.h"
#include "cli/find_args.h"
#include "cli/json_text.h"
#include "cli/option_values.h"
#include "document/key_text_box.h"
#include "spell/key_words.h"
#include "spell/orthography.h"
#include "spell/spell_checker.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char usage[] = QT_TRANSLATE_NOOP(
    "talverin-cli",
    R"(Usage: talverin-cli check FILE.trd [--columns N] [--json] [--dictionary PATH]

Checks the spelling of a document with the Hungarian dictionary (Hunspell) and
prints one line per misspelled word:

  LINE:COLUMN WORD: SUGGESTION, SUGGESTION...

The document is read as the editor's Open reads it into an empty box of N
columns (default 55); line and column count as the editor's status panels do.
Words and suggestions are in Hungarian spelling, in capitals as the Hungarian
pad shows them.

Options:
  --columns N        columns of a pad row (at least 2)
  --json             one JSON object: "words" (how many were checked) and
                     "misspelled" (each with its word, line, column, suggestions)
  --dictionary PATH  the dictionary's .dic file (its .aff beside it); default
                     the system's Hungarian dictionary (Debian: hunspell-hu)
  --help             show this text

Exit status: 0 when the check ran, 1 when the document or the dictionary cannot
be read, 2 for a usage error.
)");

struct Options : DocumentOptions {
    QString dictionary;
};

int usageError(const QString& message) {
    std::fprintf(stderr, "talverin-cli check: %s\n", nativeName(message).constData());
    return 2;
}

// An empty return means the arguments were accepted. The shared parser is given a callback for the
// one option that only this command has.
QString parseOptions(const QStringList& given, Options& options) {
    const QStringList args =
        splitOptionValues(given, {QStringLiteral("--columns"), QStringLiteral("--dictionary")});
    return parseDocumentOptions(
        args, options, [&options](const QStringList& all, qsizetype& i, QString& problem) {
            // False tells the shared parser that the argument is not one this callback knows.
            if (all[i] != u"--dictionary")
                return false;
            // An empty path is refused because runCheck takes an empty dictionary to mean the
            // default one.
            if (i + 1 >= all.size() || all[i + 1].isEmpty())
                problem = QCoreApplication::translate("talverin-cli", "--dictionary needs a path");
            else
                options.dictionary = all[++i];
            // True even when a problem was set, since the option itself was recognised.
            return true;
        });
}

struct Misspelt {
    qsizetype line = 0;   // from 1
    qsizetype column = 0; // from 1
    QString word;
    QStringList suggestions;
};

struct CheckResult {
    qsizetype words = 0;
    std::vector<Misspelt> misspelt;
};

// Works in two passes: the scan only collects the wrong words, and positions and suggestions are
// looked up once it has finished. A word misspelled twice is listed twice, and words counts right
// and wrong ones alike.
CheckResult check(const KeyTextBox& box, SpellChecker& checker) {
    CheckResult result;
    // keys is a byte array of its own because it is used after the scan's callback has returned.
    struct Found {
        qsizetype start;
        QByteArray keys;
    };
    std::vector<Found> found;
    KeyWordScan scan;
    // The scan must use the box's own row width, or its words would not match the rows that the
    // line and column are counted in.
    scan.rowWidth = box.wrapWidth();
    forEachKeyWord(box.text(), scan, [&](const KeyWord& word) {
        ++result.words;
        if (!checker.isCorrect(word.keys))
            found.push_back({word.start, word.keys.toByteArray()});
    });
    for (const Found& f : found) {
        // Box lines and offsets count from 0, the report from 1: a word at offset 60 in a line
        // that starts at 54 is in column 60 - 54 + 1 = 7.
        const qsizetype line = box.lineFromChar(f.start);
        result.misspelt.push_back({line + 1, f.start - box.lineIndex(line) + 1,
                                   hungarianSpelling(f.keys), checker.suggestions(f.keys)});
    }
    return result;
}

// Gives no output at all when nothing is misspelled. A word without suggestions ends at its colon.
QByteArray plainReport(const CheckResult& result) {
    QByteArray out;
    for (const Misspelt& m : result.misspelt) {
        out += QByteArray::number(m.line) + ':' + QByteArray::number(m.column) + ' ' +
               m.word.toUtf8() + ':';
        if (!m.suggestions.isEmpty())
            out += ' ' + m.suggestions.join(QStringLiteral(", ")).toUtf8();
        out += '\n';
    }
    return out;
}

// Always gives a complete object: 12 words without a mistake give {"words": 12, "misspelled": []}.
QByteArray jsonReport(const CheckResult& result) {
    QByteArray out = "{\"words\": " + QByteArray::number(result.words) + ", \"misspelled\": [";
    bool first = true;
    for (const Misspelt& m : result.misspelt) {
        out += first ? "{\"word\": " : ", {\"word\": ";
        first = false;
        appendJsonString(out, m.word);
        out += ", \"line\": " + QByteArray::number(m.line);
        out += ", \"column\": " + QByteArray::number(m.column);
        out += ", \"suggestions\": [";
        for (qsizetype i = 0; i < m.suggestions.size(); ++i) {
            if (i)
                out += ", ";
            appendJsonString(out, m.suggestions[i]);
        }
        out += "]}";
    }
    out += "]}\n";
    return out;
}

} // namespace

int runCheck(const QStringList& args) {
    // Looked for before parsing, so that --help works beside arguments that would be refused.
    if (args.contains(QStringLiteral("--help"))) {
        std::fputs(qPrintable(QCoreApplication::translate("talverin-cli", usage)), stdout);
        return 0;
    }
    Options options;
    if (const QString problem = parseOptions(args, options); !problem.isEmpty())
        return usageError(problem);

    KeyTextBox box;
    QString error;
    if (!loadDocument(options.file, options.columns, box, &error))
        return reportFailure("check", error);
    const QString dictionary =
        options.dictionary.isEmpty() ? defaultDictionaryPath() : options.dictionary;
    SpellChecker checker(dictionary);
    if (!checker.isOpen())
        return reportFailure("check", dictionary + QStringLiteral(": ") + checker.error());

    const CheckResult result = check(box, checker);
    const QByteArray report = options.json ? jsonReport(result) : plainReport(result);
    // The flush belongs to the test: stdout is buffered, so a full disk may show only when the
    // bytes leave the buffer.
    if (std::fwrite(report.constData(), 1, size_t(report.size()), stdout) !=
            size_t(report.size()) ||
        std::fflush(stdout) != 0)
        return reportOutputFailure("check", QStringLiteral("-"),
                                   QString::fromLocal8Bit(std::strerror(errno)));
    return 0;
}
