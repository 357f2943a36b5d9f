#pragma once

#include "editor/commands.h"
#include "info/observation.h"
#include "info/pie_chart.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class AboutTab;
class DrivesTab;
class InfoTab;
class MemoryTab;
class MoonTab;
class QTabWidget;
class SharedFontSlot;
struct Services;
class SunTab;
class SystemTab;
class TimeTab;

// The information window: a borderless window filled by the tab control
// `sstAbout` with seven tabs. Choosing a tab resets the day and the time offset
// of the sun and moon tabs and runs the chosen tab's set-up; the shell does
// nothing else. Closing it deletes it, and the next opening starts afresh.
class frmTabs : public QDialog {
    Q_OBJECT
public:
    // Tab indexes.
    enum Tab { Memory = 0, Time = 1, System = 2, Drives = 3, About = 4, Moon = 5, Sun = 6 };

    // `chartFont`: the font slot shared with the other windows that draw rotated
    // labels, let go when this window goes; `services`: the beep, the message
    // boxes' answerer and the help of the tabs' Help buttons, which outlive the window.
    frmTabs(SharedFontSlot& chartFont, const Services& services, QWidget* parent = nullptr);
    ~frmTabs() override;

    void selectTab(int index);
    int currentTab() const;
    // The place, day and time offset of the sun and moon tabs.
    Observation& observation() { return observation_; }

    QTabWidget* sstAbout = nullptr;
    MemoryTab* memoryTab = nullptr;
    TimeTab* timeTab = nullptr;
    SystemTab* systemTab = nullptr;
    DrivesTab* drivesTab = nullptr;
    AboutTab* aboutTab = nullptr;
    MoonTab* moonTab = nullptr;
    SunTab* sunTab = nullptr;

protected:
    // The editor takes the keyboard back, also where no window manager would make it
    // the active window again.
    void hideEvent(QHideEvent* event) override;

private:
    void tabChanged(int index);

    SharedFontSlot& chartFont_;
    Observation observation_;

    // The pie drawer of the memory and drive tabs.
    std::unique_ptr<Drawing> PieChart;
    QList<InfoTab*> tabs_;
};

// Opens the information window for the Help menu's System, Sunrise, Moonrise and
// About commands: About and System modally (returning when it closes), Sunrise and
// Moonrise beside the editor. `window` is the opener's hold on it: one window at a
// time, made when none is open (closing deletes it, which empties the hold).
// Returns false for any other command.
bool openInfoWindow(QPointer<frmTabs>& window, Command command, QWidget* editor,
                    SharedFontSlot& chartFont, const Services& services);
