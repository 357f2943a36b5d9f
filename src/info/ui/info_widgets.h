#pragma once

#include "app/twips.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QGroupBox;
class QPushButton;

// Small pieces the information window's tabs are built from. Places and sizes
// are given in twips, as the window was laid out.

// Twips to whole pixels on the screen the windows open on.
inline int px(int twips) {
    return twipsToPixels(twips);
}
QRect twipsRect(int x, int y, int width, int height);

// The tab pages stand below the tab strip: their controls are laid out as if the
// strip were this tall, so this much is taken off every top-level control's y.
constexpr int PageTopTwips = 1380;

// A label at (x, y) twips; a width of 0 makes it follow its text.
QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height,
                  const QColor& foreground, const QColor& background, bool bold,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A caption without a background of its own.
QLabel* makeCaption(QWidget* parent, const QString& text, int x, int y, const QColor& color,
                    bool bold = true);
QGroupBox* makeFrame(QWidget* parent, const QString& caption, int x, int y, int width, int height);
QPushButton* makeButton(QWidget* parent, const QString& text, const QString& tip, int x, int y,
                        int width, int height);
// A locked (read-only) bold text box.
QLineEdit* makeValueBox(QWidget* parent, int x, int y, int width, int height,
                        const QColor& foreground, const QColor& background = Qt::white,
                        Qt::Alignment alignment = Qt::AlignLeft);

// A picture box keeping its drawing in an image; it shows the image as it is.
class InfoPicture : public QWidget {
    Q_OBJECT
public:
    explicit InfoPicture(QWidget* parent = nullptr);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // Replaces the drawing and repaints.
    void setImage(const QImage& image);
    // Sizes the box to its image, as pictures sized to their bitmap do.
    void fitToImage();

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

// The time spins' arrows (25 x 25 pixels): increase points right, decrease left;
// a pressed arrow looks pushed in.
QImage spinArrow(bool increase, bool pressed);
