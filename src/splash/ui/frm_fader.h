#pragma once

#include "splash/line_pattern.h"
#include "splash/splash_scene.h"
#include "splash/splash_timeline.h"
#include "splash/unit_random.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <vector>

class QPainter;

// The start-up splash: a borderless full-screen window that plays its animation
// once (gradient, line pattern, the title strips opening, fading and dissolving)
// in about 2.5 seconds, then keeps its last picture until the start routine closes
// it. A key press or a click ends the animation at once.
class frmFader : public QWidget {
    Q_OBJECT
public:
    explicit frmFader(quint32 seed = UnitRandom::clockSeed());
    ~frmFader() override;

    // Shows the window over the whole screen and starts the animation.
    void play();
    // Plays it and returns once it has ended, letting events through meanwhile.
    void playToEnd();
    // Draws the animation as it stands `elapsedMs` after it started; a moment
    // earlier than the one shown changes nothing.
    void showMoment(qint64 elapsedMs);
    // Ends the animation at once on its last picture.
    void finish();

    bool isFinished() const { return finished_; }
    SplashMoment moment() const { return shown_; }
    PatternKind patternKind() const { return pattern_.kind(); }
    const std::vector<int>& tileOrder() const { return tileOrder_; }
    SplashStrips strips() const { return strips_; }

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void prepareFrame();
    void drawPatternSteps(int upTo);
    void drawStrips(const SplashMoment& m);
    void dissolveTiles(int upTo);
    void dissolveTile(QPainter& painter, int tileNumber, bool black);
    void tick();

    UnitRandom random_;
    LinePattern pattern_;
    std::vector<int> tileOrder_;
    SplashDurations durations_;
    SplashStrips strips_;
    QFont titleFont_;
    QFont textFont_;

    // The kept picture behind the strips (gradient and pattern), and what the
    // window shows, both at the screen's pixel density.
    QImage frame_;
    QImage canvas_;
    SplashMoment shown_;
    int lastBlackFrom_ = 0; // tiles from here on are still black on the canvas

    QTimer timer_;
    QElapsedTimer clock_;
    bool finished_ = false;
};
