/*
 * Adds the shared button pair to a tab, passing O K on as the tab's closeRequested signal and Help
 * on to the help object with the tab's topic number.
 */
#include "info/ui/info_buttons.h"

#include "app/ui/help.h"
#include "info/ui/info_tab.h"
#include "info/ui/info_widgets.h"

#include <QCoreApplication>
#include <QPushButton>

void addOkAndHelp(InfoTab* tab, Help* help, long long helpContext) {
    const int y = 1560 - PageTopTwips;
    QPushButton* ok =
        makeButton(tab, QCoreApplication::translate("frmTabs", "O K"),
                   QCoreApplication::translate("frmTabs", "Continue on"), 240, y, 975, 375);
    QObject::connect(ok, &QPushButton::clicked, tab, &InfoTab::closeRequested);
    QPushButton* helpButton =
        makeButton(tab, QCoreApplication::translate("frmTabs", "Help"),
                   QCoreApplication::translate("frmTabs", "Show help"), 1440, y, 975, 375);
    // The pointer and topic are copied into the handler, which outlives this call. A non-null help
    // object must still exist when the button is clicked.
    QObject::connect(helpButton, &QPushButton::clicked, tab, [help, helpContext] {
        if (help)
            help->ShowHelpPopup(helpContext);
    });
}
