#include "splash/splash_timeline.h"

#include "splash/tile_order.h"

#include <algorithm>

namespace {

// How many of `count` equal steps a stage of `duration` ms has made `elapsed` ms
// after it began: none before it, all once it is over.
int stepsMade(qint64 elapsed, int duration, int count) {
    if (elapsed <= 0)
        return 0;
    if (elapsed >= duration)
        return count;
    return static_cast<int>(elapsed * count / duration);
}

} // namespace

SplashMoment splashMomentAt(qint64 elapsedMs, int patternSteps, const SplashDurations& d) {
    SplashMoment m;
    qint64 t = elapsedMs;
    m.patternSteps = stepsMade(t, d.pattern, patternSteps);
    t -= d.pattern;
    m.stripsShown = t >= 0;
    m.openedTwips = stepsMade(t, d.opening, StripWidthTwips);
    t -= d.opening;
    m.titleFade = stepsMade(t, d.fadeIn, FadeSteps);
    t -= d.fadeIn;
    m.versionFadeOut = stepsMade(t, d.fadeOut, FadeSteps);
    t -= d.fadeOut;
    m.noticeFade = stepsMade(t, d.notice, FadeSteps);
    t -= d.notice + d.pause;
    m.tilesDissolved = stepsMade(t, d.dissolve, TileCount);
    m.finished = elapsedMs >= d.total();
    return m;
}

QColor fadeInColour(int prints) {
    if (prints <= 0)
        return stripBlue();
    return QColor(0, 0, 255 - (std::min(prints, FadeSteps) - 1));
}

QColor fadeOutColour(int prints) {
    if (prints <= 0)
        return Qt::black;
    return QColor(0, 0, std::min(prints, FadeSteps) - 1);
}
