#include "render/png_rows.h"

#include <QIODevice>
#include <QImage>
#include <csetjmp>
#include <png.h>

// The library reports its errors by a long jump back to the setjmp of the call
// that failed, so each call is made in a function of its own holding nothing that
// needs destroying.
struct PngRows::State {
    QIODevice* out = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    bool failed = false;
};

namespace {

void writeBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* state = static_cast<PngRows::State*>(png_get_io_ptr(png));
    if (!state->failed &&
        state->out->write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length))
        state->failed = true;
}

void flushBytes(png_structp /*png*/) {}

// Quiet: a failure is told by the result.
[[noreturn]] void fail(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void warn(png_structp /*png*/, png_const_charp /*message*/) {}

bool begin(PngRows::State& s, QSize size, int dotsPerMeterX, int dotsPerMeterY) {
    if (setjmp(png_jmpbuf(s.png)))
        return false;
    png_set_write_fn(s.png, &s, writeBytes, flushBytes);
    png_set_IHDR(s.png, s.info, png_uint_32(size.width()), png_uint_32(size.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Qt's RGB32 pixels are B, G, R and a filler byte in memory.
    png_set_bgr(s.png);
    if (dotsPerMeterX > 0 || dotsPerMeterY > 0)
        png_set_pHYs(s.png, s.info, png_uint_32(dotsPerMeterX), png_uint_32(dotsPerMeterY),
                     PNG_RESOLUTION_METER);
    png_write_info(s.png, s.info);
    png_set_filler(s.png, 0, PNG_FILLER_AFTER);
    return true;
}

bool writeRow(PngRows::State& s, const uchar* row) {
    if (setjmp(png_jmpbuf(s.png)))
        return false;
    png_write_row(s.png, row);
    return true;
}

bool end(PngRows::State& s) {
    if (setjmp(png_jmpbuf(s.png)))
        return false;
    png_write_end(s.png, s.info);
    return true;
}

} // namespace

PngRows::PngRows(QIODevice& out, QSize size, const QImage& band) : d_(std::make_unique<State>()) {
    d_->out = &out;
    d_->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, warn);
    if (d_->png)
        d_->info = png_create_info_struct(d_->png);
    d_->failed = !d_->info || !begin(*d_, size, band.dotsPerMeterX(), band.dotsPerMeterY());
}

PngRows::~PngRows() {
    if (d_->png)
        png_destroy_write_struct(&d_->png, d_->info ? &d_->info : nullptr);
}

bool PngRows::write(const QImage& band, int count) {
    for (int y = 0; y < count && !d_->failed; ++y)
        d_->failed = !writeRow(*d_, band.constScanLine(y));
    return !d_->failed;
}

bool PngRows::finish() {
    if (!d_->failed)
        d_->failed = !end(*d_);
    return !d_->failed;
}
