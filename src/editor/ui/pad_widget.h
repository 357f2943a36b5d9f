#pragma once

#include <QFrame>
#include <QImage>

// A write pad on screen: a bordered box that shows its back buffer and reports the
// mouse in client (buffer) pixels. All drawing happens in the buffer; painting
// only copies it.
class PadWidget : public QFrame {
    Q_OBJECT
public:
    explicit PadWidget(QWidget* parent = nullptr);

    // The picture shown; the pad keeps a pointer, the owner keeps the image alive
    // and calls update() after drawing into it.
    void setBuffer(const QImage* buffer);
    const QImage* buffer() const { return buffer_; }

    // Size of the client area (inside the border) in pixels.
    QSize clientSize() const { return contentsRect().size(); }

    // Background shown where the buffer does not reach.
    void setBackground(const QColor& color);

    // The widget the mouse wheel over the pad goes to (the scroll bar beside it).
    void setWheelTarget(QWidget* target) { wheelTarget_ = target; }

    // Thin red lines drawn over the picture (the spell checker's marks), in client
    // pixels. They are no part of the picture: printing and export never see them.
    void setUnderlines(const QList<QRect>& lines);
    const QList<QRect>& underlines() const { return underlines_; }

signals:
    void mousePressed(QPoint pos, Qt::MouseButton button);
    void mouseMoved(QPoint pos, Qt::MouseButtons buttons);
    void mouseReleased(QPoint pos, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPoint clientPos(const QPointF& widgetPos) const;

    const QImage* buffer_ = nullptr;
    QColor background_ = Qt::white;
    QWidget* wheelTarget_ = nullptr;
    QList<QRect> underlines_;
};
