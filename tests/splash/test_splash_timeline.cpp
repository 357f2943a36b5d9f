// The splash's stages on its clock and the colours of its fading texts.
#include "splash/splash_timeline.h"
#include "splash/tile_order.h"

#include <gtest/gtest.h>

namespace {

// The title fades from the strip's blue to black and the version from black back to that blue,
// where it vanishes into the strip. In both fades steps 0 and 1 give the same colour; the title's
// blue first drops at step 2, to 254.
TEST(SplashFades, TitleEndsBlackAndVersionEndsInTheBlue) {
    EXPECT_EQ(fadeInColour(0), stripBlue());
    EXPECT_EQ(fadeInColour(1), QColor(0, 0, 255));
    EXPECT_EQ(fadeInColour(2), QColor(0, 0, 254));
    EXPECT_EQ(fadeInColour(FadeSteps), QColor(0, 0, 0));
    EXPECT_EQ(fadeOutColour(0), QColor(0, 0, 0));
    EXPECT_EQ(fadeOutColour(1), QColor(0, 0, 0));
    EXPECT_EQ(fadeOutColour(FadeSteps), QColor(0, 0, 255));
    EXPECT_EQ(fadeOutColour(FadeSteps), stripBlue());
}

// The second argument is the pattern's full step count, which patternSteps must reach exactly. The
// end is inclusive: 2500 ms is finished, 2499 is not.
TEST(SplashMoment, RunsAboutTwoAndAHalfSeconds) {
    const SplashDurations d;
    EXPECT_EQ(d.total(), 2500);
    const SplashMoment start = splashMomentAt(0, 156);
    EXPECT_EQ(start.patternSteps, 0);
    EXPECT_FALSE(start.stripsShown);
    EXPECT_FALSE(start.finished);
    const SplashMoment end = splashMomentAt(d.total(), 156);
    EXPECT_EQ(end.patternSteps, 156);
    EXPECT_EQ(end.openedTwips, StripWidthTwips);
    EXPECT_EQ(end.titleFade, FadeSteps);
    EXPECT_EQ(end.versionFadeOut, FadeSteps);
    EXPECT_EQ(end.noticeFade, FadeSteps);
    EXPECT_EQ(end.tilesDissolved, TileCount);
    EXPECT_TRUE(end.finished);
    EXPECT_FALSE(splashMomentAt(d.total() - 1, 156).finished);
}

// Millisecond by millisecond every count only grows, and a stage begins only once
// the one before it is complete.
TEST(SplashMoment, StagesFollowOneAnother) {
    SplashMoment before;
    for (qint64 ms = 0; ms <= 2600; ++ms) {
        const SplashMoment m = splashMomentAt(ms, 120);
        EXPECT_GE(m.patternSteps, before.patternSteps);
        EXPECT_GE(m.openedTwips, before.openedTwips);
        EXPECT_GE(m.titleFade, before.titleFade);
        EXPECT_GE(m.versionFadeOut, before.versionFadeOut);
        EXPECT_GE(m.noticeFade, before.noticeFade);
        EXPECT_GE(m.tilesDissolved, before.tilesDissolved);
        if (m.stripsShown) {
            EXPECT_EQ(m.patternSteps, 120) << ms;
        }
        if (m.titleFade > 0) {
            EXPECT_EQ(m.openedTwips, StripWidthTwips) << ms;
        }
        if (m.versionFadeOut > 0) {
            EXPECT_EQ(m.titleFade, FadeSteps) << ms;
        }
        if (m.noticeFade > 0) {
            EXPECT_EQ(m.versionFadeOut, FadeSteps) << ms;
        }
        if (m.tilesDissolved > 0) {
            EXPECT_EQ(m.noticeFade, FadeSteps) << ms;
        }
        before = m;
    }
}

// The finished strips stand still for 400 ms before the dissolve.
TEST(SplashMoment, PausesBeforeTheDissolve) {
    const SplashDurations d;
    // The pause is left out of this sum, so it begins at noticeDone. No tile may go at 400 ms
    // after it, and at 401 at least one must already be gone.
    const qint64 noticeDone = d.pattern + d.opening + d.fadeIn + d.fadeOut + d.notice;
    EXPECT_EQ(splashMomentAt(noticeDone, 120).noticeFade, FadeSteps);
    EXPECT_EQ(splashMomentAt(noticeDone + 400, 120).tilesDissolved, 0);
    EXPECT_GT(splashMomentAt(noticeDone + 401, 120).tilesDissolved, 0);
}

} // namespace
