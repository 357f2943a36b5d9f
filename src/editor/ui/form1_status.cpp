// The editor's status bar: nine panels, with live Caps Lock, time and date.
#include "editor/caps_lock.h"
#include "editor/layout_math.h"
#include "editor/ui/form1.h"
#include "editor/ui/status_panel.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace {

// A panel as tall as the bar lays out one line of its text in its frame.
int panelHeight(QLabel* label) {
    label->setText(QStringLiteral("0"));
    const int height = label->sizeHint().height();
    label->clear();
    return height;
}

} // namespace

void Form1::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("stbMain"));
    bar->setSizeGripEnabled(false);
    // Panels 1..9; panel 1 takes the room that is left.
    static const int widths[] = {0, 110, 100, 80, 50, 190, 110, 80, 90};
    for (int i = 0; i < 9; ++i) {
        auto* label = new StatusPanel(bar);
        label->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        if (i == 0) {
            bar->addWidget(label, 1);
        } else {
            label->setFixedSize(widths[i], panelHeight(label));
            bar->addPermanentWidget(label);
            panelWidths_.push_back(widths[i]);
        }
        panels_.append(label);
    }
    bar->installEventFilter(this);
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, [this] {
        updateClock();
        updateCapsLock();
    });
    clock->start(500);
    updateClock();
    updateCapsLock();
}

void Form1::setPanelText(int panel, const QString& text) {
    if (panel < 1 || panel > panels_.size())
        return;
    QLabel* label = panels_[panel - 1];
    label->setText(text);
    // Panels 2 to 9 have a fixed size, so that a text that changes with every key
    // (line, column) repaints its own panel only instead of laying the whole bar
    // out again. A panel grows when its text needs more room and never shrinks.
    if (panel > 1 && !surelyFits(label, text) &&
        label->sizeHint().width() > label->maximumWidth()) {
        int& width = panelWidths_[size_t(panel - 2)];
        width = std::max(width, label->sizeHint().width());
        fitStatusPanels();
    }
}

// Fixed-width panels that do not fit the bar overlap, so on a narrow screen they
// give up the room their texts do not need (the first panel takes what is left).
void Form1::fitStatusPanels() {
    QStatusBar* bar = statusBar();
    std::vector<int> needed;
    for (int i = 1; i < panels_.size(); ++i) {
        // Measured as the label measures its text: its size hint is never below
        // its fixed width, and kept from before that width changed.
        const QLabel* label = panels_[i];
        const QRect text = label->fontMetrics().boundingRect(0, 0, QWIDGETSIZE_MAX, 1000,
                                                             label->alignment(), label->text());
        needed.push_back(text.width() + 2 * (label->frameWidth() + label->margin()));
    }
    // The bar's layout: 2 pixels at each end and 6 between its items (the panels
    // and a stretch before the permanent ones). A hidden bar has no width of its
    // own yet; it is fitted when it is shown.
    const int gaps = 4 + 6 * int(panels_.size());
    const int available = bar->isVisible() ? bar->width() - gaps : INT_MAX;
    const std::vector<int> widths = fitPanelWidths(panelWidths_, needed, available);
    for (int i = 1; i < panels_.size(); ++i)
        panels_[i]->setFixedWidth(widths[size_t(i - 1)]);
}

// Laying a text out to learn its width costs more than the rest of a keystroke, so a
// printable ASCII text is first measured by the sum of its characters' advances, with
// a pixel to spare for each: a text within that bound fits without a layout.
bool Form1::surelyFits(const QLabel* label, const QString& text) {
    const QFont font = label->font();
    if (font != panelFont_ || panelAdvances_[0] == 0) {
        const QFontMetricsF metrics(font, label);
        for (int c = 0; c < int(panelAdvances_.size()); ++c)
            panelAdvances_[size_t(c)] = metrics.horizontalAdvance(QChar(c + 32));
        panelFont_ = font;
    }
    qreal width = 0;
    for (QChar c : text) {
        const int i = c.unicode() - 32;
        if (i < 0 || i >= int(panelAdvances_.size()))
            return false;
        width += panelAdvances_[size_t(i)] + 1;
    }
    const qreal indent = label->indent() >= 0 ? label->indent() : panelAdvances_['x' - 32];
    const int frame = label->width() - label->contentsRect().width();
    return width + frame + 2 * label->margin() + indent <= label->maximumWidth();
}

QString Form1::panelText(int panel) const {
    return panel >= 1 && panel <= panels_.size() ? panels_[panel - 1]->text() : QString();
}

void Form1::updateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    setPanelText(8, locale.toString(now.time(), QLocale::ShortFormat));
    setPanelText(9, locale.toString(now.date(), QLocale::ShortFormat));
}

void Form1::updateCapsLock() {
    const bool on = readCapsLockLed().value_or(capsFromKeys_);
    setPanelText(5, on ? tr("CAPS") : QString());
}

// Where no LED can be read, Caps Lock presses seen by the editor keep the panel.
void Form1::updateCapsLockFromKey(const QKeyEvent* event) {
    if (event->type() == QEvent::KeyPress && event->key() == Qt::Key_CapsLock &&
        !event->isAutoRepeat()) {
        capsFromKeys_ = !capsFromKeys_;
        updateCapsLock();
    }
}
