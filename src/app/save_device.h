#pragma once

#include "app/save_file.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// A save stream as a device, for writers that write to one (QPdfWriter, a PNG
// writer): the bytes are gathered into large writes and go to the stream, and
// commit() puts the file in place. A failed write fails the device's writes from
// then on; commit() tells why.
class SaveDevice : public QIODevice {
public:
    explicit SaveDevice(const QByteArray& nativePath); // open for writing
    ~SaveDevice() override;
    SaveDevice(const SaveDevice&) = delete;
    SaveDevice& operator=(const SaveDevice&) = delete;

    bool isSequential() const override { return true; }
    // True while every byte written has gone to the stream (or waits to).
    bool good() const { return stream_.error().isEmpty(); }
    // Writes what waits and puts the file under its name; the reason when that or
    // any write failed, else an empty string.
    QString commit();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool flushWaiting();

    SaveStream stream_;
    QByteArray waiting_;
};
