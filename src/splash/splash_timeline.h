#pragma once

#include <QColor>
#include <QtGlobal>

// Where the splash stands at a moment of its run. The splash is driven by a clock,
// not by the speed of repainting: every stage has its share of about 2.5 seconds,
// and a moment tells how far each stage has gone.

struct SplashDurations {
    int pattern = 700;  // the figure steps of the line pattern
    int opening = 300;  // both strips grow from width 0 to their full width
    int fadeIn = 250;   // the title and the version text fade in
    int fadeOut = 200;  // the version text fades back into the blue
    int notice = 200;   // the notice fades in
    int pause = 400;    // the finished strips stand still
    int dissolve = 450; // the 1800 tiles of each strip go
    int total() const { return pattern + opening + fadeIn + fadeOut + notice + pause + dissolve; }
};

// Width of the title strips in twips; the opening grows both strips to it.
constexpr int StripWidthTwips = 7095;
// Each fade prints its text 256 times, from one end of the blue to the other.
constexpr int FadeSteps = 256;

struct SplashMoment {
    int patternSteps = 0; // figure steps drawn, 0 .. the pattern's steps
    bool stripsShown = false;
    int openedTwips = 0;    // width of both strips, 0 .. StripWidthTwips
    int titleFade = 0;      // prints of the title and the version, 0 .. 256
    int versionFadeOut = 0; // prints of the version sinking back, 0 .. 256
    int noticeFade = 0;     // prints of the notice, 0 .. 256
    int tilesDissolved = 0; // 0 .. 1800
    bool finished = false;
};

// The splash `elapsedMs` after it started, for a pattern of `patternSteps` steps.
SplashMoment splashMomentAt(qint64 elapsedMs, int patternSteps,
                            const SplashDurations& durations = {});

// The colour of a text after `prints` prints of a fade-in: print b (0 .. 255) is in
// RGB(0, 0, 255 - b), so the last is black; before the first it is the strip's blue.
QColor fadeInColour(int prints);
// After `prints` prints of a fade-out from black: print b is in RGB(0, 0, b), so the
// text ends in the strip's blue, invisible.
QColor fadeOutColour(int prints);

// The strips' back colour, in which the texts start and into which the version sinks.
inline QColor stripBlue() {
    return QColor(0, 0, 255);
}
