#pragma once

#include <QSize>
#include <memory>

class QImage;
class QIODevice;

// A PNG written a band of scan lines at a time, so that a picture of any height
// needs only one band in memory. It is written as Qt writes an RGB32 image (8-bit
// RGB, the image's pixel density, the library's default compression), so the
// bytes are those of QImage::save.
class PngRows {
public:
    // `size`: the whole picture's; the density is `band`'s dots per metre.
    PngRows(QIODevice& out, QSize size, const QImage& band);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    // Adds the first `count` scan lines of `band` (Format_RGB32, the picture's
    // width); false once the PNG library or the device has failed.
    bool write(const QImage& band, int count);
    // Ends the PNG; false when it, or any write before, failed.
    bool finish();

    struct State;

private:
    std::unique_ptr<State> d_;
};
