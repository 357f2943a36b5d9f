#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Hungarian prose for the benchmarks: the large shared corpus beside the checkout
// when it is there, else the few KB the tests keep (the callers repeat it to the
// size they measure).
inline QByteArray hungarianSampleText() {
    for (const char* path : {TALVERIN_SHARED_DIR "/corpus/hu_messages.txt",
                             TALVERIN_TEST_DATA "/translate/fixtures/hungarian_text.txt"}) {
        QFile file(QString::fromUtf8(path));
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return {};
}
