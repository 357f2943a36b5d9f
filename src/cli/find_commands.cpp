// talverin-cli find, count and replace: the find window's operations on a document
// loaded as the editor's Open loads it.
#include "app/native_name.h"
#include "app/save_file.h"
#include "cli/commands.h"
#include "cli/failures.h"
#include "cli/find_args.h"
#include "cli/output_sink.h"
#include "document/key_text_box.h"
#include "find/find_session.h"
#include "find/find_texts.h"
#include "find/key_text_search.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <sys/stat.h>

namespace {

const FindCommandSyntax findSyntax{
    "find",
    1,
    true,
    true,
    false,
    false,
    QT_TRANSLATE_NOOP(
        "talverin-cli",
        "Usage: talverin-cli find FILE.trd TEXT [--from POS] [--previous] [--columns N] [--json]\n"
        "Runs one Find Next (or Find Previous) for the key text TEXT from position POS\n"
        "(1-based, default 1) and prints \"Text Found at Line: n\" or \"Text Not Found\".\n"
        "Lines are the editor's display lines at N columns (default 55). Exit status 1\n"
        "when the text is not found.\n")};

const FindCommandSyntax countSyntax{
    "count",
    1,
    true,
    false,
    false,
    true,
    QT_TRANSLATE_NOOP(
        "talverin-cli",
        "Usage: talverin-cli count FILE.trd TEXT [--from POS] [--columns N] [--json]\n"
        "Counts the key text TEXT above POS (every start up to POS, overlapping ones\n"
        "too), below POS and in the whole document, as the find window's Up, Down and\n"
        "All counts do, and prints Up-count=U, Down-count=D and All-count=A (an empty\n"
        "TEXT counts 0).\n")};

const FindCommandSyntax replaceSyntax{
    "replace",
    2,
    false,
    false,
    true,
    true,
    QT_TRANSLATE_NOOP(
        "talverin-cli",
        "Usage: talverin-cli replace FILE.trd FIND WITH [--columns N] [--json] -o OUT.trd\n"
        "Replaces every FIND by WITH (key texts; either may be empty) as the find window's\n"
        "Replace All does, prints \"Replace-All N Times\" and writes the key text to\n"
        "OUT.trd as Save writes it (OUT may be FILE itself; with -o - the key text goes\n"
        "to standard output and the report to standard error). When nothing is replaced\n"
        "and OUT is FILE itself, the file is left as it is.\n")};

// qPrintable() converts to the system's 8-bit encoding, whereas writeJson() writes UTF-8. The
// converted bytes are temporary and live just until the end of this statement.
void writeLine(const QString& text, std::FILE* stream = stdout) {
    std::fputs(qPrintable(text + u'\n'), stream);
}

void writeJson(const QJsonObject& object, std::FILE* stream = stdout) {
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).constData(), stream);
    std::fputc('\n', stream);
}

// Parses the arguments and loads the document; the exit status when that ends the
// run (help shown, usage error, unreadable file).
std::optional<int> prepare(const FindCommandSyntax& syntax, const QStringList& args, FindArgs& out,
                           KeyTextBox& box) {
    if (args.contains(u"--help") || args.contains(u"-h")) {
        std::fputs(qPrintable(QCoreApplication::translate("talverin-cli", syntax.usage)), stdout);
        return 0;
    }
    QString error;
    std::optional<FindArgs> parsed = parseFindArgs(syntax, args, &error);
    if (!parsed) {
        std::fprintf(stderr, "talverin-cli %s: %s\n", syntax.name, nativeName(error).constData());
        return 2;
    }
    out = *parsed;
    if (!loadDocument(out.file, out.columns, box, &error)) {
        return reportFailure(syntax.name, error);
    }
    return std::nullopt;
}

// The two names lead to one file (the same name, a symbolic or a hard link).
bool sameFile(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    return stat(nativeName(a).constData(), &sa) == 0 && stat(nativeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Replace All as the find window does it, written as it is made: a match never
// spans a line break, so the text is replaced piece by piece between them and the
// result is never held whole beside the document. The output's failure, if any.
QString writeReplaced(const FindArgs& a, const QByteArray& text, qsizetype& count) {
    OutputSink sink(a.output == u"-" ? QByteArray() : nativeName(a.output));
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype end = nextPieceEnd(text, at);
        const auto done = key_text_search::replaceAll(QByteArrayView(text).sliced(at, end - at),
                                                      a.texts[0], a.texts[1]);
        count += done.count;
        if (!sink.write(done.text))
            break;
        at = end;
    }
    return sink.finish();
}

} // namespace

int runFind(const QStringList& args) {
    FindArgs a;
    KeyTextBox box;
    if (std::optional<int> status = prepare(findSyntax, args, a, box))
        return *status;
    FindSession session;
    // Has to be set before the search, which starts from this 1-based position.
    session.SearchStart = a.from;
    const SearchReport r =
        a.previous ? session.findPrevious(box, a.texts[0]) : session.findNext(box, a.texts[0]);
    if (a.json) {
        QJsonObject o{{"found", r.found}, {"status", r.status}};
        // The line and position are left out when nothing was found, so a reader of the JSON
        // should look at "found" first.
        if (r.found) {
            o["line"] = qint64(r.line);
            o["position"] = qint64(session.FoundAt);
        }
        writeJson(o);
    } else {
        writeLine(r.status);
    }
    return r.found ? 0 : 1;
}

int runCount(const QStringList& args) {
    FindArgs a;
    KeyTextBox box;
    if (std::optional<int> status = prepare(countSyntax, args, a, box))
        return *status;
    FindSession session;
    session.SearchStart = a.from;
    // The three counts share one session and one start position. The total comes from a call of
    // its own, not from adding up and down.
    const CountReport up = session.upCount(box, a.texts[0]);
    const CountReport down = session.downCount(box, a.texts[0]);
    const CountReport all = session.allCount(box, a.texts[0]);
    if (a.json) {
        writeJson(
            {{"up", qint64(up.count)}, {"down", qint64(down.count)}, {"all", qint64(all.count)}});
    } else {
        writeLine(up.status);
        writeLine(down.status);
        writeLine(all.status);
    }
    // Counts of zero are still a success, unlike a find without a match.
    return 0;
}

int runReplace(const QStringList& args) {
    FindArgs a;
    KeyTextBox box;
    if (std::optional<int> status = prepare(replaceSyntax, args, a, box))
        return *status;
    // With -o - the key text is the standard output, and the report goes beside it
    // to standard error so that the output is the document alone.
    const QByteArray text = box.text();
    // A file with nothing to replace is left as it is: written over itself it
    // would only have its long lines folded.
    const bool untouched = a.output != u"-" && sameFile(a.file, a.output) &&
                           key_text_search::countForward(text, 0, a.texts[0]) == 0;
    qsizetype count = 0;
    if (!untouched) {
        if (const QString error = writeReplaced(a, text, count); !error.isEmpty())
            return reportOutputFailure(replaceSyntax.name, a.output, error);
    }
    std::FILE* report = a.output == u"-" ? stderr : stdout;
    const QString status = find_texts::replacedAll(count);
    if (a.json)
        writeJson({{"replacements", qint64(count)}, {"status", status}}, report);
    else
        writeLine(status, report);
    return 0;
}
