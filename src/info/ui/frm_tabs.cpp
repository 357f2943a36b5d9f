/*
 * Holds the tab pages together and opens the window for a menu command. openInfoWindow turns the
 * command into a tab index and selects it; the tab widget's currentChanged then reaches
 * tabChanged, which resets the observation and runs that page's set-up. The pages borrow the
 * window's state by reference: memory and drives share one pie drawer, sun and moon one
 * observation and the chart font slot.
 */
#include "info/ui/frm_tabs.h"

#include "app/chart_font.h"
#include "app/services.h"
#include "info/observation.h"
#include "info/ui/about_tab.h"
#include "info/ui/drives_tab.h"
#include "info/ui/memory_tab.h"
#include "info/ui/moon_tab.h"
#include "info/ui/sun_tab.h"
#include "info/ui/system_tab.h"
#include "info/ui/time_tab.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

frmTabs::frmTabs(SharedFontSlot& chartFont, const Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), chartFont_(chartFont) {
    setObjectName(QStringLiteral("frmTabs"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The tabs were laid out for a small dialog font.
    QFont small = font();
    // Set before the tab strip's size hint is taken below, because the strip's height follows the
    // font.
    small.setPixelSize(11);
    setFont(small);

    sstAbout = new QTabWidget(this);
    sstAbout->setObjectName(QStringLiteral("sstAbout"));
    // PieChart is still null here: the pages keep a reference to the pointer and make the drawer
    // in their set-up.
    memoryTab = new MemoryTab(PieChart, services.help);
    timeTab = new TimeTab(services.help);
    systemTab = new SystemTab(services.help);
    drivesTab = new DrivesTab(PieChart, services);
    aboutTab = new AboutTab(services);
    moonTab = new MoonTab(observation_, chartFont_, services);
    sunTab = new SunTab(observation_, chartFont_, services);
    // The order must match both the captions below and the Tab enum, since indexes are used across
    // all three: drivesTab is entry 3, as is Drives.
    tabs_ = {memoryTab, timeTab, systemTab, drivesTab, aboutTab, moonTab, sunTab};
    const char* captions[] = {
        QT_TRANSLATE_NOOP("frmTabs", "  Memory"), QT_TRANSLATE_NOOP("frmTabs", "  Time"),
        QT_TRANSLATE_NOOP("frmTabs", "  System"), QT_TRANSLATE_NOOP("frmTabs", "  Drives"),
        QT_TRANSLATE_NOOP("frmTabs", "About"),    QT_TRANSLATE_NOOP("frmTabs", "  Moon"),
        QT_TRANSLATE_NOOP("frmTabs", "  Sun")};
    for (int i = 0; i < tabs_.size(); ++i) {
        sstAbout->addTab(tabs_[i], QCoreApplication::translate("frmTabs", captions[i]));
        connect(tabs_[i], &InfoTab::closeRequested, this, &QWidget::close);
    }
    // Chosen before currentChanged is connected, so building the window runs no page's set-up.
    sstAbout->setCurrentIndex(About);
    // The window takes the tab control's size, the control standing at 0,0.
    sstAbout->move(0, 0);
    sstAbout->resize(594, sstAbout->tabBar()->sizeHint().height() + 345);
    setFixedSize(sstAbout->size());
    connect(sstAbout, &QTabWidget::currentChanged, this, &frmTabs::tabChanged);
}

// The pages are child widgets, deleted after this body and after the window's own members. Their
// destructors must therefore not touch the pie drawer or the observation.
frmTabs::~frmTabs() {
    // The chart font goes with the window.
    chartFont_.release();
    PieChart.reset();
}

void frmTabs::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (QWidget* editor = parentWidget())
        editor->activateWindow();
}

// Selecting the tab already shown emits no change, so its set-up does not run again.
void frmTabs::selectTab(int index) {
    sstAbout->setCurrentIndex(index);
}

int frmTabs::currentTab() const {
    return sstAbout->currentIndex();
}

// The reset comes first because the sun and moon set-ups work from the observation. The range
// check covers the -1 that Qt reports when there is no page.
void frmTabs::tabChanged(int index) {
    observation_.resetFromClock();
    if (index >= 0 && index < tabs_.size())
        tabs_[index]->setUp();
}

bool openInfoWindow(QPointer<frmTabs>& window, Command command, QWidget* editor,
                    SharedFontSlot& chartFont, const Services& services) {
    int tab = 0;
    bool modal = false;
    switch (command) {
    case Command::AboutTab:
        tab = frmTabs::About;
        modal = true;
        break;
    case Command::SystemTab:
        tab = frmTabs::System;
        modal = true;
        break;
    case Command::MoonriseTab:
        tab = frmTabs::Moon;
        break;
    case Command::SunriseTab:
        tab = frmTabs::Sun;
        break;
    default:
        return false;
    }
    // The hold is empty both before the first opening and after a close, as the window deletes
    // itself on closing.
    if (!window)
        window = new frmTabs(chartFont, services, editor);
    // The About tab first, so that choosing the sun or moon tab is always a change
    // and its set-up runs even when the window already showed it.
    window->selectTab(frmTabs::About);
    if (modal) {
        // An open non-modal window becomes modal for this opening.
        window->hide();
        // Selected before exec, which returns only once the dialog has closed. By then
        // delete-on-close has destroyed the window, so nothing may use it after that call.
        window->selectTab(tab);
        window->exec();
        return true;
    }
    window->show();
    window->raise();
    window->activateWindow();
    window->selectTab(tab);
    return true;
}
