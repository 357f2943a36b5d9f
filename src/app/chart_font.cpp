/*
 * Fills or empties one optional font; releasing an empty slot changes nothing.
 */
#include "app/chart_font.h"

void SharedFontSlot::hold(const QFont& font) {
    release();
    font_ = font;
}

void SharedFontSlot::release() {
    font_.reset();
}
