#pragma once

#include <QColor>
#include <QPoint>
#include <QSizeF>
#include <QTransform>
#include <vector>

class QPainter;
class UnitRandom;

// The pattern of coloured symmetric lines behind the title strips. Figures are
// pairs of points bouncing between 0 and the limits of a scale from (-300, -300)
// at the frame's top-left to (300, 300) at its bottom-right; each step draws every
// figure mirrored into the four quarters, and nothing is erased between steps.

enum class PatternKind { Lines = 1, Rectangles = 2, Polyline = 3 };

struct PatternPlan {
    int steps = 0;
    int figures = 0;
};

// Lines: 156 steps of 2 figures; Rectangles: 120 steps of 1; Polyline: 160 of 1.
PatternPlan patternPlan(PatternKind kind);

// Int(random * 3 + 1), for `random` in [0, 1).
PatternKind patternKindFor(double random);

struct PatternFigure {
    QColor colour;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double speedX1 = 0, speedY1 = 0, speedX2 = 0, speedY2 = 0;
};

// What one step draws of one figure, in the pattern's scale. Lines and Rectangles:
// four pairs of points, each a line or the corners of an unfilled rectangle;
// Polyline: the five points of one closed polyline.
struct FigureDrawing {
    PatternKind kind = PatternKind::Lines;
    QColor colour;
    std::vector<QPoint> points;
};

class LinePattern {
public:
    static constexpr int Limit = 300;
    static constexpr int TopSpeed = 5;

    LinePattern(PatternKind kind, UnitRandom& random);

    PatternKind kind() const { return kind_; }
    PatternPlan plan() const { return patternPlan(kind_); }
    const std::vector<PatternFigure>& figures() const { return figures_; }

    // One step at `clock` seconds: new colours once the clock has passed the time
    // of the next change (so the first step always changes them), every point
    // moved, and the drawing of each figure.
    std::vector<FigureDrawing> DoGraphics(double clock);

    // Every figure a new random colour; the next change at clock + random x
    // min(figures, 5) + 0.3 seconds.
    void ColorReset(double clock);

private:
    void move(int& coordinate, double& speed);
    FigureDrawing drawing(const PatternFigure& figure) const;

    PatternKind kind_;
    UnitRandom& random_;
    std::vector<PatternFigure> figures_;
    double nextColourChange_ = 0;
};

// Maps the pattern's scale onto a frame of `frame` size.
QTransform patternTransform(QSizeF frame);

// Draws one figure with a pen `penWidth` device pixels wide; the painter carries
// patternTransform().
void paintFigure(QPainter& painter, const FigureDrawing& drawing, qreal penWidth);
