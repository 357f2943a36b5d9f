#pragma once

#include "app/save_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// Where a command's output goes as it is made: standard output (an empty path),
// or the file through the save routine (its new file renamed over it only once all
// of it is written, so a failed run leaves an old file as it was).
class OutputSink {
public:
    explicit OutputSink(const QByteArray& path) : path_(path) {}

    // False once the output failed (see error()).
    bool write(QByteArrayView bytes);
    // Everything written is in place; the reason when it is not.
    QString finish();

    const QString& error() const { return error_; }
    QByteArray name() const { return path_.isEmpty() ? QByteArray("-") : path_; }

private:
    QByteArray path_;
    std::optional<SaveStream> file_;
    QString error_;
};

// Where the piece of `text` from `at` that a command handles next ends: after the
// last line break (CR or LF) within about a megabyte, or at the text's end. Work
// that never spans a line break (a search, the marks of a line) can take the text
// piece by piece this way.
qsizetype nextPieceEnd(QByteArrayView text, qsizetype at);
