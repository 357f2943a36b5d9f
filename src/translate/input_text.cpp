#include "translate/input_text.h"

#include "translate/input_reader.h"
#include "translate/windows1250.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

} // namespace

std::optional<QString> decodeUtf8Strict(QByteArrayView bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype n = bytes.size();
    if (n >= 3 && s[0] == 0xEF && s[1] == 0xBB && s[2] == 0xBF) {
        s += 3;
        n -= 3;
    }
    QString out(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b0 = s[i];
        if (b0 < 0x80) {
            // Runs of ASCII sixteen bytes at a time: most of a Hungarian text. The
            // output never runs ahead of the input, so a whole block of sixteen
            // characters may be written wherever sixteen bytes are left.
#if defined(__SSE2__)
            while (i + 16 <= n) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
                const __m128i zero = _mm_setzero_si128();
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_unpacklo_epi8(bytes, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), _mm_unpackhi_epi8(bytes, zero));
                const int high = _mm_movemask_epi8(bytes);
                const int ascii = high ? __builtin_ctz(unsigned(high)) : 16;
                d += ascii;
                i += ascii;
                if (ascii < 16)
                    break;
            }
#endif
            while (i < n && s[i] < 0x80)
                *d++ = s[i++];
            continue;
        }
        if (b0 >= 0xC2 && b0 <= 0xDF) { // the accented letters
            if (i + 1 >= n || !isContinuation(s[i + 1]))
                return std::nullopt;
            *d++ = char16_t((b0 & 0x1F) << 6 | (s[i + 1] & 0x3F));
            i += 2;
            continue;
        }
        char32_t cp;
        int extra;
        char32_t least;
        if (b0 >= 0xE0 && b0 <= 0xEF) {
            cp = b0 & 0x0F;
            extra = 2;
            least = 0x800;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            cp = b0 & 0x07;
            extra = 3;
            least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (n - i <= extra)
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            if (!isContinuation(s[i + k]))
                return std::nullopt;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        if (cp >= 0x10000) {
            *d++ = char16_t(0xD800 + ((cp - 0x10000) >> 10));
            *d++ = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            *d++ = char16_t(cp);
        }
        i += extra + 1;
    }
    out.truncate(d - reinterpret_cast<char16_t*>(out.data()));
    return out;
}

QString decodeWindows1250(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *d++ = windows1250Char(b);
    }
    return out;
}

QString decodeInputText(QByteArrayView bytes) {
    return decodeInput(bytes).text;
}

std::vector<QStringView> splitLines(QStringView text) {
    std::vector<QStringView> lines;
    lines.reserve(size_t(text.size() / 40 + 1));
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        // Past the characters above CR, the only ones that can end a line: eight
        // at a time where the processor has the vector instructions (a character
        // is at most CR when subtracting CR from it, stopping at zero, gives zero),
        // else four at a time (a lane below 0x0E borrows into its top bit).
#if defined(__SSE2__)
        const __m128i cr = _mm_set1_epi16(0x0D);
        const __m128i zero = _mm_setzero_si128();
        while (i + 8 <= n) {
            const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(chars, cr), zero)))
                break;
            i += 8;
        }
#endif
        while (i + 4 <= n) {
            quint64 four;
            std::memcpy(&four, s + i, 8);
            if ((four - 0x000E000E000E000EULL) & ~four & 0x8000800080008000ULL)
                break;
            i += 4;
        }
        if (i >= n)
            break;
        const char16_t c = s[i];
        if (c != u'\n' && c != u'\r') {
            ++i;
            continue;
        }
        lines.emplace_back(s + start, i - start);
        if (c == u'\r' && i + 1 < n && s[i + 1] == u'\n')
            ++i;
        start = ++i;
    }
    if (start < n)
        lines.emplace_back(s + start, n - start);
    return lines;
}

InputText::InputText(QString text) : text_(std::move(text)), lines_(splitLines(text_)) {}

InputText::InputText(DecodedInput decoded)
    : text_(std::move(decoded.text)), encoding_(decoded.encoding),
      unreadableBytes_(decoded.unreadableBytes), lines_(splitLines(text_)) {}

std::optional<InputText> readInputFile(const QString& path, QString* error, qint64 maxBytes) {
    const auto fail = [error](const QString& problem) {
        if (error)
            *error = problem;
        return std::nullopt;
    };
    // A whole file is taken in here: running out of memory is a failure to report,
    // never the end of the program.
    try {
        QByteArray bytes;
        bool whole = false;
        if (const QString problem = readInputStart(QFile::encodeName(path), maxBytes, bytes, whole);
            !problem.isEmpty())
            return fail(problem);
        DecodedInput decoded = decodeInput(bytes, whole);
        if (decoded.binary)
            return fail(binaryInputText());
        return InputText(std::move(decoded));
    } catch (const std::bad_alloc&) {
        return fail(QCoreApplication::translate("InputText", "Not enough memory to read the file"));
    }
}
