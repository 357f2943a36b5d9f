#include "translate/input_reader.h"

#include "app/file_identity.h"
#include "app/file_problems.h"
#include "app/native_name.h"

#include <QCoreApplication>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// An input file open for reading, closed when it goes out of scope.
class InputFile {
public:
    explicit InputFile(const QByteArray& path) : path_(path) {
        fd_ = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0) {
            error_ = errno == ENOENT ? fileNotFoundText(argumentText(path)) : systemProblem(errno);
            return;
        }
        struct stat st {};
        if (::fstat(fd_, &st) != 0) {
            error_ = systemProblem(errno);
        } else if (S_ISDIR(st.st_mode)) {
            error_ = folderNotFileText(argumentText(path));
        } else if (!S_ISREG(st.st_mode)) {
            error_ = notRegularFileText(argumentText(path));
        } else {
            size_ = st.st_size;
            opened_ = FileIdentity::of(st);
            // Reads of a regular file do not wait; blocking is set again all the same.
            ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        }
    }
    ~InputFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The description of why the file cannot be read (naming it), or an empty
    // string.
    const QString& error() const { return error_; }
    // A reason, with the file it concerns.
    QString problem(const QString& reason) const {
        return namedFileProblem(argumentText(path_), reason);
    }
    qint64 size() const { return size_; }

    // Reads up to the buffer's size; 0 at the end, -1 on failure (see error()).
    qsizetype read(QByteArray& buffer, qsizetype max = InputBufferBytes) {
        buffer.resize(max);
        for (;;) {
            const ssize_t n = ::read(fd_, buffer.data(), size_t(max));
            if (n >= 0) {
                buffer.resize(n);
                return n;
            }
            if (errno != EINTR) {
                error_ = systemProblem(errno);
                return -1;
            }
        }
    }

    // Read to its end, the file must still be the one opened, as large as it was:
    // one cut short, grown or rewritten meanwhile would be read as a mixture.
    bool unchanged(qint64 bytesRead) const {
        return bytesRead == size_ && stillTheFileOpened(fd_, path_, opened_);
    }

    bool rewind() {
        if (::lseek(fd_, 0, SEEK_SET) == 0)
            return true;
        error_ = systemProblem(errno);
        return false;
    }

private:
    QString systemProblem(int error) const { return problem(systemError(error)); }

    QByteArray path_;
    int fd_ = -1;
    qint64 size_ = 0;
    FileIdentity opened_;
    QString error_;
};

// The position of the first CR or LF from `from` on, or n for none.
qsizetype lineEndFrom(const char16_t* s, qsizetype from, qsizetype n) {
    qsizetype i = from;
#ifdef __SSE2__
    // Eight characters at a time: lines are dozens of characters long.
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    for (; n - i >= 8; i += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i ends = _mm_or_si128(_mm_cmpeq_epi16(chars, cr), _mm_cmpeq_epi16(chars, lf));
        if (const int mask = _mm_movemask_epi8(ends); mask != 0)
            return i + std::countr_zero(unsigned(mask)) / 2;
    }
#endif
    for (; i < n; ++i) {
        if (s[i] == u'\n' || s[i] == u'\r')
            return i;
    }
    return n;
}

// Cuts decoded text given in pieces into lines; a CR LF split between two pieces
// is one line end.
class LineCutter {
public:
    explicit LineCutter(const std::function<bool(QStringView, bool)>& take) : take_(take) {}

    // False once take has asked to stop.
    bool feed(QStringView text) {
        const char16_t* s = text.utf16();
        const qsizetype n = text.size();
        qsizetype i = 0;
        if (crPending_ && n > 0 && s[0] == u'\n')
            i = 1;
        crPending_ = false;
        qsizetype start = i;
        for (; (i = lineEndFrom(s, i, n)) < n; ++i) {
            const char16_t c = s[i];
            if (!endLine(text.sliced(start, i - start)))
                return false;
            if (c == u'\r') {
                if (i + 1 < n && s[i + 1] == u'\n')
                    ++i;
                else if (i + 1 == n)
                    crPending_ = true;
            }
            start = i + 1;
        }
        line_.append(text.sliced(start));
        return handOnLongLine();
    }

