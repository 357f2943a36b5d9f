#include "document/text_wrap.h"

#include <cstring>

namespace text_wrap {

qsizetype firstLineLength(std::string_view rest, int width) {
    const auto w = static_cast<qsizetype>(width);
    const auto n = static_cast<qsizetype>(rest.size());
    if (n <= w)
        return n;
    // Cutting after k characters is allowed when character k - 1 or character k is a
    // blank. The last blank among characters 0..w decides the longest such cut:
    // after it when it lies inside the first w, before it when it is character w.
    for (qsizetype j = w; j >= 0; --j) {
        if (isBlank(rest[j]))
            return j == w ? w : j + 1;
    }
    return w;
}

} // namespace text_wrap
