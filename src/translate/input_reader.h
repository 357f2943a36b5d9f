#pragma once

#include "translate/input_decoding.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>

// Reading input text files through a buffer of fixed size, so that a file of any
// size takes no more memory than what is kept of it. Only regular files are read
// (a pipe or a device might never end). Paths are the system's bytes, so a name in
// an old 8-bit encoding opens as well as any other.

// Bytes read from the file at a time.
inline constexpr qsizetype InputBufferBytes = 64 * 1024;
// A line longer than this is handed on in pieces of about this many characters
// (never more than this and one buffer).
inline constexpr qsizetype InputPieceCharacters = 64 * 1024;

struct InputReadReport {
    InputEncoding encoding = InputEncoding::Utf8;
    qint64 unreadableBytes = 0;
};

// The message for a file whose size differs from what was read.
QString changedWhileReadText();

// Reads the file's lines to its end or until `take` returns false. Each line is
// handed on in one or more pieces, the last with lineEnds set; lines end at CR LF,
// LF or a lone CR, and a last line without a line end counts. A file without a
// byte-order mark is read twice: once to choose its encoding, once to decode it.
// Returns the description of a failure (naming the file), or an empty string.
QString readInputLines(const QByteArray& path,
                       const std::function<bool(QStringView piece, bool lineEnds)>& take,
                       InputReadReport& report);

// The first maxBytes bytes of a file (all of it when it is not larger); whole tells
// which. Returns the description of a failure (naming the file), or an empty
// string.
QString readInputStart(const QByteArray& path, qint64 maxBytes, QByteArray& bytes, bool& whole);
