#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// How input text files are decoded. A byte-order mark decides first (UTF-8, UTF-16
// little or big endian); without one the text is UTF-8 unless its invalid
// sequences are more than a small share of its non-ASCII ones, and Windows-1250
// (the Central European code page older Hungarian files were written in)
// otherwise. Bytes that cannot be read become U+FFFD and are counted.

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
// ill-formed pieces (each one replaced by one U+FFFD).
struct Utf8Survey {
    qint64 multibyte = 0;
    qint64 invalid = 0;
};

// True when text surveyed so is UTF-8 with a few faults rather than another code
// page: in a Windows-1250 file nearly every accented letter is ill-formed UTF-8,
// while in a UTF-8 file a stray byte is rare among many well-formed letters.
bool looksLikeUtf8(const Utf8Survey& survey);

// Decodes a stream given in pieces; a sequence cut between two pieces is joined.
class InputDecoder {
public:
    explicit InputDecoder(InputEncoding encoding) : encoding_(encoding) {}

    // Appends the characters of the next bytes to out.
    void decode(QByteArrayView bytes, QString& out) { run(bytes, out, false); }
    // The input ended: a sequence left unfinished cannot be read.
    void finish(QString& out) { run({}, out, true); }
    // The input was cut on purpose (only its start is read): an unfinished sequence
    // at the cut is dropped without counting.
    void drop() { pending_.clear(); }

    qint64 unreadableBytes() const { return unreadable_; }
    const Utf8Survey& survey() const { return survey_; }

private:
    void run(QByteArrayView bytes, QString& out, bool final);
    qsizetype decodeUtf8(QByteArrayView bytes, char16_t* out, bool final, qsizetype& used);
    qsizetype decodeUtf16(QByteArrayView bytes, char16_t* out, bool final, qsizetype& used);
    qsizetype decodeWindows1250(QByteArrayView bytes, char16_t* out);

    InputEncoding encoding_;
    QByteArray pending_; // the start of a sequence the last piece cut
    qint64 unreadable_ = 0;
    Utf8Survey survey_;
};

// The encoding of a text without a byte-order mark, from a UTF-8 survey of it.
inline InputEncoding encodingFromSurvey(const Utf8Survey& survey) {
    return looksLikeUtf8(survey) ? InputEncoding::Utf8 : InputEncoding::Windows1250;
}

struct DecodedInput {
    QString text;
    InputEncoding encoding = InputEncoding::Utf8;
    qint64 unreadableBytes = 0;
};

// Decodes a whole text, or the start of one when `whole` is false (a sequence cut at
// the end is then dropped, not counted).
DecodedInput decodeInput(QByteArrayView bytes, bool whole = true);

// The message for bytes that could not be read ("3 bytes could not be read and
// were replaced"); empty for none.
QString unreadableBytesText(qint64 bytes);