    // The last line, when the text does not end with a line end.
    bool finish() {
        if (line_.isEmpty() && !pieceGiven_)
            return true;
        return endLine({});
    }

private:
    bool endLine(QStringView tail) {
        pieceGiven_ = false;
        if (line_.isEmpty())
            return take_(tail, true);
        line_.append(tail);
        const bool goOn = take_(line_, true);
        line_.clear();
        return goOn;
    }

    // A line that grows past a piece is handed on piece by piece, never between the
    // two halves of a surrogate pair.
    bool handOnLongLine() {
        while (line_.size() > InputPieceCharacters) {
            qsizetype cut = InputPieceCharacters;
            if (line_.at(cut - 1).isHighSurrogate())
                --cut;
            pieceGiven_ = true;
            if (!take_(QStringView(line_).first(cut), false))
                return false;
            line_.remove(0, cut);
        }
        return true;
    }

    const std::function<bool(QStringView, bool)>& take_;
    QString line_;
    bool crPending_ = false;
    bool pieceGiven_ = false; // part of the present line was handed on
};

} // namespace

QString changedWhileReadText() {
    return QCoreApplication::translate("InputReader", "the file changed while it was read");
}

QString readInputLines(const QByteArray& path,
                       const std::function<bool(QStringView piece, bool lineEnds)>& take,
                       InputReadReport& report) {
    InputFile file(path);
    if (!file.error().isEmpty())
        return file.error();
    QByteArray buffer;
    qsizetype n = file.read(buffer);
    if (n < 0)
        return file.error();

    // The encoding: a byte-order mark, else what a first reading of the whole finds.
    qsizetype skip = 0;
    if (const std::optional<ByteOrderMark> mark = byteOrderMark(buffer)) {
        report.encoding = mark->encoding;
        skip = mark->length;
    } else {
        InputDecoder survey(InputEncoding::Utf8);
        qint64 total = 0;
        while (n > 0) {
            total += n;
            survey.surveyBytes(buffer);
            n = file.read(buffer);
        }
        if (n < 0)
            return file.error();
        survey.surveyBytes({}, true);
        if (!file.unchanged(total))
            return file.problem(changedWhileReadText());
        const std::optional<InputEncoding> encoding = encodingFromSurvey(survey.survey());
        if (!encoding)
            return file.problem(binaryInputText());
        report.encoding = *encoding;
        if (!file.rewind() || (n = file.read(buffer)) < 0)
            return file.error();
    }

    InputDecoder decoder(report.encoding);
    LineCutter cutter(take);
    QString text;
    qint64 total = 0;
    while (n > 0) {
        total += n;
        text.clear();
        decoder.decode(QByteArrayView(buffer).sliced(skip), text);
        skip = 0;
        if (!cutter.feed(text)) {
            report.unreadableBytes = decoder.unreadableBytes();
            return {}; // stopped: what follows is not wanted
        }
        n = file.read(buffer);
    }
    if (n < 0)
        return file.error();
    text.clear();
    decoder.finish(text);
    report.unreadableBytes = decoder.unreadableBytes();
    if (!file.unchanged(total))
        return file.problem(changedWhileReadText());
    if (cutter.feed(text))
        cutter.finish();
    return {};
}

QString readInputStart(const QByteArray& path, qint64 maxBytes, QByteArray& bytes, bool& whole) {
    InputFile file(path);
    if (!file.error().isEmpty())
        return file.error();
    const qint64 wanted = maxBytes < 0 ? file.size() : std::min(maxBytes, file.size());
    bytes.clear();
    bytes.reserve(qsizetype(wanted));
    QByteArray buffer;
    for (;;) {
        const qint64 room = maxBytes < 0
                                ? qint64(InputBufferBytes)
                                : std::min<qint64>(InputBufferBytes, maxBytes - bytes.size());
        if (room <= 0)
            break;
        const qsizetype n = file.read(buffer, qsizetype(room));
        if (n < 0)
            return file.error();
        if (n == 0)
            break;
        bytes.append(buffer);
    }
    whole = bytes.size() >= file.size();
    // Read to its end, the file must be as large as it was when it was opened.
    if (bytes.size() != wanted)
        return file.problem(changedWhileReadText());
    if (whole) {
        const qsizetype more = file.read(buffer, 1);
        if (more != 0)
            return more < 0 ? file.error() : file.problem(changedWhileReadText());
    }
    if (!file.unchanged(file.size()))
        return file.problem(changedWhileReadText());
    return {};
}
