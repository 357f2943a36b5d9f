/*
 * Prints a document's concordance, as an indented tree with statistics or as one JSON object. The
 * document is read with long lines folded and put into a box of the wanted width, whose wrapped
 * lines supply the words. The concordance is filled from that box and the histogram is computed
 * from the concordance, so these steps must keep their order. Both report functions only read the
 * two results, and the finished bytes are written in one go.
 */
#include "app/native_name.h"
#include "cli/commands.h"
#include "cli/failures.h"
#include "cli/json_text.h"
#include "cli/option_values.h"
#include "concordance/concordance.h"
#include "concordance/statistics.h"
#include "document/document_file.h"
#include "document/key_text_box.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

const char usage[] = QT_TRANSLATE_NOOP(
    "talverin-cli", R"(Usage: talverin-cli concordance FILE.trd [--columns N] [--json]

The concordance of a document: every distinct word under its first letter with
its number of occurrences, then the word-width statistics. The document is read
as the editor's Open reads it into an empty box of N columns (default 55), and
its words are taken display line by display line as the box wraps them.

Options:
  --columns N   columns of a pad row (2 to 100000)
  --json        one JSON object: the tree, the widths and the statistics
  --help        show this text
)");

using Options = DocumentOptions;

int usageError(const QString& message) {
    std::fprintf(stderr, "talverin-cli concordance: %s\n", nativeName(message).constData());
    return 2;
}

// Returns an empty text when the arguments are accepted. No callback is passed, as this command
// adds no options to the shared ones.
QString parseOptions(const QStringList& given, Options& options) {
    return parseDocumentOptions(splitOptionValues(given, {QStringLiteral("--columns")}), options);
}

QByteArray number(qint64 value) {
    return QByteArray::number(value);
}

// Every letter gets an entry, with an empty "words" array when no word begins with it. Unlike the
// plain report, this one writes captions untranslated and gives the statistics even when
// "insufficient" is true, so a reader of the JSON has to look at that flag.
QByteArray jsonReport(const Concordance& c, const Histogram& h) {
    QByteArray out;
    out += "{\"tree\": [";
    const ConcordanceTree& tree = c.tree();
    for (int letter = 0; letter < ConcordanceTree::kLetterCount; ++letter) {
        out += letter ? ", {\"letter\": " : "{\"letter\": ";
        appendJsonString(out, ConcordanceTree::letterTexts()[size_t(letter)]);
        out += ", \"words\": [";
        for (qsizetype i = 0; i < tree.wordCount(letter); ++i) {
            // The word is taken by letter and by its place under that letter, so i must stay below
            // wordCount(letter).
            const ConcordanceTree::Word word = tree.word(letter, i);
            out += i ? ", {\"word\": " : "{\"word\": ";
            appendJsonString(out, word.text);
            out += ", \"count\": " + number(word.count) + '}';
        }
        out += "]}";
    }
    out += "], \"longest_width\": " + number(c.LongestWidth);
    out += ", \"shortest_width\": " + number(c.ShortestWidth);
    out += ", \"longest_word\": ";
    appendJsonString(out, c.LongestWord);
    out += ", \"width_counts\": [";
    // The upper bound is included, so that an entry's place in the array is its width: a longest
    // width of 3 gives four numbers, for widths 0 to 3. WidthCounts must therefore hold at least
    // LongestWidth + 1 entries.
    for (int w = 0; w <= c.LongestWidth; ++w) {
        if (w)
            out += ", ";
        out += number(h.WidthCounts[size_t(w)]);
    }
    out += "], \"vocabulary\": " + number(h.V);
    out += ", \"total\": " + number(h.N);
    out += h.insufficient() ? ", \"insufficient\": true" : ", \"insufficient\": false";
    out += ", \"statistics\": [";
    bool first = true;
    for (const StatisticBox& box : statisticsTable(c, h)) {
        out += first ? "{\"caption\": " : ", {\"caption\": ";
        first = false;
        appendJsonString(out, box.caption);
        out += ", \"value\": ";
        appendJsonString(out, box.value);
        out += '}';
    }
    out += "]}\n";
    return out;
}

// Prints the root, each letter indented by two blanks and each word by four, then a blank line and
// the statistics. Letters without words are printed too.
QByteArray plainReport(const Concordance& c, const Histogram& h) {
    QByteArray out;
    out += QCoreApplication::translate("ConcordanceModel", "Root").toUtf8() + '\n';
    const ConcordanceTree& tree = c.tree();
    for (int letter = 0; letter < ConcordanceTree::kLetterCount; ++letter) {
        out += "  " + ConcordanceTree::letterTexts()[size_t(letter)].toUtf8() + '\n';
        for (qsizetype i = 0; i < tree.wordCount(letter); ++i) {
            const ConcordanceTree::Word word = tree.word(letter, i);
            out += "    " + word.text.toUtf8() + "  " + number(word.count) + '\n';
        }
    }
    out += '\n';
    // With too few words the message takes the place of the statistics, and the report ends here,
    // still as a success.
    if (h.insufficient()) {
        // The concordance window's message, its title first.
        out += QCoreApplication::translate("frmConc", "Insufficient data").toUtf8() + ": " +
               QCoreApplication::translate("frmConc", "Not enough words in Write-Pads").toUtf8() +
               '\n';
        return out;
    }
    // The captions exactly as the window shows them, "  A longest word:" with its blanks.
    for (const StatisticBox& box : statisticsTable(c, h))
        out += QCoreApplication::translate("Statistics", qUtf8Printable(box.caption)).toUtf8() +
               ' ' + box.value.toUtf8() + '\n';
    return out;
}

// False when bytes were left over or the flush failed. The flush is needed because a buffered
// write can seem to succeed before the bytes have reached their target.
bool writeOut(const QByteArray& bytes) {
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) ==
               size_t(bytes.size()) &&
           std::fflush(stdout) == 0;
}

} // namespace

int runConcordance(const QStringList& args) {
    if (args.contains(QStringLiteral("--help"))) {
        std::fputs(qPrintable(QCoreApplication::translate("talverin-cli", usage)), stdout);
        return 0;
    }
    Options options;
    if (const QString problem = parseOptions(args, options); !problem.isEmpty())
        return usageError(problem);

    // Read as Open reads a document into the empty box: lines longer than a row
    // less one are folded (the question is answered Yes).
    document_file::ReadOptions read;
    // With the default of 55 columns, lines are folded at 54.
    read.foldWidth = options.columns - 1;
    read.confirmFold = [] { return true; };
    const document_file::ReadResult result = document_file::readDocument(options.file, read);
    // Only Failed ends the run; with any other status the text that was read is used.
    if (result.status == document_file::ReadResult::Status::Failed) {
        return reportFailure("concordance", result.error);
    }
    KeyTextBox box;
    // The width has to be in place before TxProcess runs, since the words depend on where the box
    // wraps its lines.
    box.setWrapWidth(options.columns);
    document_file::appendToKeyText(box, result.text);

    Concordance concordance;
    concordance.TxProcess(box);
    // Computed from the filled concordance, so it has to follow TxProcess.
    const Histogram histogram = computeHistogram(concordance);
    const QByteArray report =
        options.json ? jsonReport(concordance, histogram) : plainReport(concordance, histogram);
    // The report is complete before the first byte is written, so a failure here concerns the
    // output alone.
    if (!writeOut(report)) {
        std::fprintf(stderr, "talverin-cli concordance: %s\n",
                     qPrintable(QCoreApplication::translate("talverin-cli",
                                                            "cannot write to standard output")));
        return 1;
    }
    return 0;
}
