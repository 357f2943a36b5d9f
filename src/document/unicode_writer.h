#pragma once

#include "document/old_hungarian.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>

// Key text to Unicode Old Hungarian as UTF-8, exactly as keyTextToUnicode writes it,
// but a piece at a time and straight into bytes: each key-text byte is looked up in
// a table of its UTF-8, made once from keyTextToUnicode itself.
class UnicodeWriter {
public:
    explicit UnicodeWriter(const UnicodeOptions& options);

    // Appends the UTF-8 of `keyText` to `out`. With marks or numerals, the pieces must
    // end after a line break (or at the text's end), since they go line by line.
    void append(QByteArrayView keyText, QByteArray& out) const;

private:
    struct Encoded {
        std::array<char, 4> bytes{};
        qsizetype size = 0;
    };
    UnicodeOptions options_;
    std::array<Encoded, 256> table_;
};
