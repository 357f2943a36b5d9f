#pragma once

#include "keyboard/keyboard_choice.h"

#include <QRectF>
#include <QString>
#include <vector>

// The keyboard the pictures show: a main block of five rows (the digit row from
// the backquote key to the backslash key and Backspace, the Tab row, the Caps Lock
// row, the Shift row and the bottom row with the space bar) and a navigation block
// to its right (Insert, Home, Page Up over Delete, End, Page Down, the four arrow
// keys below). Places are in key units: a letter key is 1 x 1, the drawing is
// KeyboardWidthUnits x KeyboardHeightUnits, origin top-left.

constexpr double KeyboardWidthUnits = 19;
constexpr double KeyboardHeightUnits = 5;

// The keys without a character of their own.
enum class KeyRole {
    Character, // a key that types key-text characters
    Backspace,
    Tab,
    Enter,
    CapsLock,
    LeftShift,
    RightShift,
    Control,
    Alt,
    Space,
    Insert,
    Home,
    PageUp,
    Delete,
    End,
    PageDown,
    Up,
    Left,
    Down,
    Right,
};

struct KeyCap {
    QRectF rect;  // the key cap; for Enter its lower part, which carries the label
    QRectF upper; // Enter only: the part in the Tab row (the key is an L)
    KeyRole role = KeyRole::Character;
    char plain = 0;   // Character keys: the character of a plain press
    char shifted = 0; // Character keys: the character of Shift + key
};

// Every key of the drawing, row by row from the top, left to right.
const std::vector<KeyCap>& keyboardKeys();

// What one key cap shows in a picture: a runic glyph (glyph number 1..39, the
// letter of glyph code glyphNumber - 1) or a text (empty for a blank cap).
struct KeyLabel {
    QString text;
    int glyphNumber = 0;

    bool isBlank() const { return text.isEmpty() && glyphNumber == 0; }
    friend bool operator==(const KeyLabel&, const KeyLabel&) = default;
};

// The label of `key` in `picture`. Letter keys carry the Hungarian letter or the
// runic glyph of their character's glyph code (blank when the character is not a
// letter of the key text); digit and punctuation keys carry their printed
// character in every letter picture; the editing picture names only the editing
// and navigation keys (Bk, Enter, Caps, Shift, Space-Bar, Ins, Hm, Pup, Del, End,
// Pdn and the arrows).
KeyLabel keyLabel(const KeyCap& key, KeyboardPicture picture);

// The labels of every key of keyboardKeys(), in the same order.
std::vector<KeyLabel> keyLabels(KeyboardPicture picture);
