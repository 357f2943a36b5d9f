#pragma once

#include "app/chart_font.h"

#include <QColor>
#include <QImage>
#include <QString>

// Writes `text` turned by 90 degrees, running from bottom to top, into a picture:
// the axis title of the concordance's histogram ("Frequency") and the latitude
// strips of the sun and moon tabs ("-Latitude+").
//
// The picture is first cleared to `background`. The font is a serif face ("rockwel"
// where the system has it) with a character height and average width of `height`
// and `width` pixels; it is kept in `chartFont`, the slot the windows drawing charts
// share, releasing the one held there before. The text's baseline starts at `x`
// pixels from the left edge and `fromBottom` pixels above the bottom edge, and rises
// from there.
void DrawRotatedLabel(const QString& text, QImage& target, SharedFontSlot& chartFont, int height,
                      int width, const QColor& color, int fromBottom, int x,
                      const QColor& background = Qt::white);
