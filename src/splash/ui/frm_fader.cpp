/*
 * Plays the splash as a full-screen window, driven by elapsed time. The timer only asks showMoment
 * to catch up from the last shown moment to the present one, so late ticks skip no pattern step or
 * tile. Two images carry the picture: frame_ holds the gradient and the pattern, canvas_ the same
 * with the strips on top, and the dissolve copies tiles of frame_ back into canvas_. The end,
 * whether reached by time, key, click or closing, emits finished once.
 */
#include "splash/ui/frm_fader.h"

#include "app/twips.h"
#include "splash/tile_order.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

// Each figure step counts as one repaint of a 60 Hz screen on the clock the colour
// changes are timed by, so the pattern looks the same whatever the frame rate.
constexpr double StepSeconds = 1.0 / 60;
constexpr int TickMs = 15;

const QColor FormBackColor(0, 0, 192);

} // namespace

// The pattern and the tile order both draw from random_, and the pattern keeps a reference to it,
// so random_ must be declared before them: members are built in the order of declaration.
frmFader::frmFader(quint32 seed)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      random_(seed), pattern_(patternKindFor(random_.next()), random_),
      tileOrder_(makeTileOrder(random_)), titleFont_(splashTitleFont()),
      textFont_(splashTextFont()) {
    setObjectName("frmFader");
    setWindowTitle("Form1");
    // paintEvent covers the whole window, so Qt needn't clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::WaitCursor);
    setFocusPolicy(Qt::StrongFocus);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(TickMs);
    connect(&timer_, &QTimer::timeout, this, &frmFader::tick);
}

frmFader::~frmFader() = default;

void frmFader::play() {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    showFullScreen();
    raise();
    activateWindow();
    // Comes after showing, because the images take their size and pixel ratio from the window, and
    // before the clock starts, so that preparing them uses up none of the animation.
    prepareFrame();
    clock_.start();
    timer_.start();
}

