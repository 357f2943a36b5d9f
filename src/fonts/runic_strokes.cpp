/*
 * Holds the runic letters as a table of symbolic strokes and turns one letter into concrete
 * strokes for a given grid and direction. Coordinates are weighted sums of grid symbols, so the
 * table is built once and evaluated anew for each request. A request picks the direction's arcs in
 * definitionsFor(), puts numbers to the symbols with symbolsOf() and brings the two together in
 * resolve(). Mirroring comes last: glyphStrokes() flips coordinates into the pad's frame, while
 * glyphStrokesUnmirrored() stays in the table's frame and converts the arc angles instead.
 */
#include "fonts/runic_strokes.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// A coordinate or radius of the stroke table: a weighted sum of the grid
// symbols, written in the table's own notation (6u, H - v, W2 + 4u, 0.82 W2).
struct Term {
    // Each field is the weight of one symbol, and `one` is a plain number of twips. H - v is held
    // as H = 1, v = -1 and stays symbolic until evaluate() puts numbers in.
    double one = 0, W = 0, H = 0, W2 = 0, H2 = 0, u = 0, v = 0;
    double d = 0, e = 0, dp = 0, ep = 0; // d, e, d' and e'
};

// The braces are positional, so a field added to Term must be added here and in the scaling
// operator too, or its weight falls back to 0.
constexpr Term operator+(Term a, Term b) {
    return {a.one + b.one, a.W + b.W, a.H + b.H, a.W2 + b.W2, a.H2 + b.H2, a.u + b.u,
            a.v + b.v,     a.d + b.d, a.e + b.e, a.dp + b.dp, a.ep + b.ep};
}
constexpr Term operator*(double k, Term a) {
    return {k * a.one, k * a.W, k * a.H, k * a.W2, k * a.H2, k * a.u,
            k * a.v,   k * a.d, k * a.e, k * a.dp, k * a.ep};
}
constexpr Term operator-(Term a, Term b) {
    return a + (-1.0 * b);
}
constexpr Term operator/(Term a, double k) {
    return (1.0 / k) * a;
}
// Subtracts a fixed number of twips that does not grow with the cell: W2 - 1 is one twip left of
// W2 at any size.
constexpr Term operator-(Term a, double k) {
    return a + Term{.one = -k};
}

constexpr Term W{.W = 1}, H{.H = 1}, W2{.W2 = 1}, H2{.H2 = 1}, u{.u = 1}, v{.v = 1};
constexpr Term d{.d = 1}, e{.e = 1}, dp{.dp = 1}, ep{.ep = 1};

struct XY {
    Term x, y;
};

// A stroke before its symbols have values. A polyline fills only `points`; a circle or arc leaves
// them empty and uses centre and radius, and a circle leaves the angles at 0.
struct StrokeDef {
    Stroke::Kind kind;
    std::vector<XY> points;
    XY centre{};
    Term radius{};
    double startTurns = 0; // arc angles in quarter turns
    double endTurns = 0;
};

StrokeDef line(std::vector<XY> points) {
    return {Stroke::Kind::Polyline, std::move(points)};
}
StrokeDef circle(XY centre, Term radius) {
    return {Stroke::Kind::Circle, {}, centre, radius};
}
// Angles run counter-clockwise from 3 o'clock: 0 is right, 1 top, 2 left, 3 bottom. From 3 to 1
// therefore passes the right side, and from 1 to 3 the left.
StrokeDef arc(XY centre, Term radius, double from, double to) {
    return {Stroke::Kind::Arc, {}, centre, radius, from, to};
}

// A letter with arcs in `strokes` needs at least as many left-to-right arcs, or the lookup in
// definitionsFor() throws. Letters without arcs leave the second list empty.
struct GlyphDef {
    GlyphDef(std::vector<StrokeDef> strokes_, std::vector<StrokeDef> leftToRightArcs_ = {})
        : strokes(std::move(strokes_)), leftToRightArcs(std::move(leftToRightArcs_)) {}
    std::vector<StrokeDef> strokes; // right-to-left strokes, in drawing order
    // The arcs drawn in the left-to-right frame, replacing the arcs above in order.
    std::vector<StrokeDef> leftToRightArcs;
};

