#pragma once

#include <QImage>
#include <QWidget>

// A picture box that keeps its drawing: whatever is drawn into image() stays on
// screen until drawn over, also after the window was covered.
class PictureBox : public QWidget {
public:
    PictureBox(const QColor& background, QWidget* parent);

    // The drawing, the widget's own size; call update() after drawing into it.
    QImage& image();
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Also when drawn into while hidden, before any resize event came.
    void fitImage();

    QColor background_;
    QImage image_;
};
