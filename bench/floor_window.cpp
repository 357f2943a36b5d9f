// The floor of the key-to-screen probe (scripts/measure-key-latency.sh): a bare Qt
// window, maximized like the editor, that answers every key by copying one
// prepared cell into its back buffer and repainting that cell alone. Whatever the
// probe measures here is Qt's and the X server's share of a keystroke; the
// editor's figures are read against it.
//
//   floor_window [CELL_PIXELS]
//
// The window's title is FLOOR; the cells go left to right, row after row, and
// start again at the top once the window is full.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class FloorWindow : public QWidget {
public:
    explicit FloorWindow(int cellPixels) : cell_(cellPixels) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setWindowTitle(QStringLiteral("FLOOR"));
        glyph_ = QImage(cell_, cell_, QImage::Format_RGB32);
        glyph_.fill(Qt::white);
        QPainter p(&glyph_);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(cell_ / 4, cell_ - 3, cell_ / 2, 3);
        p.drawLine(cell_ / 2, 3, cell_ * 3 / 4, cell_ - 3);
    }

protected:
    void resizeEvent(QResizeEvent* /*event*/) override {
        buffer_ = QImage(size(), QImage::Format_RGB32);
        buffer_.fill(Qt::white);
        next_ = 0;
    }

    void keyPressEvent(QKeyEvent* event) override {
        event->accept();
        const int columns = std::max(1, width() / cell_);
        const int rows = std::max(1, height() / cell_);
        const QRect cellRect((next_ % columns) * cell_, (next_ / columns % rows) * cell_, cell_,
                             cell_);
        ++next_;
        QPainter(&buffer_).drawImage(cellRect.topLeft(), glyph_);
        update(cellRect);
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        for (const QRect& rect : event->region())
            p.drawImage(rect.topLeft(), buffer_, rect);
    }

private:
    int cell_;
    QImage glyph_;
    QImage buffer_;
    int next_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int cell = argc > 1 ? std::max(4, QString::fromLocal8Bit(argv[1]).toInt()) : 18;
    FloorWindow window(cell);
    // A bare X server has no window manager to maximize it (the editor does the same).
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
