#include "translate/input_decoding.h"

#include "translate/windows1250.h"

#include <QCoreApplication>
#include <bit>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr char16_t Replacement = 0xFFFD;

// Widens the AsciiBlock bytes from s to d as they stand and gives how many of
// them, from the first, are ASCII: those are decoded, the rest is written over.
// d must have room for the whole block.
#ifdef __SSE2__
constexpr int AsciiBlock = 16;

int widenAscii(const unsigned char* s, char16_t* d) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), _mm_unpackhi_epi8(bytes, zero));
    const int high = _mm_movemask_epi8(bytes); // a bit for each byte from 0x80
    return high == 0 ? AsciiBlock : std::countr_zero(unsigned(high));
}
#else
constexpr int AsciiBlock = 8;

int widenAscii(const unsigned char* s, char16_t* d) {
    int ascii = 0;
    while (ascii < AsciiBlock && s[ascii] < 0x80) {
        d[ascii] = s[ascii];
        ++ascii;
    }
    return ascii;
}
#endif

// How many of the AsciiBlock bytes from s, from the first, are ASCII.
int asciiPrefix(const unsigned char* s) {
#ifdef __SSE2__
    const int high = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
    return high == 0 ? AsciiBlock : std::countr_zero(unsigned(high));
#else
    int ascii = 0;
    while (ascii < AsciiBlock && s[ascii] < 0x80)
        ++ascii;
    return ascii;
#endif
}

// Where a UTF-8 reading puts its characters: into a buffer, or nowhere when only
// the survey is wanted.
struct CharWriter {
    char16_t* d;
    void put(char16_t c) { *d++ = c; }
    int ascii(const unsigned char* s) {
        const int n = widenAscii(s, d);
        d += n;
        return n;
    }
};
struct NoWriter {
    static void put(char16_t) {}
    static int ascii(const unsigned char* s) { return asciiPrefix(s); }
};

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The bytes a UTF-8 sequence with this lead byte takes (0: the byte cannot lead),
// and the range its second byte must lie in (which rules out overlong forms,
// surrogates and values past U+10FFFF).
struct Lead {
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
};

// C0 and C1 could only start overlong forms and F5 to FF lie past U+10FFFF, so they get length 0,
// as do continuation bytes. ASCII also gets 0, so the caller must handle it first.
Lead leadOf(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF)
        return {2};
    if (b == 0xE0)
        return {3, 0xA0, 0xBF};
    if (b == 0xED)
        return {3, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF)
        return {3};
    if (b == 0xF0)
        return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3)
        return {4};
    if (b == 0xF4)
        return {4, 0x80, 0x8F};
    return {};
}

} // namespace

QString inputEncodingName(InputEncoding encoding) {
    switch (encoding) {
    case InputEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case InputEncoding::Utf16LE:
        return QStringLiteral("UTF-16LE");
    case InputEncoding::Utf16BE:
        return QStringLiteral("UTF-16BE");
    case InputEncoding::Windows1250:
        return QStringLiteral("Windows-1250");
    }
    return {};
}

std::optional<ByteOrderMark> byteOrderMark(QByteArrayView start) {
    if (start.startsWith("\xEF\xBB\xBF"))
        return ByteOrderMark{InputEncoding::Utf8, 3};
    if (start.startsWith("\xFF\xFE"))
        return ByteOrderMark{InputEncoding::Utf16LE, 2};
    if (start.startsWith("\xFE\xFF"))
        return ByteOrderMark{InputEncoding::Utf16BE, 2};
    return std::nullopt;
}

bool looksLikeUtf8(const InputSurvey& survey) {
    // At most one ill-formed piece for every ten well-formed letters.
    return survey.invalid == 0 || survey.invalid * 10 <= survey.multibyte;
}

