/*
 * Builds the labels, frames, buttons and value boxes of the pages, turning twips into pixels at
 * the moment each one is placed. Colours and weight go through two small helpers that change a
 * copy of the widget's palette or font and set it back, leaving its other settings alone.
 * InfoPicture paints a stored image and turns left-button events into signals, and spinArrow draws
 * the arrow faces.
 */
#include "info/ui/info_widgets.h"

#include "app/ui/button_face.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

QRect twipsRect(int x, int y, int width, int height) {
    return {px(x), px(y), px(width), px(height)};
}

namespace {

void setColors(QWidget* widget, const QColor& foreground, const QColor& background) {
    QPalette palette = widget->palette();
    // Labels draw with WindowText and Window, line edits with Text and Base; setting both pairs
    // lets one helper serve either kind.
    palette.setColor(QPalette::WindowText, foreground);
    palette.setColor(QPalette::Text, foreground);
    // An invalid colour, such as a default QColor(), means no background: the parent shows
    // through.
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

void setBold(QWidget* widget, bool bold) {
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace

QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height,
                  const QColor& foreground, const QColor& background, bool bold,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    setColors(label, foreground, background);
    setBold(label, bold);
    label->setAlignment(alignment);
    if (width > 0) {
        label->setGeometry(twipsRect(x, y, width, height));
    } else {
        // adjustSize measures the text with the current font, so it has to come after setBold.
        label->move(px(x), px(y));
        label->adjustSize();
    }
    return label;
}

QLabel* makeCaption(QWidget* parent, const QString& text, int x, int y, const QColor& color,
                    bool bold) {
    return makeLabel(parent, text, x, y, 0, 0, color, QColor(), bold);
}

QGroupBox* makeFrame(QWidget* parent, const QString& caption, int x, int y, int width, int height) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(twipsRect(x, y, width, height));
    return frame;
}

QPushButton* makeButton(QWidget* parent, const QString& text, const QString& tip, int x, int y,
                        int width, int height) {
    auto* button = new QPushButton(text, parent);
    button->setToolTip(tip);
    button->setGeometry(twipsRect(x, y, width, height));
    // In a dialog push buttons are auto-default, and Enter could press one; this turns that off.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* makeValueBox(QWidget* parent, int x, int y, int width, int height,
                        const QColor& foreground, const QColor& background,
                        Qt::Alignment alignment) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setAlignment(alignment);
    setColors(box, foreground, background);
    setBold(box, true);
    box->setGeometry(twipsRect(x, y, width, height));
    return box;
}

InfoPicture::InfoPicture(QWidget* parent) : QWidget(parent) {}

void InfoPicture::setImage(const QImage& image) {
    image_ = image;
    update();
}

// setImage does not resize the box, so call this after it when the size should follow the new
// image.
void InfoPicture::fitToImage() {
    resize(image_.size());
}

void InfoPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void InfoPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit pressed();
}

void InfoPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // released is emitted wherever the button comes up, so an action begun on pressed can always
    // end; clicked follows only if the pointer is still inside.
    emit released();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

QImage spinArrow(bool increase, bool pressed) {
    QImage image = bevelledButtonFace(25, pressed);
    QPainter painter(&image);
    // A pressed arrow moves one pixel right and down with its face.
    const int shift = pressed ? 1 : 0;
    QPainterPath arrow;
    if (increase) {
        arrow.moveTo(8 + shift, 6 + shift);
        arrow.lineTo(17 + shift, 12 + shift);
        arrow.lineTo(8 + shift, 18 + shift);
    } else {
        // This mirrors the other arrow within the 25 pixels, x becoming 24 - x: 8 turns into 16
        // and the tip at 17 into 7.
        arrow.moveTo(16 + shift, 6 + shift);
        arrow.lineTo(7 + shift, 12 + shift);
        arrow.lineTo(16 + shift, 18 + shift);
    }
    arrow.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(arrow, QColor(0, 0, 128));
    return image;
}
