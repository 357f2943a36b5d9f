#include "document/document_file.h"

#include "app/file_identity.h"
#include "app/file_problems.h"
#include "app/native_name.h"
#include "app/save_file.h"
#include "document/byte_masks.h"
#include "document/key_text_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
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

// The text of a document as its file is read. The file's bytes are read straight
// onto the text's end and stay there as long as they are lines ending in CR LF no
// longer than the fold width, as a document this editor wrote is all through; from
// the first line that needs a change (another line end, a fold) to the end of the
// bytes read, the lines are rewritten. The start of a line whose end is still to
// be read is always the text's tail, so a line or a CR LF split between two reads
// reads as if the file were whole.
class DocumentText {
public:
    DocumentText(const ReadOptions& options, QByteArray& out) : folder_(options, out), out_(out) {}

    // Room for `n` bytes at the text's end, to read into.
    char* room(qsizetype n) {
        const qsizetype at = out_.size();
        out_.resize(at + n);
        return out_.data() + at;
    }

    enum class Took { Lines, Stopped, Binary };

    // Takes the first `n` bytes of the room given: Binary when they hold a NUL,
    // Stopped when the fold question was answered No (out holds what to keep).
    Took take(qsizetype n) {
        out_.truncate(scanned_ + n); // between reads the whole text has been looked at
        const qsizetype dirty = scanClean();
        if (dirty < 0)
            return Took::Binary;
        if (dirty == out_.size())
            return Took::Lines;
        return rewrite(dirty, false) ? Took::Lines : Took::Stopped;
    }

    // Ends the last line, should the file not end with a line break; false when the
    // fold question was answered No.
    bool finish() { return lineStart_ == out_.size() || rewrite(lineStart_, true); }

    qint64 folds() const { return folder_.folds(); }

private:
    // Follows the lines from where the last look ended to the text's end, 64 bytes
    // at a time. Gives the start of the first line that needs a change, the text's
    // size when none does, or -1 when the bytes hold a NUL.
    qsizetype scanClean() {
        const char* d = out_.constData();
        const qsizetype n = out_.size();
        const qsizetype width = folder_.width();
        for (qsizetype base = scanned_; base < n; base += byte_masks::kSpan) {
            const qsizetype count = std::min(byte_masks::kSpan, n - base);
            const byte_masks::Masks m = byte_masks::crLfNul(d + base, count);
            if (m.nul != 0)
                return -1;
            const uint64_t last = uint64_t(1) << (count - 1);
            // An LF without a CR before it, a CR without an LF after it (the span's
            // last CR is decided by the next byte).
            const uint64_t loneLf = m.lf & ~((m.cr << 1) | uint64_t(crLast_));
            const uint64_t loneCr = m.cr & ~(m.lf >> 1) & ~last;
            const bool crBeforeLacksLf = crLast_ && (m.lf & 1) == 0;
            crLast_ = (m.cr & last) != 0;
            const uint64_t odd = loneLf | loneCr;
            const uint64_t beforeOdd = odd == 0 ? ~uint64_t(0) : (odd & (~odd + 1)) - 1;
            bool dirty = crBeforeLacksLf || odd != 0;
            for (uint64_t lfs = crBeforeLacksLf ? 0 : m.lf & beforeOdd; lfs != 0; lfs &= lfs - 1) {
                const qsizetype lf = base + std::countr_zero(lfs);
                if (lf - 1 - lineStart_ > width) {
                    dirty = true;
                    break;
                }
                lineStart_ = lf + 1;
            }
            if (dirty)
                return std::memchr(d + base, 0, size_t(n - base)) == nullptr ? lineStart_ : -1;
        }
        scanned_ = n;
        return n;
    }

