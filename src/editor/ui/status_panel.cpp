#include "editor/ui/status_panel.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace {

// Enough for every column of a row and the lines around the caret; past it the
// texts are laid out afresh.
constexpr qsizetype MaxLaidOut = 512;

} // namespace

StatusPanel::StatusPanel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

const StatusPanel::Line& StatusPanel::laidOut(const QString& text) {
    if (font() != laidOutFont_ || laidOut_.size() >= MaxLaidOut) {
        laidOut_.clear();
        laidOutFont_ = font();
    }
    auto found = laidOut_.find(text);
    if (found == laidOut_.end()) {
        Line line{QStaticText(text), QFontMetricsF(font()).horizontalAdvance(text)};
        line.glyphs.setTextFormat(Qt::PlainText);
        line.glyphs.prepare(QTransform(), font());
        found = laidOut_.insert(text, line);
    }
    return *found;
}

// The label's own picture: its frame, then the text aligned in the contents less
// the margin and the indent (half an x where the label has a frame, as QLabel
// indents it).
void StatusPanel::paintEvent(QPaintEvent* event) {
    const QString shown = text();
    // (An ampersand may be a mnemonic the label hides.)
    if (shown.contains(QLatin1Char('\n')) || shown.contains(QLatin1Char('&')) || wordWrap() ||
        !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    if (!contentsRect().contains(event->rect()))
        drawFrame(&p); // a new text repaints the contents only
    if (shown.isEmpty())
        return;
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indented = indent();
    if (indented < 0 && frameWidth() > 0)
        indented = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    const Qt::Alignment align =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    if (indented > 0) {
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indented);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indented);
    }
    const Line& line = laidOut(shown);
    const qreal width = line.width;
    const QPointF at(align & Qt::AlignLeft    ? area.left()
                     : align & Qt::AlignRight ? area.left() + area.width() - width
                                              : area.left() + (area.width() - width) / 2,
                     area.top() + (area.height() - line.glyphs.size().height()) / 2);
    p.setFont(font());
    const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    p.setPen(palette().color(group, foregroundRole()));
    p.drawStaticText(at, line.glyphs);
}
