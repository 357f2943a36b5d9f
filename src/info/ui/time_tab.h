#pragma once

#include "info/ui/info_tab.h"

class Help;
class InfoPicture;
class QLineEdit;
class QTimer;

// The "  Time" tab: universal and local time, the clock's adjustment, the time
// zone with its names, the longitude it suggests with a marker on a world map,
// the date and the time since the system started.
class TimeTab : public InfoTab {
    Q_OBJECT
public:
    // `help`: where the Help button goes (null: nowhere).
    explicit TimeTab(Help* help, QWidget* parent = nullptr);

    // ShowTimeZone: zone facts and the marker; starts the clock.
    void setUp() override;
    // One tick of the clock: date, times, uptime and the marker's blink.
    void tick();

    QLineEdit* txtUTCTime = nullptr;
    QLineEdit* txtLocalTime = nullptr;
    QLineEdit* txtAdjustment = nullptr;
    QLineEdit* txtZoneName = nullptr;
    QLineEdit* txtSavingsName = nullptr;
    QLineEdit* txtZoneDifference = nullptr;
    QLineEdit* txtLatitude = nullptr;
    QLineEdit* txtLocalDate = nullptr;
    QLineEdit* txtOnTime = nullptr;
    InfoPicture* picMap = nullptr;
    QTimer* tmrClock = nullptr;

private:
    int ZoneMarkerX = 0; // twips from the map's left edge
};