    // Rewrites the lines from `from` (a line's start) to the text's end, keeping the
    // start of a line whose end is still to come unless this is the file's `end`.
    // False when the fold question was answered No.
    bool rewrite(qsizetype from, bool end) {
        const qsizetype n = out_.size() - from;
        rest_.resize(n);
        std::memcpy(rest_.data(), out_.constData() + from, size_t(n));
        out_.truncate(from);
        const QByteArrayView bytes(rest_);
        const char* data = bytes.data();
        byte_masks::LineEnds ends(data, n, byte_masks::LineEnds::Of::CrAndLf);
        // Lines from run to pos end in CR LF and need no fold: copied in one piece.
        qsizetype pos = 0;
        qsizetype run = 0;
        while (pos < n) {
            qsizetype lineEnd = ends.next();
            if (lineEnd < pos) // the LF of the CR LF before
                lineEnd = ends.next();
            if (lineEnd == n)
                break;
            qsizetype next = lineEnd + 1;
            bool crlf = false;
            if (data[lineEnd] == '\r') {
                if (next < n && data[next] == '\n') {
                    ++next;
                    crlf = true;
                } else if (next == n && !end) {
                    break; // its LF may be the next read's first byte
                }
            }
            if (crlf && lineEnd - pos <= folder_.width()) {
                pos = next;
                continue;
            }
            folder_.appendAsIs(bytes.sliced(run, pos - run));
            if (!folder_.append(bytes.sliced(pos, lineEnd - pos)))
                return false;
            pos = run = next;
        }
        folder_.appendAsIs(bytes.sliced(run, pos - run));
        const QByteArrayView tail = bytes.sliced(pos);
        if (end)
            return tail.isEmpty() || folder_.append(tail);
        out_.append(tail);
        lineStart_ = out_.size() - tail.size();
        scanned_ = out_.size();
        crLast_ = tail.endsWith('\r');
        return true;
    }

    LineFolder folder_;
    QByteArray& out_;
    QByteArray rest_;         // the bytes being rewritten
    qsizetype scanned_ = 0;   // the text up to here has been looked at
    qsizetype lineStart_ = 0; // the start of the line whose end is still to come
    bool crLast_ = false;     // the byte before scanned_ is a CR
};

// Asks for the buffer's whole 2 MB pages to be huge pages, where the system has
// them: the first touch of a large document's bytes then costs one fault per 2 MB
// rather than one per 4 KB.
void adviseHugePages(QByteArray& buffer) {
#ifdef MADV_HUGEPAGE
    constexpr auto kHuge = uintptr_t(2) << 20;
    char* const data = buffer.data();
    const auto at = reinterpret_cast<uintptr_t>(data);
    const uintptr_t begin = (at + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t end = (at + uintptr_t(buffer.capacity())) & ~(kHuge - 1);
    if (begin < end)
        ::madvise(data + (begin - at), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(buffer);
#endif
}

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
    // Room for a read block beyond the file's bytes, so that the read that finds
    // the end needs no larger buffer.
    out.reserve(size + size / 16 + kChunkBytes + 16);
    adviseHugePages(out);
    DocumentText text(options, out);
    auto report = [&] {
        if (options.progress) {
            const qint64 value = options.presentLength + out.size() - 2 * text.folds();
            options.progress(std::min(value, maximum), maximum);
        }
    };

    ReadResult result;
    result.status = ReadResult::Status::Complete;
    qint64 total = 0;
    report();
    for (;;) {
        const qint64 n = file.read(text.room(kChunkBytes), kChunkBytes);
        if (n < 0)
            return failure(namedFileProblem(path, file.errorString()));
        total += n;
        if (total > kMaxDocumentBytes)
            return failure(
                QCoreApplication::translate("DocumentFile", "%1 is too large for the editor")
                    .arg(QDir::toNativeSeparators(path)));
        const DocumentText::Took took = text.take(n);
        if (took == DocumentText::Took::Binary)
            return failure(QCoreApplication::translate(
                               "DocumentFile", "%1 holds binary data (NUL bytes), not key text")
                               .arg(QDir::toNativeSeparators(path)));
        if (took == DocumentText::Took::Stopped) {
            result.status = ReadResult::Status::Stopped;
            break;
        }
        if (n == 0)
            break;
        report();
    }
    // A file cut short, grown or rewritten while it was read would be shown as a
    // mixture.
    if (result.status == ReadResult::Status::Complete &&
        (total != size || !stillTheFileOpened(file.handle(), nativeName(path), opened)))
        return failure(
            QCoreApplication::translate("DocumentFile", "%1: the file changed while it was read")
                .arg(QDir::toNativeSeparators(path)));
    if (result.status == ReadResult::Status::Complete && !text.finish())
        result.status = ReadResult::Status::Stopped;
    report();
    result.folds = text.folds();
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