void frmFader::playToEnd() {
    play();
    // If the animation ended inside play, the signal has already gone out and the loop below would
    // never quit.
    if (finished_)
        return;
    QEventLoop loop;
    connect(this, &frmFader::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

void frmFader::prepareFrame() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    frame_ = QImage(pixels, QImage::Format_RGB32);
    frame_.setDevicePixelRatio(ratio);
    frame_.fill(FormBackColor);
    {
        QPainter p(&frame_);
        paintGradient(p, rect());
    }
    // Copied after the gradient is drawn, so both images start out equal.
    canvas_ = frame_;
    const double tpp = twipsPerPixel(screen());
    strips_ = placeStrips(size(), tpp);
    update();
}

void frmFader::tick() {
    showMoment(clock_.elapsed());
}

void frmFader::showMoment(qint64 elapsedMs) {
    if (finished_ || frame_.isNull())
        return;
    const SplashMoment m = splashMomentAt(elapsedMs, pattern_.plan().steps, durations_);
    drawPatternSteps(m.patternSteps);
    // Once the dissolve has begun the strips stand finished; a jump past their
    // stages still draws them once before their tiles go.
    if (m.stripsShown && shown_.tilesDissolved == 0)
        drawStrips(m);
    dissolveTiles(m.tilesDissolved);
    // Recorded last, since the drawing calls above compare the new moment with the old one.
    shown_ = m;
    update();
    if (m.finished) {
        // Set before the signal, so that a receiver that closes the window comes back into finish
        // without a second signal.
        finished_ = true;
        timer_.stop();
        emit finished();
    }
}

// Jumps to the last moment, which draws all that is left in one go. Before prepareFrame there is
// nothing to draw, and only the signal is sent.
void frmFader::finish() {
    if (!frame_.isNull()) {
        showMoment(durations_.total());
    } else if (!finished_) {
        finished_ = true;
        emit finished();
    }
}

void frmFader::drawPatternSteps(int upTo) {
    if (upTo <= shown_.patternSteps)
        return;
    const qreal pen = devicePixelRatioF();
    QPainter onFrame(&frame_);
    QPainter onCanvas(&canvas_);
    for (QPainter* p : {&onFrame, &onCanvas}) {
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setTransform(patternTransform(size()));
    }
    for (int step = shown_.patternSteps; step < upTo; ++step) {
        // Step numbers start at 0 but their clock at 1/60, because the colours are set only when
        // the clock is past 0. The same drawing goes to both images, so the picture uncovered
        // later matches what surrounds the strips.
        for (const FigureDrawing& d : pattern_.DoGraphics((step + 1) * StepSeconds)) {
            paintFigure(onFrame, d, pen);
            paintFigure(onCanvas, d, pen);
        }
    }
}

void frmFader::drawStrips(const SplashMoment& m) {
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double tpp = twipsPerPixel(screen());
    const int shown = twipsToPixels(m.openedTwips, tpp);
    const bool titled = m.titleFade > 0;
    paintStrip(p, strips_.top, shown, titled ? splashTitle() : QString(), titleFont_,
               fadeInColour(m.titleFade));
    // The latest stage wins: the notice replaces the version text, which by then has sunk into the
    // blue. Each strip is filled afresh, so no earlier print shows through.
    if (m.noticeFade > 0)
        paintStrip(p, strips_.bottom, shown, splashNotice(), textFont_, fadeInColour(m.noticeFade));
    else if (m.versionFadeOut > 0)
        paintStrip(p, strips_.bottom, shown, splashVersion(), textFont_,
                   fadeOutColour(m.versionFadeOut));
    else
        paintStrip(p, strips_.bottom, shown, titled ? splashVersion() : QString(), textFont_,
                   fadeInColour(m.titleFade));
}

// Tiles gone this time are painted black and give way to the picture behind at
// the next moment; the last moment leaves none black.
void frmFader::dissolveTiles(int upTo) {
    const int done = shown_.tilesDissolved;
    // Nothing to do only when no new tile goes and none is still black. With 100 tiles done, black
    // from 60 and upTo 130, entries 60 to 99 get the picture, 100 to 129 turn black, and black
    // then starts from 100.
    if (upTo <= done && lastBlackFrom_ >= done)
        return;
    QPainter p(&canvas_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = lastBlackFrom_; i < done; ++i)
        dissolveTile(p, tileOrder_[size_t(i)], false);
    const bool last = upTo == TileCount;
    for (int i = done; i < upTo; ++i)
        dissolveTile(p, tileOrder_[size_t(i)], !last);
    lastBlackFrom_ = last ? upTo : done;
}

void frmFader::dissolveTile(QPainter& p, int tileNumber, bool black) {
    const qreal ratio = frame_.devicePixelRatio();
    for (const QRect& strip : {strips_.top, strips_.bottom}) {
        const QRect tile = tileRect(tileNumber, strip.size()).translated(strip.topLeft());
        if (black) {
            p.fillRect(tile, Qt::black);
        } else {
            // The source is in image pixels and the target in window units: at ratio 2, a tile at
            // x = 100 is read from x = 200.
            const QRectF source(tile.x() * ratio, tile.y() * ratio, tile.width() * ratio,
                                tile.height() * ratio);
            p.drawImage(QRectF(tile), frame_, source);
        }
    }
}

void frmFader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // There is no canvas until play has prepared it; a paint before that shows the plain back
    // colour.
    if (canvas_.isNull())
        p.fillRect(rect(), FormBackColor);
    else
        p.drawImage(0, 0, canvas_);
}

void frmFader::keyPressEvent(QKeyEvent*) {
    finish();
}

void frmFader::mousePressEvent(QMouseEvent*) {
    finish();
}

// Closed from outside (the start routine, the window manager) the animation ends,
// so no one waits on it.
void frmFader::closeEvent(QCloseEvent* event) {
    finish();
    QWidget::closeEvent(event);
}
