#include "app/save_file.h"

#include <QSaveFile>

QString saveFile(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // QSaveFile buffers its writes, and on some Qt versions commit() renames the
    // temporary file over the old one even when the final flush failed: the write,
    // the flush and the error state are all checked before committing.
    const bool written = file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush() &&
                         file.error() == QFileDevice::NoError;
    if (!written) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
