#pragma once

#include <QStringView>
#include <span>

// The translator reads at most about this many characters of a file, and asks
// before reading a file larger than this many bytes.
constexpr qint64 InputLimit = 32000;

// Of a file the translator cuts to the limit, it reads no more than this many bytes:
// the limit's characters in any encoding and a long line that crosses the limit.
constexpr qint64 WindowReadBytes = 256 * 1024;

// True when a file of this size is larger than the translator reads unasked.
inline bool needsSizeQuestion(qint64 fileSize) {
    return fileSize > InputLimit;
}

// The first pass's four counters. Characters count as decoded (code points), so
// "ő" is one character whatever its bytes on disk.
struct InputStatistics {
    qsizetype lines = 0;       // lines read, also how many the translation takes
    qint64 characters = 0;     // characters of those lines, line ends not counted
    qsizetype longestLine = 0; // characters of the longest line
    qint64 words = 0;          // runs of non-blanks (only the blank separates words)
    qint64 viewerLength = 0;   // characters shown: every line and its CR LF
};

// Characters (code points) of a text.
qsizetype characterCount(QStringView text);

// Words of a line: its maximal runs of characters other than the blank (a tab
// does not separate words).
qsizetype countWords(QStringView line);

// Reads lines until they run out or, with a limit of zero or more, until the
// lines read and their line ends hold more than limit characters (the line that
// crosses the limit is still read).
InputStatistics gatherStatistics(std::span<const QStringView> lines, qint64 limit = -1);

// True when the longest line is wider than a pad row, so rows will fold it.
inline bool longestLineFolds(const InputStatistics& stats, int lastColumn) {
    return stats.longestLine > lastColumn + 1;
}