std::optional<InputEncoding> utf16FromZeros(const InputSurvey& survey) {
    // A zero in at least a third of the byte pairs on one side, and at most one
    // for every twenty of those on the other (a letter such as U+0100 in
    // little-endian text, or a stray NUL).
    const qint64 pairs = survey.bytes / 2;
    const auto dominant = [pairs](qint64 many, qint64 few) {
        return many > 0 && many * 3 >= pairs && few * 20 <= many;
    };
    if (dominant(survey.zerosAtOdd, survey.zerosAtEven))
        return InputEncoding::Utf16LE;
    if (dominant(survey.zerosAtEven, survey.zerosAtOdd))
        return InputEncoding::Utf16BE;
    return std::nullopt;
}

std::optional<InputEncoding> encodingFromSurvey(const InputSurvey& survey) {
    if (survey.zerosAtEven + survey.zerosAtOdd > 0)
        return utf16FromZeros(survey);
    return looksLikeUtf8(survey) ? InputEncoding::Utf8 : InputEncoding::Windows1250;
}

QString binaryInputText() {
    return QCoreApplication::translate("InputDecoding",
                                       "the file holds binary data (NUL bytes), not text");
}

void InputDecoder::countZeros(QByteArrayView bytes) {
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    for (const char* p = begin; p < end; ++p) {
        p = static_cast<const char*>(std::memchr(p, 0, size_t(end - p)));
        if (!p)
            break;
        ((survey_.bytes + (p - begin)) % 2 == 0 ? survey_.zerosAtEven : survey_.zerosAtOdd)++;
    }
    survey_.bytes += bytes.size();
}

QByteArrayView InputDecoder::afterPending(QByteArrayView bytes, QByteArray& joined) {
    if (pending_.isEmpty())
        return bytes;
    joined = pending_ + bytes.toByteArray();
    pending_.clear();
    return joined;
}

void InputDecoder::surveyBytes(QByteArrayView bytes, bool final) {
    Q_ASSERT(encoding_ == InputEncoding::Utf8);
    countZeros(bytes);
    QByteArray joined;
    bytes = afterPending(bytes, joined);
    qsizetype used = bytes.size();
    NoWriter nowhere;
    readUtf8(bytes, nowhere, final, used);
    if (used < bytes.size())
        pending_ = bytes.sliced(used).toByteArray();
}

void InputDecoder::run(QByteArrayView bytes, QString& out, bool final) {
    if (encoding_ == InputEncoding::Utf8)
        countZeros(bytes);
    QByteArray joined;
    bytes = afterPending(bytes, joined);
    const qsizetype start = out.size();
    // Never more characters than bytes (for Windows-1250 exactly as many).
    out.resize(start + bytes.size());
    char16_t* d = reinterpret_cast<char16_t*>(out.data()) + start;
    qsizetype used = bytes.size();
    qsizetype written = 0;
    switch (encoding_) {
    case InputEncoding::Utf8: {
        CharWriter writer{d};
        readUtf8(bytes, writer, final, used);
        written = writer.d - d;
        break;
    }
    case InputEncoding::Utf16LE:
    case InputEncoding::Utf16BE:
        written = decodeUtf16(bytes, d, final, used);
        break;
    case InputEncoding::Windows1250:
        written = decodeWindows1250(bytes, d);
        break;
    }
    out.truncate(start + written);
    if (used < bytes.size())
        pending_ = bytes.sliced(used).toByteArray();
}

template <typename Writer>
void InputDecoder::readUtf8(QByteArrayView bytes, Writer& out, bool final, qsizetype& used) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        // Most of a Hungarian text is ASCII, taken a block at a time while it lasts.
        if (n - i >= AsciiBlock) {
            const int ascii = out.ascii(s + i);
            i += ascii;
            if (ascii == AsciiBlock)
                continue;
        }
        const unsigned char b0 = s[i];
        if (b0 < 0x80) {
            out.put(b0);
            ++i;
            continue;
        }
        const Lead lead = leadOf(b0);
        if (lead.length == 0) {
            out.put(Replacement);
            ++unreadable_;
            ++survey_.invalid;
            ++i;
            continue;
        }
        // The longest well-formed start of the sequence: an ill-formed one gives one
        // replacement for that start, and the byte that broke it is looked at anew.
        int good = 1;
        while (good < lead.length && i + good < n) {
            const unsigned char b = s[i + good];
            const bool fits = good == 1 ? b >= lead.low && b <= lead.high : isContinuation(b);
            if (!fits)
                break;
            ++good;
        }
        if (good < lead.length && i + good == n && !final) {
            used = i; // cut by the end of this piece: wait for the next
            return;
        }
        if (good < lead.length) {
            out.put(Replacement);
            unreadable_ += good;
            ++survey_.invalid;
            i += good;
            continue;
        }
        char32_t cp = b0 & (0x7F >> lead.length);
        for (int k = 1; k < lead.length; ++k)
            cp = (cp << 6) | (s[i + k] & 0x3F);
        if (cp >= 0x10000) {
            out.put(char16_t(0xD800 + ((cp - 0x10000) >> 10)));
            out.put(char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.put(char16_t(cp));
        }
        ++survey_.multibyte;
        i += lead.length;
    }
    used = n;
}