// `a` is taken by value, so the arcs of O stay unchanged while Ö, Ó and Ő append their accents to
// a copy.
std::vector<StrokeDef> join(std::vector<StrokeDef> a, const std::vector<StrokeDef>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The letters' strokes, by glyph code 0..38.
const std::vector<GlyphDef>& strokeTable() {
    // Built on the first call and kept until the program ends. An entry's position is its glyph
    // code, so inserting or moving one changes which letter the later numbers draw.
    static const std::vector<GlyphDef> table = [] {
        // The right half of a circle, from bottom to top, centred 2u left of W2.
        const StrokeDef bigArc = arc({W2 - 2 * u, H2}, W2 - u, 3, 1);
        // The same circle but the left half on the screen, because glyphStrokes() moves the centre
        // across the pad and keeps the angles.
        const StrokeDef bigArcLtr = arc({W2 - 2 * u, H2}, W2 - u, 1, 3);
        const std::vector<StrokeDef> oArcs = {arc({W2 - 1.1 * u, H2 + 1.4 * v}, 2.2 * u, 1, 3.4),
                                              arc({W2 - 1.4 * u, 5 * v}, 3.6 * u, 3.2, 1.1)};
        // These have their own centres, radii and angles and are no mirror of the arcs above. The
        // centres are still table coordinates and get mirrored later: 0.82 W2 lands at W - 0.82
        // W2.
        const std::vector<StrokeDef> oArcsLtr = {arc({0.82 * W2, 6.76 * v}, 2.2 * u, 2.6, 1.1),
                                                 arc({0.82 * W2, 5.01 * v}, 3.76 * u, 0.8, 2.8)};
        const StrokeDef umlaut1 = line({{8 * u, 2 * v}, {5.5 * u, 4.5 * v}});
        const StrokeDef umlaut2 = line({{6 * u, 6 * v}, {8 * u, 8 * v}});
        const StrokeDef acute = line({{5.5 * u, 0.5 * v}, {3 * u, 3 * v}});
        const StrokeDef stem = line({{W2, H - u}, {W2, v}});
        const StrokeDef leftPost = line({{2 * u, H - v}, {2 * u, v}});
        const StrokeDef rightPost = line({{8 * u, H - v}, {8 * u, v}});
        // The inner stroke of G ends halfway down this right leg: with W2 half of W, the leg's
        // middle is x = 3W/4 - u/2, y = H/2.
        const StrokeDef roof = line({{u, H - v}, {W2, v}, {W - u, H - v}});
        const StrokeDef cross1 = line({{u, v}, {W - u, H - v}});
        const StrokeDef cross2 = line({{W - u, v}, {u, H - v}});
        const StrokeDef ring = circle({W2, H2}, W2 - u);
        const StrokeDef chevron = line({{W2 - 4 * u, 5 * v}, {W2, v}, {W2 + 4 * u, 5 * v}});

        return std::vector<GlyphDef>{
            /* 0 A */ {{line({{6 * u, H - v}, {6 * u, v}, {2 * u, 5 * v}, {6 * u, 5 * v}})}},
            /* 1 B */ {{cross1, cross2}},
            /* 2 C */ {{stem, chevron}},
            /* 3 D */ {{stem, line({{0.5 * W2, H2}, {1.5 * W2, H2}})}},
            /* 4 E */
            {{bigArc, line({{W - 2 * u, v}, {W - 5.5 * u, 3.5 * v}}),
              line({{W - 2 * u, H - v}, {W - 5.5 * u, H - 3.5 * v}})},
             {bigArcLtr}},
            /* 5 F */
            {{ring, line({{d, e}, {W - d, H - e}}), line({{W - d, e}, {d, H - e}})}},
            /* 6 G */
            {{roof, line({{W2, H - v}, {W / 2 + (W / 2 - u) / 2, H / 2}})}},
            /* 7 H */
            {{line({{3 * u, v}, {7 * u, 5 * v}, {3 * u, 9 * v}}),
              line({{7 * u, v}, {3 * u, 5 * v}, {7 * u, 9 * v}})}},
            /* 8 I */ {{stem, line({{7.5 * u, 2.5 * v}, {1.5 * u, 5.7 * v}})}},
            /* 9 J */ {{line({{6 * u, H - v}, {6 * u, v}, {2 * u, 5 * v}})}},
            /* 10 K */
            {{line({{W2 - 4 * u, 5 * v}, {W2, v}, {W2 + 4 * u, 5 * v}, {W2, 9 * v}, {v, H2}})}},
            /* 11 L */
            {{roof, line({{6.25 * u, 3.5 * v}, {3.5 * u, 9 * v}}),
              line({{7.5 * u, 6 * v}, {6 * u, H - v}})}},
            /* 12 M */
            {{line({{7 * u, H - v},
                    {7 * u, v},
                    {2 * u, 3 * v},
                    {7 * u, 5 * v},
                    {2 * u, 7 * v},
                    {7 * u, 9 * v}})}},
            /* 13 N */ {{bigArc}, {bigArcLtr}},
            /* 14 O */ {oArcs, oArcsLtr},
            /* 15 P */
            {{line({{6 * u, H - v}, {6 * u, v}, {2 * u, 4 * v}}),
              line({{2 * u, 6 * v}, {6 * u, 3 * v}}), line({{2 * u, 8 * v}, {6 * u, 5 * v}})}},
            /* 16 R */ {{leftPost, rightPost, line({{2 * u, 8 * v}, {8 * u, 2 * v}})}},
            /* 17 S */ {{roof}},
            /* 18 T */
            {{line({{6 * u, H - v}, {6 * u, v}}), line({{1.7 * u, v}, {6 * u, 4.5 * v}})}},
            /* 19 U */
            {{line({{2 * u, H - v}, {2 * u, v}, {8 * u, H - v}, {8 * u, v}, {2 * u, H - v}})}},
            /* 20 V */
            {{leftPost, rightPost, line({{2 * u, v}, {W2, 6 * v}, {8 * u, v}})}},
            /* 21 Z */
            {{leftPost, rightPost, line({{2 * u, 3 * v}, {8 * u, v}}),
              line({{2 * u, 6 * v}, {8 * u, 4 * v}}), line({{2 * u, 9 * v}, {8 * u, 7 * v}})}},
            /* 22 Ö */ {join(oArcs, {umlaut1, umlaut2}), oArcsLtr},
            /* 23 É */
            {{arc({W2 - 2 * u, H2}, W2 - 1.2 * u, 3, 1),
              line({{W2 - 2 * u, 0.8 * v}, {W2 - 2 * u, 3.5 * v}}),
              line({{W2 - 2 * u, 9.2 * v}, {W2 - 2 * u, 6.5 * v}})},
             {arc({W2 - 2 * u, H2}, W2 - 1.2 * u, 1, 3)}},
            /* 24 Ó */ {join(oArcs, {acute}), oArcsLtr},
            /* 25 Ü */
            {{circle({W2 - 1, H2 - 1}, W2 - u), line({{u, v}, {dp, ep}}),
              line({{9 * u, v}, {W - dp, ep}}), line({{u, 9 * v}, {dp, H - ep}}),
              line({{9 * u, 9 * v}, {W - dp, H - ep}}),
              line({{W2 - 2 * u / 5, H2 - 2 * v / 5}, {W2 + 2 * u / 5, H2 + 2 * v / 5}}),
              line({{W2 - 2 * u / 5, H2 + 2 * v / 5}, {W2 + 2 * u / 5, H2 - 2 * v / 5}})}},
            /* 26 Ő */ {join(oArcs, {umlaut1, umlaut2, acute}), oArcsLtr},
            /* 27 Ű */
            {{leftPost, line({{8 * u, H - v}, {8 * u, v}, {2 * u, H - v}})}},
            /* 28 Ú */
            {{leftPost, rightPost, line({{2 * u, v}, {5 * u, 4 * v}, {8 * u, v}}),
              line({{2 * u, H - v}, {5 * u, 6 * v}, {8 * u, H - v}})}},
            /* 29 Á */
            {{line({{7 * u, H - v}, {7 * u, v}, {2 * u, 4 * v}, {7 * u, 7 * v}})}},
            /* 30 AK */
            {{stem, line({{W2 - 4 * u, 5 * v}, {W2, v}}), line({{W2, H - u}, {9 * u, 5 * v}})}},
            /* 31 CS */
            {{leftPost, rightPost, line({{2 * u, 3 * v}, {8 * u, v}}),
              line({{2 * u, 9 * v}, {8 * u, 7 * v}})}},
            /* 32 GY */
            {{stem, line({{W2 - 3 * u, H2}, {W2 + 3 * u, H2}}),
              line({{3.5 * u, 3 * v}, {6.5 * u, 3 * v}})}},
            /* 33 Í */
            {{line({{W2, H - u}, {W2, 2.15 * v}}), line({{7.5 * u, v}, {1.5 * u, 4.2 * v}})}},
            /* 34 LY */ {{ring, line({{W - d, e}, {d, H - e}})}},
            /* 35 NY */ {{bigArc, line({{W2 - 2 * u, H - u}, {W2 - 2 * u, v}})}, {bigArcLtr}},
            /* 36 SZ */ {{stem}},
            /* 37 TY */
            {{cross1, cross2, line({{5 * u, v}, {3 * u, 3 * v}}),
              line({{7 * u, 7 * v}, {5 * u, H - v}})}},
            /* 38 ZS */
            {{line({{W2, H - v}, {W2, v}}), line({{u, v}, {5 * u, 5.6 * v}, {9 * u, v}})}},
        };
    }();
    return table;
}

// The grid symbols' values, the derived lengths included.
struct Symbols {
    double W, H, W2, H2, u, v, d, e, dp, ep;
};

// Fixed twips the corner strokes of Ü reach further in, at every cell size.
constexpr double UmlautReach = 41;

// d works out to (sqrt(2) - 1) times W2: for W2 = 135 the root is about 190.9, d about 55.9 and d'
// about 96.9. The returned braces must follow the field order of Symbols.
Symbols symbolsOf(const GridValues& g) {
    const double w2 = g.W2, h2 = g.H2;
    const double d = std::abs(w2 - std::sqrt(2 * w2 * w2));
    const double e = std::abs(h2 - std::sqrt(2 * h2 * h2));
    return {double(g.W),     double(g.H),    w2, h2, double(g.u), double(g.v), d, e,
            d + UmlautReach, e + UmlautReach};
}

// A value as the drawing call receives it: single precision twips.
double evaluate(const Term& t, const Symbols& s) {
    // The sum is formed in double and rounded to float once, at the end; returning it as double
    // only widens the rounded value.
    const double value = t.one + t.W * s.W + t.H * s.H + t.W2 * s.W2 + t.H2 * s.H2 + t.u * s.u +
                         t.v * s.v + t.d * s.d + t.e * s.e + t.dp * s.dp + t.ep * s.ep;
    return static_cast<float>(value);
}

QPointF evaluate(const XY& p, const Symbols& s) {
    return {evaluate(p.x, s), evaluate(p.y, s)};
}

// No case split by kind is needed: fields that a kind does not use have all weights 0 and resolve
// to 0.
Stroke resolve(const StrokeDef& def, const Symbols& s) {
    Stroke stroke;
    stroke.kind = def.kind;
    for (const XY& p : def.points)
        stroke.points.append(evaluate(p, s));
    stroke.centre = evaluate(def.centre, s);
    stroke.radius = evaluate(def.radius, s);
    stroke.startAngle = def.startTurns * QuarterTurn;
    stroke.endAngle = def.endTurns * QuarterTurn;
    return stroke;
}

// Returns a copy, since the left-to-right case overwrites arcs. The n-th arc is replaced whole,
// centre and radius included; lines and circles stay. For Ö the two arcs are exchanged and the two
// umlaut strokes kept.
std::vector<StrokeDef> definitionsFor(const GlyphDef& glyph, Direction direction) {
    if (direction == Direction::RightToLeft)
        return glyph.strokes;
    std::vector<StrokeDef> strokes = glyph.strokes;
    std::size_t next = 0;
    for (StrokeDef& stroke : strokes)
        if (stroke.kind == Stroke::Kind::Arc)
            stroke = glyph.leftToRightArcs.at(next++);
    return strokes;
}

// Screen angle a seen in a mirror (x -> -x).
double mirroredAngle(double a) {
    // This is a true reflection, so it uses exact pi and not the table's 3.14: right (0) goes to
    // left (pi), and top (pi / 2) stays.
    return std::numbers::pi - a;
}

} // namespace

