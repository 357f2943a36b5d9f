// Pictures of every tab of the information window for the documentation.
#include "app/chart_font.h"
#include "app/services.h"
#include "info/ui/frm_tabs.h"
#include "screenshots/screenshot_folder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

TEST(InfoScreenshots, EveryTab) {
    const QString dir = screenshotFolder();
    const Services services{
        {}, [](const QString&, const QString&, int, int) { return int(QMessageBox::Ok); }, {}};
    SharedFontSlot chartFont;
    frmTabs window(chartFont, services);
    window.show();
    const char* names[] = {"memory", "time", "system", "drives", "about", "moon", "sun"};
    for (int tab : {4, 0, 1, 2, 3, 5, 6}) {
        window.selectTab(tab);
        // Let the clock tick and the drive answer come in.
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 1500)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_TRUE(window.grab().save(dir + "/info_" + names[tab] + ".png"));
    }
}

} // namespace
