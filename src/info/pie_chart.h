#pragma once

#include <QColor>
#include <QImage>

// A picture the pie charts are drawn on: its image and the pen colour it keeps
// between drawings (black until a pie has been drawn on it, white after).
struct PieCanvas {
    QImage image;
    QColor foreground = Qt::black;
    int twipsPerPixel = 15;

    // A canvas of widthTwips x heightTwips, cleared to `background`.
    static PieCanvas make(int widthTwips, int heightTwips, const QColor& background = Qt::white,
                          int twipsPerPixel = 15);
};

// The pie drawer of the memory and drive tabs: set the canvas and the fraction,
// then draw. The fraction is the free share, 0..1.
class Drawing {
public:
    void Canavas(PieCanvas& canvas) { canvas_ = &canvas; }
    void Percent(float fraction) { fraction_ = fraction; }

    // The pie (a hair-thin light cyan slice at the zero direction, the free share
    // light red, the used share light magenta) centred half the canvas height from
    // its top-left corner, radius 400 twips, and the "Free" and "Used" legends to
    // its right. Fractions nearer than 0.006 to 0 or 1 are drawn as 0.006 or 0.994
    // so that both slices stay visible. Does nothing without a canvas.
    void DrawIt();

    // The fraction the free slice is drawn with.
    static float drawnFraction(float fraction);

private:
    PieCanvas* canvas_ = nullptr;
    float fraction_ = 0;
};
