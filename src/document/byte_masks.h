#pragma once

#include <QtGlobal>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Where the line-break bytes of a text stand, 64 bytes at a time, as bit masks (bit
// i for byte i). Key-text lines are a few dozen characters long, so looking for
// their ends with a library call per line costs more in calls than in bytes; a few
// vector compares per 64 bytes find all of them.
namespace byte_masks {

inline constexpr qsizetype kSpan = 64;

struct Masks {
    uint64_t cr = 0;
    uint64_t lf = 0;
    uint64_t nul = 0;
};

namespace detail {

// The masks of exactly kSpan bytes.
inline Masks fullSpan(const char* p) {
    Masks m;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i nul = _mm_setzero_si128();
    for (int k = 0; k < 4; ++k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const auto bits = [&](__m128i c) {
            return uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, c)))) << (16 * k);
        };
        m.cr |= bits(cr);
        m.lf |= bits(lf);
        m.nul |= bits(nul);
    }
#else
    for (int i = 0; i < kSpan; ++i) {
        const uint64_t bit = uint64_t(1) << i;
        m.cr |= p[i] == '\r' ? bit : 0;
        m.lf |= p[i] == '\n' ? bit : 0;
        m.nul |= p[i] == '\0' ? bit : 0;
    }
#endif
    return m;
}

} // namespace detail

// The masks of the `count` bytes at p, 0 < count <= kSpan; no bit beyond count is set.
inline Masks crLfNul(const char* p, qsizetype count) {
    if (count == kSpan)
        return detail::fullSpan(p);
    char span[kSpan];
    std::memset(span, ' ', sizeof span);
    std::memcpy(span, p, size_t(count));
    return detail::fullSpan(span);
}

// Gives the positions of a text's LFs (or of its CRs and LFs) one by one, in order.
class LineEnds {
public:
    enum class Of { Lf, CrAndLf };

    LineEnds(const char* data, qsizetype size, Of of = Of::Lf)
        : data_(data), size_(size), withCr_(of == Of::CrAndLf) {}

    // The next one's position, or the text's size when there are no more.
    qsizetype next() {
        while (bits_ == 0) {
            base_ += kSpan;
            if (base_ >= size_)
                return size_;
            const Masks m = crLfNul(data_ + base_, std::min(kSpan, size_ - base_));
            bits_ = withCr_ ? m.cr | m.lf : m.lf;
        }
        const qsizetype at = base_ + std::countr_zero(bits_);
        bits_ &= bits_ - 1;
        return at;
    }

private:
    const char* data_;
    qsizetype size_;
    bool withCr_;
    qsizetype base_ = -kSpan;
    uint64_t bits_ = 0;
};

} // namespace byte_masks
