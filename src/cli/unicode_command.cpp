// talverin-cli unicode / from-unicode: key text to Unicode's Old Hungarian
// letters and back.
#include "app/file_identity.h"
#include "app/file_problems.h"
#include "app/native_name.h"
#include "app/save_file.h"
#include "cli/commands.h"
#include "cli/failures.h"
#include "cli/option_values.h"
#include "cli/output_sink.h"
#include "document/document_file.h"
#include "document/old_hungarian.h"
#include "document/unicode_writer.h"
#include "translate/input_decoding.h"
#include "translate/input_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Shared by both commands, which pass their own name for the prefix. The 2 it returns becomes the
// exit status for wrong arguments.
int usageError(const char* command, const QString& message) {
    std::fprintf(stderr, "talverin-cli %s: %s\n", command, nativeName(message).constData());
    return 2;
}

QString emptyOutputText() {
    return QCoreApplication::translate("talverin-cli",
                                       "-o needs a file name (or - for standard output)");
}

// Standard output when `path` is empty (no -o) or "-", else the one save routine.
QString writeOutput(const QString& path, const QByteArray& bytes) {
    // Both spellings of standard output are handled here, so runFromUnicode can pass on what -o
    // gave, or an empty path, unchanged.
    if (!path.isEmpty() && path != u"-")
        return saveFile(path, bytes);
    // fwrite may only fill the stream's buffer; without the flush, a full disk or closed pipe
    // could go unnoticed and the command would report success. Empty output passes, as 0 bytes
    // written equal 0 asked for.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0)
        return QCoreApplication::translate("talverin-cli", "cannot write to standard output");
    return {};
}

// The match is exact, so "RLM" gives nothing and the caller reports a usage error.
std::optional<RtlMarks> marksFromOption(const QString& value) {
    if (value == u"none")
        return RtlMarks::None;
    if (value == u"rlm")
        return RtlMarks::Rlm;
    if (value == u"embed")
        return RtlMarks::Embed;
    return std::nullopt;
}

// A Unicode text file, whole: UTF-8, or UTF-16 with its byte-order mark; nothing
// and the description (naming the file) when it cannot be read or is not such
// text.
std::optional<QString> readUnicodeFile(const QString& path, QString& error) {
    // Sets the text and returns the empty result in one step, so that each failing path below can
    // be a single return. Both lambdas give the same type, which the conditional expression after
    // open needs.
    const auto fail = [&](const QString& description) {
        error = description;
        return std::nullopt;
    };
    const auto failBecause = [&](const QString& reason) {
        return fail(namedFileProblem(path, reason));
    };
    // Opened by the name's own bytes, without waiting for a pipe, which is then
    // refused with a device: either might never end.
    const int fd = ::open(nativeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // errno has to be read straight after open, before another call can change it. A missing file
    // gets its own text; other reasons use the system's.
    if (fd < 0)
        return errno == ENOENT ? fail(fileNotFoundText(path))
                               : failBecause(QString::fromLocal8Bit(std::strerror(errno)));
    QFile file;
    // Zeroed so that a mode of 0 can later tell that fstat itself failed.
    struct stat st {};
    // The descriptor is examined, not the name, so the checks hold for the very file that was
    // opened. The order matters: QFile is handed the descriptor only once it is known to be a
    // regular file, and from then on closes it itself.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // Kept before close, which may set errno anew.
        const int reason = errno;
        ::close(fd);
        // Three cases meet here. A folder or another non-regular file is named as such; with mode
        // 0 neither test matches, and the last return gives the reason kept from fstat; a regular
        // file gets there only when QFile could not open it, so QFile's own text is used.
        if (S_ISDIR(st.st_mode))
            return fail(folderNotFileText(path));
        if (st.st_mode != 0 && !S_ISREG(st.st_mode))
            return fail(notRegularFileText(path));
        return failBecause(st.st_mode != 0 ? file.errorString()
                                           : QString::fromLocal8Bit(std::strerror(reason)));
    }
    // Tested before readAll, so that an oversized file is refused without being loaded. The shift
    // turns bytes into units of 1048576 for the message.
    if (file.size() > document_file::kMaxDocumentBytes)
        return failBecause(
            QCoreApplication::translate("talverin-cli", "the file is larger than %1 MB")
                .arg(document_file::kMaxDocumentBytes >> 20));
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading broke off; only error() tells the two apart.
    if (file.error() != QFileDevice::NoError)
        return failBecause(file.errorString());
    // Cut short, grown or rewritten by another program meanwhile, it would be a
    // mixture.
    if (bytes.size() != st.st_size ||
        !stillTheFileOpened(file.handle(), nativeName(path), FileIdentity::of(st)))
        return failBecause(changedWhileReadText());
    // UTF-16 with its byte-order mark is read as translate reads it; the mark is
    // not part of the text.
    const std::optional<ByteOrderMark> mark = byteOrderMark(bytes);
    // False both without a mark and with a UTF-8 one, so either way the bytes are decoded as
    // UTF-8.
    const bool utf16 = mark && mark->encoding != InputEncoding::Utf8;
    QStringDecoder decoder(!utf16                                     ? QStringDecoder::Utf8
                           : mark->encoding == InputEncoding::Utf16LE ? QStringDecoder::Utf16LE
                                                                      : QStringDecoder::Utf16BE);
    // The decoder drops a leading byte-order mark by default, so the bytes go in uncut. Malformed
    // input does not stop it, which is why hasError() is asked afterwards.
    QString text = decoder(bytes);
    if (decoder.hasError())
        return failBecause(
            utf16 ? QCoreApplication::translate("talverin-cli", "the file is not UTF-16 text")
                  : QCoreApplication::translate("talverin-cli", "the file is not UTF-8 text"));
    return text;
}

} // namespace

