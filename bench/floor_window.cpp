// The floor of the key-to-screen probe (scripts/measure-key-latency.sh): a bare Qt
// window, maximized like the editor, that answers every key by copying one of two
// prepared cells into its back buffer and repainting that one cell. Whatever the
// probe measures here is Qt's and the X server's share of a keystroke; the
// editor's figures are read against it.
//
//   floor_window [CELL_PIXELS] [--moving]
//
// The window's title is FLOOR. The cell is always the same one, as a key in the
// editor repaints where the one before it did (the caret's cell, the column
// panel): Qt then first waits for the X server to have read the last picture it
// sent from there. With --moving each key takes the next cell instead, left to
// right and row after row, which spares that wait.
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
    FloorWindow(int cellPixels, bool moving) : cell_(cellPixels), moving_(moving) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setWindowTitle(QStringLiteral("FLOOR"));
        for (int i = 0; i < 2; ++i) {
            glyphs_[i] = QImage(cell_, cell_, QImage::Format_RGB32);
            glyphs_[i].fill(Qt::white);
            QPainter p(&glyphs_[i]);
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(cell_ / 4, i ? 3 : cell_ - 3, cell_ / 2, i ? cell_ - 3 : 3);
            p.drawLine(cell_ / 2, i ? cell_ - 3 : 3, cell_ * 3 / 4, i ? 3 : cell_ - 3);
        }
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
        const int at = moving_ ? next_ : 0;
        const QRect cellRect((at % columns) * cell_, (at / columns % rows) * cell_, cell_, cell_);
        QPainter(&buffer_).drawImage(cellRect.topLeft(), glyphs_[next_ % 2]);
        ++next_;
        update(cellRect);
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        for (const QRect& rect : event->region())
            p.drawImage(rect.topLeft(), buffer_, rect);
    }

private:
    int cell_;
    bool moving_;
    QImage glyphs_[2];
    QImage buffer_;
    int next_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const bool moving = args.contains(QStringLiteral("--moving"));
    int cell = 18;
    for (const QString& arg : args.mid(1))
        if (arg.toInt() > 0)
            cell = std::max(4, arg.toInt());
    FloorWindow window(cell, moving);
    // A bare X server has no window manager to maximize it (the editor does the same).
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
