// The splash window: its stages on screen, and a key press or a click ending it.
#include "splash/tile_order.h"
#include "splash/ui/frm_fader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void pressKey(QWidget* w, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

void click(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Counts the splash's finished() signals.
struct EndCounter {
    explicit EndCounter(frmFader& splash) {
        QObject::connect(&splash, &frmFader::finished, [this] { ++count; });
    }
    int count = 0;
};

bool stripHolds(const QImage& shot, const QRect& strip, const QColor& colour) {
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            if (shot.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST(frmFader, IsABorderlessTopmostFullScreenWindow) {
    frmFader splash(1);
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("Form1"));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    splash.play();
    EXPECT_TRUE(splash.isFullScreen());
    EXPECT_EQ(splash.cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(splash.isFinished());
}

// Before the dissolve the strips are blue with the title in black; afterwards
// every tile shows the picture behind, so no strip blue is left.
TEST(frmFader, StripsFadeTheirTextsAndDissolve) {
    frmFader splash(3);
    splash.play();
    const SplashDurations d;
    const qint64 paused = d.total() - d.dissolve - d.pause / 2;
    splash.showMoment(paused);
    EXPECT_EQ(splash.moment().noticeFade, FadeSteps);
    EXPECT_EQ(splash.moment().tilesDissolved, 0);
    QImage shot = splash.grab().toImage();
    const SplashStrips strips = splash.strips();
    EXPECT_EQ(shot.pixelColor(strips.top.topLeft() + QPoint(1, 1)), stripBlue());
    EXPECT_EQ(shot.pixelColor(strips.bottom.bottomRight() - QPoint(1, 1)), stripBlue());
    EXPECT_TRUE(stripHolds(shot, strips.top, Qt::black)) << "the title in black";
    EXPECT_TRUE(stripHolds(shot, strips.bottom, Qt::black)) << "the notice in black";

    splash.showMoment(d.total() - d.dissolve / 2);
    EXPECT_GT(splash.moment().tilesDissolved, 0);
    EXPECT_LT(splash.moment().tilesDissolved, TileCount);
    shot = splash.grab().toImage();
    EXPECT_TRUE(stripHolds(shot, strips.top, stripBlue())) << "half dissolved";

    EndCounter ended(splash);
    splash.showMoment(d.total());
    EXPECT_EQ(ended.count, 1);
    EXPECT_EQ(splash.moment().tilesDissolved, TileCount);
    shot = splash.grab().toImage();
    EXPECT_FALSE(stripHolds(shot, strips.top, stripBlue()));
    EXPECT_FALSE(stripHolds(shot, strips.bottom, stripBlue()));
}

TEST(frmFader, KeyPressOrClickEndsItAtOnce) {
    for (const bool key : {true, false}) {
        SCOPED_TRACE(key ? "key" : "click");
        frmFader splash(4);
        EndCounter ended(splash);
        splash.play();
        splash.showMoment(100);
        if (key)
            pressKey(&splash, Qt::Key_Space);
        else
            click(&splash);
        EXPECT_TRUE(splash.isFinished());
        EXPECT_EQ(ended.count, 1);
        EXPECT_EQ(splash.moment().patternSteps, patternPlan(splash.patternKind()).steps);
        EXPECT_EQ(splash.moment().tilesDissolved, TileCount);
    }
}

// playToEnd() returns when the animation ends, here at a key press during it;
// played to its end unhindered it takes about its 2.5 seconds.
TEST(frmFader, PlaysToItsEndOnTheClock) {
    frmFader pressed(5);
    QTimer::singleShot(200, &pressed, [&pressed] { pressKey(&pressed, Qt::Key_Escape); });
    QElapsedTimer clock;
    clock.start();
    pressed.playToEnd();
    EXPECT_TRUE(pressed.isFinished());
    EXPECT_LT(clock.elapsed(), 2000);

    frmFader whole(6);
    clock.restart();
    whole.playToEnd();
    EXPECT_TRUE(whole.isFinished());
    EXPECT_GE(clock.elapsed(), SplashDurations().total());
}

// Closed before its end (as the start routine may), it ends and nobody waits.
TEST(frmFader, ClosingEndsIt) {
    frmFader splash(7);
    EndCounter ended(splash);
    splash.play();
    splash.close();
    EXPECT_TRUE(splash.isFinished());
    EXPECT_EQ(ended.count, 1);
    frmFader unplayed(8);
    unplayed.close();
    EXPECT_TRUE(unplayed.isFinished());
}

} // namespace
