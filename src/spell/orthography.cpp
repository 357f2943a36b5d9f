#include "spell/orthography.h"

#include "document/glyph_code.h"
#include "translate/spelling.h"

#include <array>

namespace {

const std::array<QString, 256>& letterTexts() {
    static const std::array<QString, 256> texts = [] {
        std::array<QString, 256> table;
        for (int c = 0; c < 256; ++c)
            table[size_t(c)] = mapGlyph(c).letterText;
        return table;
    }();
    return texts;
}

// The keys of the double letters: each spells as two letters, the first of which
// alone stands for the first half of a long one.
bool isDoubleLetterKey(char key) {
    switch (key) {
    case 'C':
    case 'G':
    case 'L':
    case 'N':
    case 'S':
    case 'T':
    case 'Z':
        return true;
    default:
        return false;
    }
}

} // namespace

QString hungarianSpelling(QByteArrayView keys) {
    QString out;
    out.reserve(keys.size() * 2);
    const auto& texts = letterTexts();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const char key = keys[i];
        const QString& text = texts[uchar(key)];
        if (isDoubleLetterKey(key) && i + 1 < keys.size() && keys[i + 1] == key)
            out += text.front();
        else
            out += text;
    }
    return out;
}

QByteArray keysOfSpelling(const QString& word) {
    QByteArray keys = toKeyText(word.toLower());
    if (keys.isEmpty() || hungarianSpelling(keys) != word.toUpper())
        return {};
    return keys;
}
