#include "app/save_device.h"

namespace {

// Writes are gathered up to this before they go to the file: a PDF writer hands
// over many pieces of a few bytes.
constexpr qsizetype kGatherBytes = qsizetype(1) << 18;

} // namespace

SaveDevice::SaveDevice(const QByteArray& nativePath) : stream_(nativePath) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

SaveDevice::~SaveDevice() = default;

QString SaveDevice::commit() {
    flushWaiting();
    close();
    return stream_.commit();
}

qint64 SaveDevice::readData(char* /*data*/, qint64 /*maxSize*/) {
    return -1;
}

qint64 SaveDevice::writeData(const char* data, qint64 size) {
    if (!good())
        return -1;
    waiting_.append(data, qsizetype(size));
    if (waiting_.size() >= kGatherBytes && !flushWaiting())
        return -1;
    return size;
}

bool SaveDevice::flushWaiting() {
    const bool written = stream_.write(waiting_);
    waiting_.resize(0); // keeps its room for the next bytes
    return written;
}
