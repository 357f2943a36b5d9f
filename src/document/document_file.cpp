#include "document/document_file.h"

#include "app/file_identity.h"
#include "app/file_problems.h"
#include "app/native_name.h"
#include "app/save_file.h"
#include "document/key_text_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace document_file {

namespace {

constexpr qint64 kChunkBytes = 256 * 1024;
constexpr QByteArrayView kLineBreak = "\r\n";

// Appends lines to the text being read, cutting the long ones.
class LineFolder {
public:
    LineFolder(const ReadOptions& options, QByteArray& out)
        : options_(options), width_(std::max<qsizetype>(1, options.foldWidth)), out_(out) {}

    // False when the user declined folding; the text so far stays in out.
    bool append(QByteArrayView line) {
        while (line.size() > width_) {
            out_.append(line.first(width_));
            out_.append(kLineBreak);
            line = line.sliced(width_);
            ++folds_;
            if (!warned_) {
                if (options_.confirmFold && !options_.confirmFold())
                    return false;
                warned_ = true;
            }
        }
        out_.append(line);
        out_.append(kLineBreak);
        return true;
    }

    // Whole lines that already end in CR LF and need no fold.
    void appendAsIs(QByteArrayView lines) { out_.append(lines); }

    qsizetype width() const { return width_; }
    qint64 folds() const { return folds_; }

private:
    const ReadOptions& options_;
    const qsizetype width_;
    QByteArray& out_;
    qint64 folds_ = 0;
    bool warned_ = false;
};

// The next place of one byte value at or after a position (n when there is none),
// remembered until the position passes it.
struct NextOf {
    const char* data;
    qsizetype n;
    char c;
    qsizetype at = -1;

    qsizetype from(qsizetype pos) {
        if (at < pos) {
            const void* hit = std::memchr(data + pos, c, size_t(n - pos));
            at = hit ? static_cast<const char*>(hit) - data : n;
        }
        return at;
    }
};

// Splits a byte stream given in chunks into lines ending at CR LF, LF or a lone CR;
// a CR LF split between two chunks is one break.
class LineSplitter {
public:
    explicit LineSplitter(LineFolder& folder) : folder_(folder) {}

    bool feed(QByteArrayView chunk) {
        const char* data = chunk.data();
        const qsizetype n = chunk.size();
        qsizetype pos = 0;
        if (crPending_ && n > 0 && data[0] == '\n')
            pos = 1;
        crPending_ = false;
        NextOf cr{data, n, '\r'};
        NextOf lf{data, n, '\n'};
        // Lines from run to pos end in CR LF and need no fold: they are copied in one
        // piece, which is what makes a large document quick to read.
        qsizetype run = pos;
        while (pos < n) {
            const qsizetype end = std::min(cr.from(pos), lf.from(pos));
            if (end == n)
                break;
            qsizetype next = end + 1;
            bool crlf = false;
            if (data[end] == '\r') {
                if (next < n && data[next] == '\n') {
                    ++next;
                    crlf = true;
                } else if (next == n) {
                    crPending_ = true;
                }
            }
            if (crlf && pending_.isEmpty() && end - pos <= folder_.width()) {
                pos = next;
                continue;
            }
            folder_.appendAsIs(chunk.sliced(run, pos - run));
            if (!endLine(chunk.sliced(pos, end - pos)))
                return false;
            pos = run = next;
        }
        folder_.appendAsIs(chunk.sliced(run, pos - run));
        if (pos < n)
            pending_.append(chunk.sliced(pos));
        return true;
    }

    // The last line, when the file does not end with a line break.
    bool finish() {
        if (pending_.isEmpty())
            return true;
        return endLine({});
    }

private:
    bool endLine(QByteArrayView tail) {
        if (pending_.isEmpty())
            return folder_.append(tail);
        pending_.append(tail);
        const bool go_on = folder_.append(pending_);
        pending_.clear();
        return go_on;
    }

