#pragma once

#include <QImage>

// A square grey button face of `side` pixels, raised (lit at the top left, shaded at
// the bottom right) or, when pressed, sunk (the two swapped). The caller draws its
// arrow on it, shifted one pixel down and right when pressed.
QImage bevelledButtonFace(int side, bool pressed);
