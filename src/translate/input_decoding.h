#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// How input text files are decoded. A byte-order mark decides first (UTF-8, UTF-16
// little or big endian). Without one, a text with zero bytes is UTF-16 when they
// stand in its pattern (Hungarian in UTF-16 has a zero in nearly every other byte)
// and is not read at all otherwise; a text without zero bytes is UTF-8 unless its
// invalid sequences are more than a small share of its non-ASCII ones, and
// Windows-1250 (the Central European code page older Hungarian files were written
// in) otherwise. Bytes that cannot be read become U+FFFD and are counted.

enum class InputEncoding { Utf8, Utf16LE, Utf16BE, Windows1250 };

// "UTF-8", "UTF-16LE", "UTF-16BE", "Windows-1250".
QString inputEncodingName(InputEncoding encoding);

struct ByteOrderMark {
    InputEncoding encoding;
    int length; // bytes of the mark
};

// The mark the bytes start with, if any.
std::optional<ByteOrderMark> byteOrderMark(QByteArrayView start);

// What a UTF-8 reading found: well-formed sequences of two to four bytes, and
// ill-formed pieces (each one replaced by one U+FFFD); and the zero bytes at even
// and at odd offsets among all the bytes read.
struct InputSurvey {
    qint64 multibyte = 0;
    qint64 invalid = 0;
    qint64 zerosAtEven = 0;
    qint64 zerosAtOdd = 0;
    qint64 bytes = 0;
};

// True when text surveyed so is UTF-8 with a few faults rather than another code
// page: in a Windows-1250 file nearly every accented letter is ill-formed UTF-8,
// while in a UTF-8 file a stray byte is rare among many well-formed letters.
bool looksLikeUtf8(const InputSurvey& survey);

// The UTF-16 byte order the zero bytes show: in little-endian text of Latin
// letters nearly every odd byte is zero and hardly an even one, in big-endian the
// other way round. Nothing when the text has no zero bytes or no clear pattern.
std::optional<InputEncoding> utf16FromZeros(const InputSurvey& survey);

// Decodes a stream given in pieces; a sequence cut between two pieces is joined.
class InputDecoder {
public:
    explicit InputDecoder(InputEncoding encoding) : encoding_(encoding) {}

    // Appends the characters of the next bytes to out.
    void decode(QByteArrayView bytes, QString& out) { run(bytes, out, false); }
    // The input ended: a sequence left unfinished cannot be read.
    void finish(QString& out) { run({}, out, true); }
    // The same for a UTF-8 decoder when only the survey (and the count of unreadable
    // bytes) is wanted, not the characters: final is finish's.
    void surveyBytes(QByteArrayView bytes, bool final = false);
    // The input was cut on purpose (only its start is read): an unfinished sequence
    // at the cut is dropped without counting.
    void drop() { pending_.clear(); }

    qint64 unreadableBytes() const { return unreadable_; }
    const InputSurvey& survey() const { return survey_; }

private:
    void run(QByteArrayView bytes, QString& out, bool final);
    template <typename Writer>
    void readUtf8(QByteArrayView bytes, Writer& out, bool final, qsizetype& used);
    qsizetype decodeUtf16(QByteArrayView bytes, char16_t* out, bool final, qsizetype& used);
    qsizetype decodeWindows1250(QByteArrayView bytes, char16_t* out);
    void countZeros(QByteArrayView bytes);
    // The bytes to decode now: the sequence the last piece cut, if any, then these
    // (joined in `joined`); the cut sequence is taken.
    QByteArrayView afterPending(QByteArrayView bytes, QByteArray& joined);

    InputEncoding encoding_;
    QByteArray pending_; // the start of a sequence the last piece cut
    qint64 unreadable_ = 0;
    InputSurvey survey_;
};

// The encoding of a text without a byte-order mark, from a survey of it; nothing
// when it holds zero bytes in no pattern of UTF-16 (binary data, not text).
std::optional<InputEncoding> encodingFromSurvey(const InputSurvey& survey);

// The message for a file encodingFromSurvey does not read.
QString binaryInputText();

struct DecodedInput {
    QString text;
    InputEncoding encoding = InputEncoding::Utf8;
    qint64 unreadableBytes = 0;
    bool binary = false; // not text (see encodingFromSurvey): text is empty
};

// Decodes a whole text, or the start of one when `whole` is false (a sequence cut at
// the end is then dropped, not counted).
DecodedInput decodeInput(QByteArrayView bytes, bool whole = true);

// The message for bytes that could not be read ("3 bytes could not be read and
// were replaced"); empty for none.
QString unreadableBytesText(qint64 bytes);
