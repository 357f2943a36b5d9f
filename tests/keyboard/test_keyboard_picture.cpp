/*
 * These tests check the drawn keyboard pictures pixel by pixel against the key table. keyboardKeys
 * gives the caps, keyCapRect places each cap in the image for a given unit, and keyLabel says what
 * it should show, so the same table drives the drawing and the check. The remaining tests cover
 * the size rules: density scaling, and the unit chosen for a screen.
 */
#include "keyboard/keyboard_keys.h"
#include "keyboard/keyboard_picture.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

using P = KeyboardPicture;

// Stops at the first pixel darker than mid grey. The bounds are inclusive because QRect's bottom
// and right are its last row and column; the area must lie inside the image.
bool hasInk(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

TEST(KeyboardPicture, EveryLabelIsDrawnInsideItsCapAndBlankCapsStayEmpty) {
    constexpr int unit = 40;
    for (int i = 0; i < KeyboardPictureCount; ++i) {
        const auto picture = static_cast<P>(i);
        SCOPED_TRACE(i);
        const QImage image = drawKeyboardPicture(picture, unit);
        ASSERT_EQ(image.size(), keyboardPictureSize(unit));
        for (const KeyCap& key : keyboardKeys()) {
            // The middle of the cap, well inside its outline.
            const QRectF cap = keyCapRect(key, unit);
            // At unit 40 this trims 8 pixels from each side, which keeps the outline from counting
            // as ink on a blank cap.
            const QRect inside =
                cap.adjusted(0.2 * unit, 0.2 * unit, -0.2 * unit, -0.2 * unit).toAlignedRect();
            EXPECT_EQ(hasInk(image, inside), !keyLabel(key, picture).isBlank())
                << "key at " << key.rect.x() << ", " << key.rect.y();
        }
    }
}

TEST(KeyboardPicture, RunicPicturesShowTheGlyphsOfTheirDirection) {
    constexpr int unit = 40;
    const QImage ltr = drawKeyboardPicture(P::Picture1, unit);
    const QImage rtl = drawKeyboardPicture(P::picRsingle, unit);
    // A's glyph is not symmetric; its two forms are mirror images of each other.
    for (const KeyCap& key : keyboardKeys()) {
        if (key.plain != 'a')
            continue;
        const QRect cap = keyCapRect(key, unit).adjusted(6, 6, -6, -6).toAlignedRect();
        const QImage a = ltr.copy(cap);
        const QImage b = rtl.copy(cap);
        EXPECT_NE(a, b);
        // Mirrored about the cap's centre, within a pixel of antialiasing.
        const QImage mirrored = b.mirrored(true, false);
        // A pixel counts only if it differs from the mirrored pixel at its own place and from both
        // side neighbours, so an edge shifted by one column is forgiven. The columns run from 1 to
        // width - 2 so that x - 1 and x + 1 stay inside.
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 1; x + 1 < a.width(); ++x) {
                const int g = qGray(a.pixel(x, y)) < 128;
                if (g != (qGray(mirrored.pixel(x, y)) < 128) &&
                    g != (qGray(mirrored.pixel(x - 1, y)) < 128) &&
                    g != (qGray(mirrored.pixel(x + 1, y)) < 128))
                    ++differing;
            }
        EXPECT_LT(differing, a.width() * a.height() / 100);
    }
}

TEST(KeyboardPicture, DrawnAtTheScreensDensity) {
    const QImage sharp = drawKeyboardPicture(P::picHdouble, 40, 2);
    EXPECT_EQ(sharp.size(), 2 * keyboardPictureSize(40));
    EXPECT_EQ(sharp.devicePixelRatio(), 2);
}

TEST(KeyboardPicture, KeysAreLargeYetThePictureFitsTheScreen) {
    const struct {
        QSize screen;
        int unit;
    } cases[] = {{{1366, 728}, 39}, {{1920, 1040}, 54}, {{800, 600}, 30}, {{3840, 2160}, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.width());
        // The unit does not grow in proportion to the screen: 3840 is twice 1920, yet the unit
        // goes only from 54 to 60.
        const int unit = keyUnitPixels(c.screen);
        EXPECT_EQ(unit, c.unit);
        const QSize picture = keyboardPictureSize(unit);
        EXPECT_LE(picture.width(), c.screen.width());
        // Room below for the options (about 120 pixels) and the title bar.
        EXPECT_LE(picture.height() + 160, c.screen.height());
    }
}

} // namespace
