/*
 * Keeps a picture the size of the widget, which others draw into through image() and paintEvent
 * copies to the screen, so it survives repaints.
 */
#include "concordance/ui/picture_box.h"

#include <QPainter>

PictureBox::PictureBox(const QColor& background, QWidget* parent)
    : QWidget(parent), background_(background) {}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

QImage& PictureBox::image() {
    fitImage();
    return image_;
}

void PictureBox::resizeEvent(QResizeEvent*) {
    fitImage();
}

void PictureBox::fitImage() {
    if (image_.size() == size())
        return;
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(background_);
    // The temporary painter ends with this statement, before resized is copied; any newly gained
    // area keeps the background colour.
    QPainter(&resized).drawImage(0, 0, image_);
    image_ = resized;
}
