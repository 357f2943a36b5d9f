#pragma once

#include "fonts/runic_font_maker.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

// The box behind the ten weight options: the sample lines, one per option, in
// the runic colours.
class WeightOptionsHolder : public QWidget {
    Q_OBJECT
public:
    explicit WeightOptionsHolder(QWidget* parent = nullptr);

    void setColors(const QColor& fore, const QColor& back);
    void setSamples(const QList<WeightSample>& samples);
    const QList<WeightSample>& samples() const { return samples_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fore_ = Qt::black;
    QColor back_ = QColor(192, 192, 192);
    QList<WeightSample> samples_;
};

// The minus and plus magnifier pictures beside the size scroll bar.
QPixmap magnifierIcon(int edge, bool plus, qreal devicePixelRatio);
