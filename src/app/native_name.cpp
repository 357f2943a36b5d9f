#include "app/native_name.h"

#include <QFile>

namespace {

constexpr char16_t kStrayBase = 0xDC00; // + the byte, 0x80 to 0xFF

// The length of the valid UTF-8 sequence at the start of bytes, or 0. Overlong
// forms, surrogates and values above U+10FFFF are not valid.
qsizetype validSequence(const uchar* p, qsizetype left) {
    const uchar b = p[0];
    if (b < 0x80)
        return 1;
    qsizetype length = 0;
    char32_t value = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        value = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        value = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        value = b & 0x07;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        value = value << 6 | (p[i] & 0x3F);
    }
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

bool isStray(QChar c) {
    return c.unicode() >= kStrayBase + 0x80 && c.unicode() <= kStrayBase + 0xFF;
}

} // namespace

QString argumentText(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    QString text;
    text.reserve(size);
    qsizetype validFrom = 0;
    qsizetype i = 0;
    while (i < size) {
        if (const qsizetype n = validSequence(p + i, size - i)) {
            i += n;
            continue;
        }
        text += QString::fromUtf8(bytes.constData() + validFrom, i - validFrom);
        text += QChar(char16_t(kStrayBase + p[i]));
        validFrom = ++i;
    }
    text += QString::fromUtf8(bytes.constData() + validFrom, size - validFrom);
    return text;
}

QByteArray nativeName(const QString& text) {
    QByteArray bytes;
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A stray byte stands alone: after a high surrogate it would be half of a
        // character, which argumentText never makes.
        if (!isStray(text[i]) || (i > 0 && text[i - 1].isHighSurrogate()))
            continue;
        bytes += QFile::encodeName(text.mid(plainFrom, i - plainFrom));
        bytes += char(text[i].unicode() - kStrayBase);
        plainFrom = i + 1;
    }
    bytes += QFile::encodeName(text.mid(plainFrom));
    return bytes;
}
