#include "fonts/runic_path.h"

#include <QColor>
#include <QPainterPathStroker>
#include <QPen>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

// The angle of the arc's end taken at the nearest whole twip. An arc and its
// mirror image then end on the same points: the left-to-right arcs of E, N, NY
// and É, whose quarter turn of 1.57 falls a hair short of a right angle, come
// out as exact mirrors of the right-to-left ones instead of a pixel off here and
// there. The shift is at most half a twip along the circle.
double angleAtWholeTwips(const Stroke& arc, double angle) {
    const double x = std::round(arc.centre.x() + arc.radius * std::cos(angle));
    const double y = std::round(arc.centre.y() - arc.radius * std::sin(angle));
    return std::atan2(arc.centre.y() - y, x - arc.centre.x());
}

QPainterPath pathOf(const std::vector<Stroke>& strokes, qreal scale) {
    QPainterPath path;
    for (const Stroke& stroke : strokes) {
        switch (stroke.kind) {
        case Stroke::Kind::Polyline:
            if (stroke.points.isEmpty())
                break;
            path.moveTo(stroke.points.front() * scale);
            for (qsizetype i = 1; i < stroke.points.size(); ++i)
                path.lineTo(stroke.points[i] * scale);
            break;
        case Stroke::Kind::Circle:
            path.addEllipse(stroke.centre * scale, stroke.radius * scale, stroke.radius * scale);
            break;
        case Stroke::Kind::Arc: {
            // QPainterPath angles are degrees counter-clockwise on the screen,
            // as the stroke's are; the y-down frame needs no sign change.
            const double start = angleAtWholeTwips(stroke, stroke.startAngle);
            const double end = angleAtWholeTwips(stroke, stroke.endAngle);
            const qreal r = stroke.radius * scale;
            const QRectF box(stroke.centre * scale - QPointF(r, r), QSizeF(2 * r, 2 * r));
            path.arcMoveTo(box, start * DegreesPerRadian);
            path.arcTo(box, start * DegreesPerRadian, arcSweep(start, end) * DegreesPerRadian);
            break;
        }
        }
    }
    return path;
}

qreal scaleFor(const GridValues& grid, qreal cellEdge) {
    return grid.W > 0 ? cellEdge / grid.W : 0;
}

} // namespace

QPainterPath glyphPathUnmirrored(int glyphNumber, Direction direction, const GridValues& grid,
                                 qreal cellEdge) {
    return pathOf(glyphStrokesUnmirrored(glyphNumber, grid, direction), scaleFor(grid, cellEdge));
}

QPainterPath glyphPath(int glyphNumber, Direction direction, const GridValues& grid,
                       qreal cellEdge) {
    QPainterPath path = glyphPathUnmirrored(glyphNumber, direction, grid, cellEdge);
    if (direction == Direction::RightToLeft)
        return path;
    return QTransform(-1, 0, 0, 1, cellEdge, 0).map(path);
}

QPainterPath glyphOutlineUnmirrored(int glyphNumber, Direction direction, const GridValues& grid,
                                    qreal cellEdge, qreal penWidth) {
    QPainterPathStroker stroker(runicPen(Qt::black, penWidth));
    return stroker.createStroke(glyphPathUnmirrored(glyphNumber, direction, grid, cellEdge));
}

QPainterPath glyphOutline(int glyphNumber, Direction direction, const GridValues& grid,
                          qreal cellEdge, qreal penWidth) {
    // The mirror of the unmirrored outline, not the outline of the mirrored path,
    // so that it is exactly what the left-to-right cells are filled from.
    const QPainterPath outline =
        glyphOutlineUnmirrored(glyphNumber, direction, grid, cellEdge, penWidth);
    if (direction == Direction::RightToLeft)
        return outline;
    return QTransform(-1, 0, 0, 1, cellEdge, 0).map(outline);
}

QPen runicPen(const QColor& color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
