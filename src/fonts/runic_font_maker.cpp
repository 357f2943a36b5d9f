/*
 * Computes the magnifier's limit, centring offsets, and the positions and pen widths of the weight
 * samples.
 */
#include "fonts/runic_font_maker.h"

#include <algorithm>

int magnifierMaximum(int windowWidthTwips, int padHeightTwips) {
    int maximum = windowWidthTwips / 10;
    if (padHeightTwips > 0)
        maximum = std::min(maximum, padHeightTwips);
    // The minimum is applied last and so wins: a window of 9000 and a pad of 120 give 150.
    return std::max(maximum, MagnifierMinimum);
}

QPoint centredIn(QSize outer, QSize inner) {
    return {(outer.width() - inner.width()) / 2, (outer.height() - inner.height()) / 2};
}

int sampleLineWidth(int n) {
    return n <= 6 ? n : 10 + 2 * (n - 7);
}

QList<WeightSample> weightSamples(int width, int height, int optionHeight) {
    QList<WeightSample> samples;
    for (int n = 1; n <= 10; ++n) {
        // Ten lines divide the height into 11 equal gaps, margins included.
        const double y = double(n) * height / 11;
        WeightSample s;
        s.optionTop = int(y - optionHeight / 2.0);
        s.line = QLineF(width / 6.0, y, width, y);
        s.penWidth = sampleLineWidth(n);
        samples.append(s);
    }
    return samples;
}
