#pragma once

#include <QFont>
#include <optional>

// The one font shared by the Hungarian font maker and the rotated chart labels.
// Whoever makes a new font first lets go of the one held here; a released slot
// holds nothing. QFont is a value, so "releasing" only drops this reference, but
// the rule keeps one owner at a time, as the windows expect.
class SharedFontSlot {
public:
    // Releases the font held, if any, and keeps `font` in its place.
    void hold(const QFont& font);
    // Drops the font held; afterwards holdsFont() is false.
    void release();

    bool holdsFont() const { return font_.has_value(); }
    // The font held, or nullptr when the slot is empty.
    const QFont* font() const { return font_ ? &*font_ : nullptr; }

private:
    std::optional<QFont> font_;
};