int runUnicode(const QStringList& given) {
    const char* name = "unicode";
    // Only --marks can be split here: "--marks=rlm" becomes two arguments, while "--capitals=1"
    // stays whole and is refused as unknown.
    const QStringList args = splitOptionValues(given, {QStringLiteral("--marks")});
    QString file, output;
    UnicodeOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Met in the order of the arguments: a wrong one before it ends in a usage error, and "-o
        // --help" takes it as the file name.
        if (arg == u"--help") {
            std::fputs(
                qPrintable(QCoreApplication::translate(
                    "talverin-cli",
                    "Usage: talverin-cli unicode FILE.trd [--capitals] "
                    "[--marks none|rlm|embed] [--numerals] [-o OUT.txt]\n"
                    "Write a document's key text as Unicode Old Hungarian letters (UTF-8).\n"
                    "--numerals writes numbers as Old Hungarian numerals, added up (1848 is\n"
                    "one thousand, eight hundreds, four tens, five and three ones); zero, a\n"
                    "number with a leading zero or of more than six digits stays in digits.\n")),
                stdout);
            return 0;
        }
        if (arg == u"--capitals") {
            options.capitals = true;
        } else if (arg == u"--numerals") {
            options.numerals = true;
        } else if (arg == u"--marks" || arg == u"-o") {
            // Both options that need a value share this check; below it, a value that does not
            // belong to -o has to be one of the marks.
            if (i + 1 >= args.size())
                return usageError(
                    name, QCoreApplication::translate("talverin-cli", "%1 needs a value").arg(arg));
            const QString& value = args[++i];
            if (arg == u"-o") {
                if (value.isEmpty())
                    return usageError(name, emptyOutputText());
                output = value;
            } else if (const auto marks = marksFromOption(value)) {
                options.marks = *marks;
            } else {
                return usageError(name, QCoreApplication::translate(
                                            "talverin-cli", "--marks is none, rlm or embed"));
            }
        } else if (arg.startsWith(u'-') && arg != u"-") {
            return usageError(
                name, QCoreApplication::translate("talverin-cli", "unknown option '%1'").arg(arg));
        } else if (!file.isEmpty()) {
            return usageError(
                name, QCoreApplication::translate("talverin-cli", "more than one FILE given"));
        } else {
            file = arg;
        }
    }
    if (file.isEmpty())
        return usageError(name, QCoreApplication::translate("talverin-cli", "expected a FILE.trd"));

    document_file::ReadOptions read;
    read.foldWidth = std::numeric_limits<qsizetype>::max();
    const document_file::ReadResult document = document_file::readDocument(file, read);
    if (document.status == document_file::ReadResult::Status::Failed)
        return reportFailure(name, document.error);
    // The UTF-8 is about four times the key text: it is written as it is made.
    const UnicodeWriter writer(options);
    // No -o and "-" both become the empty path, which the sink takes as standard output.
    OutputSink sink(output.isEmpty() || output == u"-" ? QByteArray() : nativeName(output));
    // A view and not a copy, so the document has to stay alive through the loop.
    const QByteArrayView text = document.text;
    QByteArray piece;
    // Each pass moves on, since a piece's end lies past its start. With 3000000 bytes in lines of
    // 100, the pieces end at 1048500, 2097000 and 3000000, each just after a line break except
    // where the text ends.
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype end = nextPieceEnd(text, at);
        piece.resize(0); // keeps its room for the next piece
        writer.append(text.sliced(at, end - at), piece);
        // The reason need not be fetched here: the sink keeps it, and finish() returns it without
        // putting the file in place.
        if (!sink.write(piece))
            break;
        at = end;
    }
    // Needed after an empty document too: the loop then never runs, and it is finish() that
    // creates the empty output file.
    if (const QString error = sink.finish(); !error.isEmpty())
        return reportOutputFailure(name, output.isEmpty() ? QStringLiteral("-") : output, error);
    return 0;
}

