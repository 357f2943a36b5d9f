#pragma once

#include <QAbstractButton>

// One of the print window's spin buttons `picSpinDown` and `picSpinUp`: a 25 x 25
// pixel picture of a triangle pointing left (decrease) or right (increase), drawn
// raised, and pressed in for as long as the mouse button is held down on it.
class SpinPicture : public QAbstractButton {
    Q_OBJECT
public:
    enum class Direction { Decrease, Increase };
    SpinPicture(Direction direction, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {25, 25}; }

    // The face as it is drawn, raised or pressed in.
    static QImage face(Direction direction, bool pressed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction direction_;
};