double arcSweep(double startAngle, double endAngle) {
    // fmod keeps the sign of the difference, so an arc that passes 3 o'clock comes out negative
    // and gains a turn: 4.71 to 1.57 gives -3.14, then about 3.143. Equal angles give 0 and so
    // become a full turn.
    double sweep = std::fmod(endAngle - startAngle, 2 * std::numbers::pi);
    if (sweep <= 0)
        sweep += 2 * std::numbers::pi;
    return sweep;
}

std::vector<Stroke> glyphStrokesUnmirrored(int glyphNumber, const GridValues& grid,
                                           Direction direction) {
    // This must precede the table lookup, where number 1 is entry 0 and at() throws outside the
    // table.
    if (glyphNumber < FirstGlyphNumber || glyphNumber > LastGlyphNumber)
        return {};
    const Symbols symbols = symbolsOf(grid);
    std::vector<Stroke> strokes;
    for (const StrokeDef& def : definitionsFor(strokeTable().at(glyphNumber - 1), direction)) {
        Stroke stroke = resolve(def, symbols);
        if (direction == Direction::LeftToRight && stroke.kind == Stroke::Kind::Arc) {
            // The left-to-right arcs are given in screen angles of the mirrored
            // pad; seen unmirrored they run the other way round.
            const double start = mirroredAngle(stroke.endAngle);
            // Start and end swap because a reflection reverses the direction of travel:
            // bigArcLtr's 1.57 to 4.71 becomes about -1.57 to 1.57, the right half again. `start`
            // has to be computed before endAngle is overwritten.
            stroke.endAngle = mirroredAngle(stroke.startAngle);
            stroke.startAngle = start;
        }
        strokes.push_back(std::move(stroke));
    }
    return strokes;
}

std::vector<Stroke> glyphStrokes(int glyphNumber, const GridValues& grid, Direction direction) {
    if (direction == Direction::RightToLeft)
        return glyphStrokesUnmirrored(glyphNumber, grid, direction);
    const Symbols symbols = symbolsOf(grid);
    std::vector<Stroke> strokes;
    if (glyphNumber < FirstGlyphNumber || glyphNumber > LastGlyphNumber)
        return strokes;
    for (const StrokeDef& def : definitionsFor(strokeTable().at(glyphNumber - 1), direction)) {
        Stroke stroke = resolve(def, symbols);
        for (QPointF& p : stroke.points)
            p.setX(grid.W - p.x());
        // Only the centre moves. The left-to-right arcs are already written in the pad's screen
        // angles, so converting those too would turn the bulge back.
        stroke.centre.setX(grid.W - stroke.centre.x());
        strokes.push_back(std::move(stroke));
    }
    return strokes;
}
