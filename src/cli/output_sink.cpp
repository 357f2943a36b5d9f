#include "cli/output_sink.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

bool OutputSink::write(QByteArrayView bytes) {
    if (!error_.isEmpty())
        return false;
    if (path_.isEmpty()) {
        // Nothing to write is no write at all (fwrite may not be handed a null
        // pointer, which an empty view can hold).
        if (!bytes.isEmpty() &&
            std::fwrite(bytes.data(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()))
            error_ = QString::fromLocal8Bit(std::strerror(errno));
        return error_.isEmpty();
    }
    // Made at the first bytes, so that a file that cannot be read is told first.
    if (!file_)
        file_.emplace(path_);
    if (!file_->write(bytes))
        error_ = file_->error();
    return error_.isEmpty();
}

QString OutputSink::finish() {
    if (!write({}))
        return error_;
    if (path_.isEmpty()) {
        if (std::fflush(stdout) != 0)
            error_ = QString::fromLocal8Bit(std::strerror(errno));
    } else {
        error_ = file_->commit();
    }
    return error_;
}

qsizetype nextPieceEnd(QByteArrayView text, qsizetype at) {
    constexpr qsizetype kPieceBytes = qsizetype(1) << 20;
    if (text.size() - at <= kPieceBytes)
        return text.size();
    const QByteArrayView window = text.sliced(at, kPieceBytes);
    const qsizetype last = std::max(window.lastIndexOf('\n'), window.lastIndexOf('\r'));
    if (last >= 0)
        return at + last + 1;
    // One line longer than a piece: all of it.
    const char* d = text.data();
    const auto* end = std::find_if(d + at + kPieceBytes, d + text.size(),
                                   [](char c) { return c == '\n' || c == '\r'; });
    return end == d + text.size() ? text.size() : end - d + 1;
}