// The arguments are not passed through splitOptionValues, as -o is the only option with a value
// and has no "=" form.
int runFromUnicode(const QStringList& args) {
    const char* name = "from-unicode";
    QString file, output;
    bool lenient = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--help") {
            std::fputs(qPrintable(QCoreApplication::translate(
                           "talverin-cli",
                           "Usage: talverin-cli from-unicode FILE.txt [--lenient] [-o OUT.trd]\n"
                           "Turn text in Unicode Old Hungarian letters (UTF-8, or UTF-16 with its\n"
                           "byte-order mark) into key text. Old Hungarian numerals become the\n"
                           "number they add up to; U+2E42 and U+201F are read as '\"'.\n"
                           "A character without a key-text letter stops the work (exit status 1);\n"
                           "with --lenient it is skipped and counted.\n")),
                       stdout);
            return 0;
        }
        if (arg == u"--lenient") {
            lenient = true;
        } else if (arg == u"-o") {
            if (i + 1 >= args.size())
                return usageError(name,
                                  QCoreApplication::translate("talverin-cli", "-o needs a value"));
            output = args[++i];
            if (output.isEmpty())
                return usageError(name, emptyOutputText());
        } else if (arg.startsWith(u'-')) {
            return usageError(
                name, QCoreApplication::translate("talverin-cli", "unknown option '%1'").arg(arg));
        } else if (!file.isEmpty()) {
            return usageError(
                name, QCoreApplication::translate("talverin-cli", "more than one FILE given"));
        } else {
            file = arg;
        }
    }
    if (file.isEmpty())
        return usageError(name, QCoreApplication::translate("talverin-cli", "expected a FILE.txt"));

    QString error;
    const std::optional<QString> text = readUnicodeFile(file, error);
    if (!text)
        return reportFailure(name, error);
    // The whole text is converted before any output is opened, so a character that stops the work
    // leaves an existing output file as it was.
    const KeyTextReading reading = unicodeToKeyText(*text);
    if (!reading.unconverted.isEmpty()) {
        // Refers into the reading, which outlives both messages. The list is known not to be empty
        // at this point, as first() requires.
        const Unconvertible& first = reading.unconverted.first();
        if (!lenient)
            return reportFailure(name, QCoreApplication::translate(
                                           "talverin-cli", "%1:%2: %3 has no key-text character "
                                                           "(--lenient skips such characters)")
                                           .arg(file)
                                           .arg(first.line)
                                           .arg(describeCodePoint(first.codePoint)));
        // Goes to standard error, so that key text sent to standard output stays free of messages.
        // The run carries on and can still end with status 0.
        std::fprintf(
            stderr, "talverin-cli %s: %s\n", name,
            qPrintable(QCoreApplication::translate(
                           "talverin-cli", "skipped %1 characters without a key-text character, "
                                           "the first on line %2: %3")
                           .arg(reading.unconverted.size())
                           .arg(first.line)
                           .arg(describeCodePoint(first.codePoint))));
    }
    if (const QString written = writeOutput(output, reading.keyText); !written.isEmpty())
        return reportOutputFailure(name, output.isEmpty() ? QStringLiteral("-") : output, written);
    return 0;
}
