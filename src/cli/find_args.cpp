/*
 * Turns the arguments of the find, count and replace commands into checked values, and loads the
 * document they work on. Parsing sorts options from positional arguments in one pass, guided by
 * the command's syntax, and only then checks the number of positionals, the key texts and the
 * output name. The first problem ends the parse with its reason in *error. Loading is separate and
 * takes the file and columns that parsing gave.
 */
#include "cli/find_args.h"

#include "cli/option_values.h"
#include "document/document_file.h"
#include "document/key_text_box.h"

#include <QCoreApplication>

namespace {

// The key text of an argument, or a reason why it is not key text.
std::optional<QByteArray> keyTextArgument(const QString& arg, QString* error) {
    QByteArray out;
    out.reserve(arg.size());
    for (const QChar ch : arg) {
        const char16_t u = ch.unicode();
        // Tested before the general range, which would also refuse these two, so that a line break
        // gets its own message. simplified() turns the break into a blank and keeps that message
        // on one line.
        if (u == u'\r' || u == u'\n') {
            *error = QCoreApplication::translate(
                         "talverin-cli", "'%1' holds a line break, which a search text cannot hold")
                         .arg(arg.simplified());
            return std::nullopt;
        }
        // The window's boxes take every printable ASCII character, x, y and the
        // capitals without a letter included (they find the same characters).
        if (u < 32 || u > 126) {
            *error =
                QCoreApplication::translate(
                    "talverin-cli", "'%1' holds '%2', which is not a printable ASCII character")
                    .arg(arg, QString(ch));
            return std::nullopt;
        }
        // Here u lies between 32 and 126, so the cast to char loses nothing.
        out.append(char(u));
    }
    return out;
}

// Leaves out untouched on failure. An empty text, trailing letters as in "5x" and a number too
// large for 64 bits all fail the conversion.
bool takeNumber(const QString& value, qsizetype minimum, qsizetype& out) {
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (!ok || n < minimum)
        return false;
    out = qsizetype(n);
    return true;
}

} // namespace

std::optional<FindArgs> parseFindArgs(const FindCommandSyntax& syntax, const QStringList& given,
                                      QString* error) {
    const QStringList args =
        splitOptionValues(given, {QStringLiteral("--columns"), QStringLiteral("--from")});
    FindArgs a;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // All that follows "--" is positional, which lets a key text begin with a dash.
        if (arg == u"--") {
            positional += args.mid(i + 1);
            break;
        }
        // A lone "-" counts as positional, and so does an empty argument.
        if (!arg.startsWith(u'-') || arg.size() == 1) {
            positional += arg;
            continue;
        }
        if (arg == u"--json") {
            a.json = true;
            continue;
        }
        if (arg == u"--previous" && syntax.takesPrevious) {
            a.previous = true;
            continue;
        }
        // An option that the command's syntax does not take is reported as unknown: replace, for
        // one, refuses --from.
        const bool valued = arg == u"--columns" || (arg == u"--from" && syntax.takesFrom) ||
                            (arg == u"-o" && syntax.needsOutput);
        if (!valued) {
            *error = QCoreApplication::translate("talverin-cli", "unknown option '%1'").arg(arg);
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            *error = QCoreApplication::translate("talverin-cli", "%1 needs a value").arg(arg);
            return std::nullopt;
        }
        // The value is taken even when it begins with a dash, which makes "-o -" work. An option
        // given twice keeps its last value.
        const QString& value = args[++i];
        qsizetype number = 0;
        if (arg == u"-o") {
            a.output = value;
        } else if (arg == u"--from") {
            if (!takeNumber(value, 1, number)) {
                *error = QCoreApplication::translate("talverin-cli",
                                                     "--from needs a position of at least 1");
                return std::nullopt;
            }
            a.from = number;
        } else {
            const std::optional<int> columns = columnsValue(value);
            if (!columns) {
                *error = columnsProblem();
                return std::nullopt;
            }
            a.columns = *columns;
        }
    }
    // One is added for FILE: replace has a textCount of 2 and so needs three positionals.
    if (positional.size() != 1 + syntax.textCount) {
        *error = syntax.textCount == 1
                     ? QCoreApplication::translate("talverin-cli",
                                                   "expected FILE and 1 key text (try --help)")
                     : QCoreApplication::translate("talverin-cli",
                                                   "expected FILE and %1 key texts (try --help)")
                           .arg(syntax.textCount);
        return std::nullopt;
    }
    // Taking FILE off the front leaves just the key texts for the loop.
    a.file = positional.takeFirst();
    for (const QString& text : positional) {
        std::optional<QByteArray> key = keyTextArgument(text, error);
        if (!key)
            return std::nullopt;
        a.texts.append(*key);
    }
    // Only the first text is tested, so the replacement text may be empty for any syntax.
    if (a.texts.first().isEmpty() && !syntax.takesEmptyFind) {
        *error = QCoreApplication::translate("talverin-cli", "the text to find is empty");
        return std::nullopt;
    }
    // An empty name after -o counts as no output at all.
    if (syntax.needsOutput && a.output.isEmpty()) {
        *error = QCoreApplication::translate("talverin-cli", "-o OUT is needed");
        return std::nullopt;
    }
    return a;
}

// The box is changed only after the file has been read, so a failed read leaves it as it was.
bool loadDocument(const QString& path, int columns, KeyTextBox& box, QString* error) {
    document_file::ReadOptions options;
    options.foldWidth = columns - 1;
    options.confirmFold = [] { return true; };
    const document_file::ReadResult read = document_file::readDocument(path, options);
    if (read.status == document_file::ReadResult::Status::Failed) {
        *error = read.error;
        return false;
    }
    box.setWrapWidth(columns);
    // The text is appended below, so whatever the box held must go first.
    box.setText({});
    document_file::appendToKeyText(box, read.text);
    return true;
}