    LineFolder& folder_;
    QByteArray pending_;
    bool crPending_ = false;
};

ReadResult failure(const QString& description) {
    ReadResult result;
    result.status = ReadResult::Status::Failed;
    result.error = description;
    return result;
}

// A reason not to read the file opened (its facts in st), or an empty string.
// Every description of a failed read names the file.
QString refusal(const QString& path, const struct stat& st) {
    const QString name = QDir::toNativeSeparators(path);
    if (S_ISDIR(st.st_mode))
        return folderNotFileText(path);
    if (!S_ISREG(st.st_mode))
        return notRegularFileText(path);
    if (st.st_size > kMaxDocumentBytes)
        return QCoreApplication::translate("DocumentFile",
                                           "%1 is too large for the editor (%2 bytes; at most %3)")
            .arg(name)
            .arg(qint64(st.st_size))
            .arg(kMaxDocumentBytes);
    return {};
}

// Opens the file by its system's bytes (a name from the command line need not be
// valid text), without waiting should it be a pipe; the file is then examined as
// what was opened, not as what the name meant a moment before.
QString openForReading(const QString& path, QFile& file, FileIdentity& opened) {
    const int fd = ::open(nativeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return fileNotFoundText(path);
        return namedFileProblem(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat st {};
    QString reason = ::fstat(fd, &st) == 0
                         ? refusal(path, st)
                         : namedFileProblem(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (reason.isEmpty() && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        reason = namedFileProblem(path, file.errorString());
    if (!file.isOpen())
        ::close(fd);
    opened = FileIdentity::of(st);
    return reason;
}

} // namespace

QString filter() {
    return QCoreApplication::translate("DocumentFile", "Translated files(*.trd)");
}

QString wrongKindPrompt() {
    return QCoreApplication::translate("DocumentFile",
                                       "This is not a translated file\r\nDo you want to continue?");
}

QString wrongKindTitle() {
    return QCoreApplication::translate("DocumentFile",
                                       "WARNING!  You are trying open a wrong kind of file");
}

QString foldPrompt() {
    return QCoreApplication::translate("DocumentFile", "Do you want to continue?");
}

QString foldTitle() {
    return QCoreApplication::translate("DocumentFile",
                                       "Input lines will be folded to fit text-box");
}

QString problemTitle() {
    return QCoreApplication::translate("DocumentFile", "File/Drive Problem");
}

QString newPrompt() {
    return QCoreApplication::translate("DocumentFile", "Save text on Write-Pads?");
}

QString newTitle() {
    return QCoreApplication::translate("DocumentFile", "Before Opening a New-File");
}

QString exitPrompt() {
    return QCoreApplication::translate("DocumentFile",
                                       "Do you want to make a backup of your work?");
}

QString exitTitle() {
    return QCoreApplication::translate("DocumentFile", "Before Exiting");
}

QString problemText(const QString& description) {
    return QCoreApplication::translate("DocumentFile", "Description of problem: ") + description;
}

bool isTranslatedFileName(const QString& path) {
    return path.right(3).toLower() == QStringLiteral("trd");
}

namespace {

ReadResult readWholeDocument(const QString& path, const ReadOptions& options) {
    // The size of what was opened: another program may still be writing it.
    QFile file;
    FileIdentity opened;
    if (const QString reason = openForReading(path, file, opened); !reason.isEmpty())
        return failure(reason);
    const qint64 size = opened.size;

    const qint64 maximum = size + 5;
    QByteArray out;
    out.reserve(size + size / 16 + 16);
    LineFolder folder(options, out);
    LineSplitter splitter(folder);
    auto report = [&] {
        if (options.progress) {
            const qint64 value = options.presentLength + out.size() - 2 * folder.folds();
            options.progress(std::min(value, maximum), maximum);
        }
    };

    ReadResult result;
    result.status = ReadResult::Status::Complete;
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    qint64 total = 0;
    report();
    for (;;) {
        const qint64 n = file.read(chunk.data(), chunk.size());
        if (n < 0)
            return failure(namedFileProblem(path, file.errorString()));
        if (n == 0)
            break;
        total += n;
        if (total > kMaxDocumentBytes)
            return failure(
                QCoreApplication::translate("DocumentFile", "%1 is too large for the editor")
                    .arg(QDir::toNativeSeparators(path)));
        const QByteArrayView view(chunk.constData(), n);
        if (std::memchr(view.data(), 0, size_t(n)) != nullptr)
            return failure(QCoreApplication::translate(
                               "DocumentFile", "%1 holds binary data (NUL bytes), not key text")
                               .arg(QDir::toNativeSeparators(path)));
        if (!splitter.feed(view)) {
            result.status = ReadResult::Status::Stopped;
            break;
        }
        report();
    }
    // A file cut short, grown or rewritten while it was read would be shown as a
    // mixture.
    if (result.status == ReadResult::Status::Complete &&
        (total != size || !stillTheFileOpened(file.handle(), nativeName(path), opened)))
        return failure(
            QCoreApplication::translate("DocumentFile", "%1: the file changed while it was read")
                .arg(QDir::toNativeSeparators(path)));
    if (result.status == ReadResult::Status::Complete && !splitter.finish())
        result.status = ReadResult::Status::Stopped;
    report();
    result.folds = folder.folds();
    result.text = std::move(out);
    return result;
}

} // namespace

ReadResult readDocument(const QString& path, const ReadOptions& options) {
    // Running out of memory fails the read; the document in the editor stays.
    try {
        return readWholeDocument(path, options);
    } catch (const std::bad_alloc&) {
        return failure(
            QCoreApplication::translate("DocumentFile", "%1: not enough memory to read the file")
                .arg(QDir::toNativeSeparators(path)));
    }
}

void appendToKeyText(KeyTextBox& box, const QByteArray& text) {
    if (box.length() == 0) {
        box.setSharedText(text); // the bytes read become the document's, uncopied
    } else {
        box.select(box.length(), 0);
        box.replaceSelection(text);
    }
    box.select(0, 0);
}

QString saveDocument(const QString& path, QByteArrayView text) {
    return saveFile(path, text);
}

} // namespace document_file
