#pragma once

#include "keyboard/keyboard_choice.h"

#include <QImage>
#include <QRectF>
#include <QSize>

// The seven keyboard pictures, drawn black on white from the key table and the
// glyph mapping: key caps with their Hungarian letters, runic glyphs (the same
// strokes as the runic sheets) or editing names.

// Edge of a letter key in logical pixels for a screen whose available area is
// `screen`: the picture takes a little over half the screen's width, leaves room
// below it for the window's options, and its keys stay between 30 and 60 pixels.
// 39 on a 1366 x 768 screen, 54 on 1920 x 1080.
int keyUnitPixels(const QSize& screen);

// The picture's size in logical pixels for keys of `unitPixels`.
QSize keyboardPictureSize(int unitPixels);

struct KeyCap;

// Where a key's cap (the part that carries its label) lies in the picture, in
// logical pixels.
QRectF keyCapRect(const KeyCap& key, int unitPixels);

// One picture: keyboardPictureSize(unitPixels) logical pixels, drawn at
// `devicePixelRatio` device pixels per pixel and carrying that ratio.
QImage drawKeyboardPicture(KeyboardPicture picture, int unitPixels, qreal devicePixelRatio = 1);
