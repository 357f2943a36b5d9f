#include "translate/input_text.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Windows-1250, values 128..255.
constexpr std::array<char16_t, 128> cp1250High = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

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
        *d++ = b < 0x80 ? char16_t(b) : cp1250High[b - 0x80];
    }
    return out;
}

QString decodeInputText(QByteArrayView bytes) {
    if (std::optional<QString> utf8 = decodeUtf8Strict(bytes))
        return std::move(*utf8);
    return decodeWindows1250(bytes);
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

std::optional<InputText> readInputFile(const QString& path, QString* error) {
    // A pipe or a device would be read until it ends, which may be never.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        if (error)
            *error = QStringLiteral("Not a regular file");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return InputText(decodeInputText(bytes));
}
