/*
 * Moves a few random figures step by step and describes each step as points, which paintFigure
 * then draws. DoGraphics advances the state and has to be called once per step in order, with a
 * rising clock; the drawing side only reads what it returns. Random numbers come from a generator
 * shared with the caller, so the order of the draws decides the pattern.
 */
#include "splash/line_pattern.h"

#include "splash/unit_random.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

PatternPlan patternPlan(PatternKind kind) {
    switch (kind) {
    case PatternKind::Lines:
        return {156, 2};
    case PatternKind::Rectangles:
        return {120, 1};
    case PatternKind::Polyline:
        return {160, 1};
    }
    return {};
}

// 0.5 gives int(2.5) = 2, Rectangles. The cast relies on the kinds being numbered 1 to 3.
PatternKind patternKindFor(double random) {
    return static_cast<PatternKind>(std::clamp(static_cast<int>(random * 3 + 1), 1, 3));
}

// Figures start with all points and speeds at 0. The generator is kept by reference and must
// outlive the pattern.
LinePattern::LinePattern(PatternKind kind, UnitRandom& random)
    : kind_(kind), random_(random), figures_(size_t(patternPlan(kind).figures)) {}

void LinePattern::ColorReset(double clock) {
    // random x 256 rounded, 256 counting as 255.
    const auto component = [this] {
        return std::min(255, static_cast<int>(std::nearbyint(random_.next() * 256)));
    };
    for (PatternFigure& f : figures_) {
        // Separate statements fix the order of the three draws; as arguments of one call their
        // order would be open.
        const int r = component();
        const int g = component();
        const int b = component();
        f.colour = QColor(r, g, b);
    }
    const int spread = std::min(int(figures_.size()), 5);
    nextColourChange_ = clock + random_.next() * spread + 0.3;
}

// The speed changes only at the limits. A coordinate may pass them briefly: 299 at speed 4.6 goes
// to 304, then turns back. At 0 a speed of 0.4 rounds to no movement, and the next step draws a
// new one.
void LinePattern::move(int& coordinate, double& speed) {
    if (coordinate < 1)
        speed = TopSpeed * random_.next();
    if (coordinate >= Limit)
        speed = -TopSpeed * random_.next();
    coordinate = static_cast<int>(std::nearbyint(coordinate + speed));
}

std::vector<FigureDrawing> LinePattern::DoGraphics(double clock) {
    if (clock > nextColourChange_)
        ColorReset(clock);
    std::vector<FigureDrawing> drawings;
    for (PatternFigure& f : figures_) {
        move(f.x1, f.speedX1);
        move(f.x2, f.speedX2);
        move(f.y1, f.speedY1);
        move(f.y2, f.speedY2);
        drawings.push_back(drawing(f));
    }
    return drawings;
}

FigureDrawing LinePattern::drawing(const PatternFigure& f) const {
    FigureDrawing d{kind_, f.colour, {}};
    if (kind_ == PatternKind::Polyline) {
        d.points = {{f.x1, f.y1}, {f.x2, -f.y2}, {-f.x1, -f.y1}, {-f.x2, f.y2}, {f.x1, f.y1}};
    } else {
        d.points = {{f.x1, f.y1},  {f.x2, f.y2},  {-f.x1, -f.y1}, {-f.x2, -f.y2},
                    {-f.x1, f.y1}, {-f.x2, f.y2}, {f.x1, -f.y1},  {f.x2, -f.y2}};
    }
    return d;
}

QTransform patternTransform(QSizeF frame) {
    const qreal span = 2.0 * LinePattern::Limit;
    QTransform t;
    // Qt applies the later call first: -300 is shifted to 0 and 300 to 600, then scaled to the
    // frame's full width or height.
    t.scale(frame.width() / span, frame.height() / span);
    t.translate(LinePattern::Limit, LinePattern::Limit);
    return t;
}

void paintFigure(QPainter& painter, const FigureDrawing& d, qreal penWidth) {
    QPen pen(d.colour, penWidth);
    // A cosmetic pen ignores the transform, which would otherwise thicken lines unequally across
    // and down.
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const auto& p = d.points;
    switch (d.kind) {
    case PatternKind::Lines:
        for (size_t i = 0; i + 1 < p.size(); i += 2)
            painter.drawLine(p[i], p[i + 1]);
        break;
    case PatternKind::Rectangles:
        for (size_t i = 0; i + 1 < p.size(); i += 2)
            painter.drawRect(QRectF(QPointF(p[i]), QPointF(p[i + 1])).normalized());
        break;
    case PatternKind::Polyline:
        painter.drawPolyline(p.data(), int(p.size()));
        break;
    }
}
