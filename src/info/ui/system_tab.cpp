#include "info/ui/system_tab.h"

#include "info/system_facts.h"
#include "info/ui/info_buttons.h"
#include "info/ui/info_widgets.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// The box as designed, in twips of the tab page; it only ever grows from this.
constexpr int BoxLeft = 1680, BoxTop = 2400 - PageTopTwips, BoxWidth = 5175, BoxHeight = 3255;
// The page below the tab strip, and the edge the grown box keeps from its border.
constexpr int PageWidth = 8895, PageHeight = 6375 - PageTopTwips, PageMargin = 120;

} // namespace

SystemTab::SystemTab(Help* help, QWidget* parent) : InfoTab(parent) {
    addOkAndHelp(this, help, 280);
    txtSy = new QPlainTextEdit(this);
    txtSy->setReadOnly(true);
    txtSy->setGeometry(twipsRect(BoxLeft, BoxTop, BoxWidth, BoxHeight));
    // A click on a scroll bar gives it the keys (arrows and Page keys move it).
    txtSy->verticalScrollBar()->setFocusPolicy(Qt::ClickFocus);
    txtSy->horizontalScrollBar()->setFocusPolicy(Qt::ClickFocus);
    QFont font = txtSy->font();
    font.setBold(true);
    font.setPointSizeF(9.75);
    txtSy->setFont(font);
    QPalette palette = txtSy->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 192));
    palette.setColor(QPalette::Base, QColor(255, 224, 192));
    txtSy->setPalette(palette);
}

void SystemTab::setUp() {
    showReport(readSystemFacts());
}

void SystemTab::showReport(const SystemFacts& facts) {
    // The report's lines end in CR LF; the box shows them as lines.
    txtSy->setPlainText(systemReport(facts).replace(QStringLiteral("\r\n"), "\n"));
    fitReport();
}

// The box is designed for a short report in a small font: it widens for the
// longest line and grows for all lines, first down then up, within the page. A
// line wider than the page wraps; its rows are laid out as the box lays them.
void SystemTab::fitReport() {
    const QFontMetrics metrics(txtSy->font());
    const QStringList lines = txtSy->toPlainText().split('\n');
    const int frame = 2 * txtSy->frameWidth() + 2 * int(txtSy->document()->documentMargin());
    // Room for a vertical bar too: one shown while the box was short must not
    // wrap a line that fits once the box has grown.
    const int barWidth = txtSy->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, txtSy);
    const int slack = metrics.averageCharWidth();
    const int pageLeft = px(PageMargin), pageRight = px(PageWidth - PageMargin);
    int textWidth = 0;
    for (const QString& line : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const int width =
        std::clamp(textWidth + frame + slack + barWidth, px(BoxWidth), pageRight - pageLeft);
    const int pageTop = px(PageMargin), pageBottom = px(PageHeight - PageMargin);
    const int height =
        std::clamp(textHeight(lines, width - frame - slack - barWidth) + frame + slack,
                   px(BoxHeight), pageBottom - pageTop);
    const int left = std::clamp(px(BoxLeft), pageLeft, pageRight - width);
    const int top = std::clamp(px(BoxTop), pageTop, pageBottom - height);
    txtSy->setGeometry(left, top, width, height);
}

int SystemTab::textHeight(const QStringList& lines, int wrapWidth) const {
    qreal height = 0;
    for (const QString& line : lines) {
        QTextLayout layout(line, txtSy->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLeadingIncluded(true);
            row.setLineWidth(wrapWidth);
            height += row.height();
        }
        layout.endLayout();
    }
    return int(std::ceil(height));
}