qsizetype InputDecoder::decodeUtf16(QByteArrayView bytes, char16_t* out, bool final,
                                    qsizetype& used) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    const bool little = encoding_ == InputEncoding::Utf16LE;
    const auto unitAt = [&](qsizetype at) {
        return little ? char16_t(s[at] | s[at + 1] << 8) : char16_t(s[at] << 8 | s[at + 1]);
    };
    char16_t* d = out;
    qsizetype i = 0;
    while (i + 2 <= n) {
        const char16_t unit = unitAt(i);
        if (QChar::isHighSurrogate(unit)) {
            if (i + 4 > n && !final)
                break; // its partner may come with the next piece
            if (i + 4 <= n && QChar::isLowSurrogate(unitAt(i + 2))) {
                *d++ = unit;
                *d++ = unitAt(i + 2);
                i += 4;
                continue;
            }
        }
        // Only the unpaired half is replaced; the unit after it is looked at anew, as it may be a
        // good character.
        if (QChar::isSurrogate(unit)) {
            *d++ = Replacement;
            unreadable_ += 2;
        } else {
            *d++ = unit;
        }
        i += 2;
    }
    if (final && i < n) {
        unreadable_ += n - i; // half a character at the end
        *d++ = Replacement;
        i = n;
    }
    // Short of the end this leaves an odd byte or a waiting high surrogate for run to keep.
    used = i;
    return d - out;
}

qsizetype InputDecoder::decodeWindows1250(QByteArrayView bytes, char16_t* out) {
    char16_t* d = out;
    for (char ch : bytes) {
        const char16_t c = windows1250Char(static_cast<unsigned char>(ch));
        unreadable_ += c == Replacement ? 1 : 0;
        *d++ = c;
    }
    return d - out;
}

DecodedInput decodeInput(QByteArrayView bytes, bool whole) {
    DecodedInput result;
    if (const std::optional<ByteOrderMark> mark = byteOrderMark(bytes)) {
        result.encoding = mark->encoding;
        bytes = bytes.sliced(mark->length);
    } else {
        InputDecoder survey(InputEncoding::Utf8);
        survey.decode(bytes, result.text);
        if (whole)
            survey.finish(result.text);
        const std::optional<InputEncoding> encoding = encodingFromSurvey(survey.survey());
        if (!encoding) {
            result.text.clear();
            result.binary = true;
            return result;
        }
        result.encoding = *encoding;
        if (result.encoding == InputEncoding::Utf8) {
            result.unreadableBytes = survey.unreadableBytes();
            return result;
        }
        result.text.clear();
    }
    InputDecoder decoder(result.encoding);
    decoder.decode(bytes, result.text);
    if (whole)
        decoder.finish(result.text);
    result.unreadableBytes = decoder.unreadableBytes();
    return result;
}

QString unreadableBytesText(qint64 bytes) {
    if (bytes <= 0)
        return {};
    return bytes == 1 ? QCoreApplication::translate("InputDecoding",
                                                    "1 byte could not be read and was replaced")
                      : QCoreApplication::translate("InputDecoding",
                                                    "%1 bytes could not be read and were replaced")
                            .arg(bytes);
}
