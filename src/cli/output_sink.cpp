#include "cli/output_sink.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool OutputSink::write(QByteArrayView bytes) {
    if (!error_.isEmpty())
        return false;
    if (path_.isEmpty()) {
        if (std::fwrite(bytes.data(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()))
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
