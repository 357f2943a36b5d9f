/*
 * Counts lines, characters and words of decoded lines, stopping once the shown length passes the
 * limit.
 */
#include "translate/input_statistics.h"

qsizetype characterCount(QStringView text) {
    // A surrogate pair counts once, through its high half.
    qsizetype lowSurrogates = 0;
    for (QChar c : text)
        lowSurrogates += c.isLowSurrogate() ? 1 : 0;
    return text.size() - lowSurrogates;
}

qsizetype countWords(QStringView line) {
    qsizetype words = 0;
    bool inWord = false;
    for (QChar c : line) {
        const bool blank = c == u' ';
        if (!blank && !inWord)
            ++words;
        inWord = !blank;
    }
    return words;
}

InputStatistics gatherStatistics(std::span<const QStringView> lines, qint64 limit) {
    InputStatistics stats;
    for (QStringView line : lines) {
        const qsizetype length = characterCount(line);
        ++stats.lines;
        stats.characters += length;
        if (length > stats.longestLine)
            stats.longestLine = length;
        stats.words += countWords(line);
        stats.viewerLength += length + 2;
        // Tested after adding, so the crossing line is included: with limit 11, a 10-character
        // line makes 12 and ends the loop.
        if (limit >= 0 && stats.viewerLength > limit)
            break;
    }
    return stats;
}
