/*
 * Shows the system report in a read-only text box that is built once and filled from a fresh
 * reading at each set-up.
 */
#include "info/ui/system_tab.h"

#include "info/system_facts.h"
#include "info/ui/info_buttons.h"
#include "info/ui/info_widgets.h"

#include <QPlainTextEdit>

SystemTab::SystemTab(QWidget* parent) : InfoTab(parent) {
    addOkAndHelp(this, 280);
    txtSy = new QPlainTextEdit(this);
    txtSy->setReadOnly(true);
    txtSy->setGeometry(twipsRect(1680, 2400 - PageTopTwips, 5175, 3255));
    QFont font = txtSy->font();
    font.setBold(true);
    font.setPointSizeF(9.75);
    txtSy->setFont(font);
    // The colours go into a copy of the box's palette, so the roles not named here keep their
    // values.
    QPalette palette = txtSy->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 192));
    palette.setColor(QPalette::Base, QColor(255, 224, 192));
    txtSy->setPalette(palette);
}

void SystemTab::setUp() {
    // The report's lines end in CR LF; the box shows them as lines.
    txtSy->setPlainText(systemReport(readSystemFacts()).replace(QStringLiteral("\r\n"), "\n"));
}
