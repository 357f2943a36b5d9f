#pragma once

class QScreen;

// Twips (1440 to the inch) size the windows, their controls and the glyph cells;
// the screen's logical resolution turns them into pixels: 15 twips a pixel at
// 96 DPI, 10 at 144 DPI. Every window asks here, so all of them agree at any
// resolution.

// Twips per pixel at a logical resolution; 15 when the resolution is unknown.
double twipsPerPixel(double logicalDpi);

// Twips per pixel of a screen (its horizontal logical resolution); the primary
// screen when none is given, 15 when there is no screen at all.
double twipsPerPixel(const QScreen* screen);

// Whole pixels (cut, not rounded) of a length in twips on a screen, the primary
// one when none is given: how every window turns its twips layout into geometry.
int twipsToPixels(int twips, const QScreen* screen = nullptr);

// Twips per pixel as a whole number (nearest, an exact half to the even one, at
// least 1), for drawings laid out on whole twips per pixel (the runic grid, the
// pie charts).
int wholeTwipsPerPixel(const QScreen* screen = nullptr);
