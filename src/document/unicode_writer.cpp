#include "document/unicode_writer.h"

UnicodeWriter::UnicodeWriter(const UnicodeOptions& options) : options_(options) {
    UnicodeOptions single = options;
    single.marks = RtlMarks::None;
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        const QByteArray utf8 = keyTextToUnicode(QByteArrayView(&c, 1), single).toUtf8();
        Encoded& e = table_[size_t(b)];
        e.size = std::min<qsizetype>(utf8.size(), qsizetype(e.bytes.size()));
        std::copy_n(utf8.constData(), e.size, e.bytes.begin());
    }
}

void UnicodeWriter::append(QByteArrayView keyText, QByteArray& out) const {
    // Marks and numerals depend on the runs of a line; they are rare enough in batch
    // work to take the general way.
    if (options_.marks != RtlMarks::None || options_.numerals) {
        out.append(keyTextToUnicode(keyText, options_).toUtf8());
        return;
    }
    const qsizetype start = out.size();
    out.resize(start + 4 * keyText.size());
    char* to = out.data() + start;
    for (const char c : keyText) {
        const Encoded& e = table_[static_cast<unsigned char>(c)];
        // Four bytes are copied whatever the size: a fixed-size copy is one move.
        std::copy_n(e.bytes.begin(), 4, to);
        to += e.size;
    }
    out.resize(to - out.constData());
}
