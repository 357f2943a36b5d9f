#pragma once

#include "app/beep.h"
#include "app/services.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Shared helpers for the tests.
namespace testing_support {

// A file under tests/ (fixtures, golden files).
inline QString testDataPath(const QString& relative) {
    return QStringLiteral(TALVERIN_TEST_DATA "/") + relative;
}

// The same few KB of Hungarian prose (every letter, double and triple letters,
// accents, digits, punctuation, tabs and blank lines) as UTF-8 with LF line ends
// and as Windows-1250 with CR LF.
inline QStringList hungarianTextFixtures() {
    return {testDataPath(QStringLiteral("translate/fixtures/hungarian_text.txt")),
            testDataPath(QStringLiteral("translate/fixtures/hungarian_text_cp1250_crlf.txt"))};
}

// Counts the beeps of the code it is handed to; outlives that code.
class BeepCounter {
public:
    BeepCounter() = default;
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;
    int count() const { return count_; }
    void reset() { count_ = 0; }
    // The beep to hand to code that is given one.
    Beep sink() {
        return [this] { ++count_; };
    }
    // Services for a window: these beeps, and message boxes a person would answer
    // (a test that expects one hands a MessageRecorder's services instead).
    const Services& services() const { return services_; }

private:
    int count_ = 0;
    Services services_{[this] { ++count_; }, {}, {}};
};

// Writes a file whole (a test fixture made on the fly).
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file's bytes, or "<missing>" when it cannot be read.
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The distinct colours of an image.
inline QSet<QRgb> colorsOf(const QImage& image) {
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colors.insert(image.pixel(x, y));
    return colors;
}

} // namespace testing_support
