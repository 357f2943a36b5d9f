/*
 * Shows the clock, the time zone and some system facts, filled in at two speeds. setUp reads what
 * is taken once per showing, namely the clock adjustment, the zone and the marked map, and then
 * starts the timer. From then on tick rewrites date, local time, UTC and uptime every second. The
 * two share ZoneMarkerX, which setUp derives from the zone's bias and tick uses to draw the band
 * again, so setUp must come first.
 */
#include "info/ui/time_tab.h"

#include "info/info_format.h"
#include "info/info_maps.h"
#include "info/sky_charts.h"
#include "info/system_facts.h"
#include "info/ui/info_buttons.h"
#include "info/ui/info_widgets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>

namespace {

// Carries the address of a member pointer, so that addRows can store the box it creates in the
// tab.
struct BoxRow {
    const char* caption;
    QLineEdit** box;
};

// Three captions with their boxes to their right.
void addRows(QGroupBox* frame, std::initializer_list<BoxRow> rows, int boxX, int width, int height,
             const int ys[3], const QColor& captionColor, const QColor& text, const QColor& back) {
    // Indexes ys, which has three entries, so a list may not hold more than three rows.
    int i = 0;
    for (const BoxRow& row : rows) {
        // The caption starts at 60 and is boxX - 120 wide, so it ends 60 twips before its box:
        // with boxX 1230 it runs from 60 to 1170.
        makeLabel(frame, QCoreApplication::translate("frmTabs", row.caption), 60, ys[i], boxX - 120,
                  height, captionColor, QColor(), false, Qt::AlignRight | Qt::AlignVCenter);
        *row.box = makeValueBox(frame, boxX, ys[i], width, height, text, back);
        ++i;
    }
}

} // namespace

TimeTab::TimeTab(Help* help, QWidget* parent) : InfoTab(parent) {
    addOkAndHelp(this, help, 190);

    QGroupBox* time = makeFrame(this, QCoreApplication::translate("frmTabs", "Time"), 240,
                                2040 - PageTopTwips, 3135, 1335);
    const int timeYs[3] = {240, 600, 930};
    addRows(time,
            {{QT_TRANSLATE_NOOP("frmTabs", "UTC:"), &txtUTCTime},
             {QT_TRANSLATE_NOOP("frmTabs", "Local:"), &txtLocalTime},
             {QT_TRANSLATE_NOOP("frmTabs", "Adjsutment:"), &txtAdjustment}},
            1230, 1700, 290, timeYs, QColor(0, 0, 255), QColor(255, 255, 0), QColor(64, 0, 0));

    QGroupBox* zone = makeFrame(this, QCoreApplication::translate("frmTabs", "Zone"), 3840,
                                2040 - PageTopTwips, 4575, 1335);
    const int zoneYs[3] = {240, 600, 960};
    addRows(zone,
            {{QT_TRANSLATE_NOOP("frmTabs", "Name:"), &txtZoneName},
             {QT_TRANSLATE_NOOP("frmTabs", "Savings:"), &txtSavingsName},
             {QT_TRANSLATE_NOOP("frmTabs", "Difference:"), &txtZoneDifference}},
            1200, 3030, 285, zoneYs, QColor(192, 64, 0), QColor(255, 255, 0), QColor(128, 0, 0));

    QGroupBox* misc = makeFrame(this, QCoreApplication::translate("frmTabs", "Miscellaneous"), 4320,
                                3600 - PageTopTwips, 4095, 2415);
    const struct {
        const char* caption;
        int y;
        QLineEdit** box;
    } miscRows[] = {
        {QT_TRANSLATE_NOOP("frmTabs", "Your Longitude (based on time zone):"), 600, &txtLatitude},
        {QT_TRANSLATE_NOOP("frmTabs", "Today's Date:"), 1320, &txtLocalDate},
        {QT_TRANSLATE_NOOP("frmTabs", "Logged on for a Total of:"), 2040, &txtOnTime}};
    // Each caption stands 300 twips above its box, so the y in the table is the box's: the first
    // box at 600 has its caption at 300.
    for (const auto& row : miscRows) {
        makeLabel(misc, QCoreApplication::translate("frmTabs", row.caption), 240, row.y - 300, 0, 0,
                  QColor(128, 64, 0), QColor(192, 255, 192), true);
        *row.box = makeValueBox(misc, 240, row.y, 3615, 285, Qt::white, QColor(128, 0, 128),
                                Qt::AlignRight);
    }

    makeLabel(this, QCoreApplication::translate("frmTabs", "You are about here:"), 1005,
              3720 - PageTopTwips, 2295, 255, QColor(0, 255, 255), QColor(128, 64, 64), false,
              Qt::AlignCenter);
    picMap = new InfoPicture(this);
    picMap->move(px(240), px(3960 - PageTopTwips));
    picMap->setImage(zoneMapBase());
    picMap->fitToImage();

    // Created but not started, so no tick can run before setUp has worked out the marker position.
    tmrClock = new QTimer(this);
    tmrClock->setInterval(1000);
    connect(tmrClock, &QTimer::timeout, this, &TimeTab::tick);
}

void TimeTab::setUp() {
    const ClockAdjustment adjustment = readClockAdjustment();
    txtAdjustment->setText(
        clockAdjustmentText(adjustment.disabled, adjustment.adjustmentNs, adjustment.incrementNs));
    // Going back to the base map removes the band of an earlier run. It also has to come before
    // zoneMarker, which is given the picture's width.
    picMap->setImage(zoneMapBase());
    picMap->fitToImage();

    const ZoneFacts zone = readZoneFacts();
    txtZoneDifference->setText(zoneDifferenceText(zone.biasMinutes));
    txtZoneName->setText(zone.standardName);
    txtSavingsName->setText(zone.daylightName);

    // The picture's width is in pixels and is converted to twips for the marker. The same bias
    // yields both the band's position and the longitude text.
    const ZoneMarker marker = zoneMarker(zone.biasMinutes, picMap->width() * MapTwipsPerPixel);
    // Kept for tick, which draws at this position without reading the zone again; a zone changed
    // meanwhile shows on the map only after the next setUp.
    ZoneMarkerX = marker.x;
    txtLatitude->setText(marker.longitudeText);
    drawZoneBand(picMap->image(), marker.x, paletteColor(7));
    picMap->update();
    // The first timeout comes one second later, so the clock boxes are not filled by this call
    // itself. Starting a timer that already runs just restarts its interval.
    tmrClock->start();
}

// The time is read once, so date, local time and UTC all describe the same instant and cannot fall
// on different sides of a second or of midnight.
void TimeTab::tick() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    txtLocalDate->setText(locale.toString(now.date(), QLocale::LongFormat));
    txtLocalTime->setText(locale.toString(now.time(), clockTimeFormat()));
    txtUTCTime->setText(locale.toString(now.toUTC().time(), clockTimeFormat()));
    txtOnTime->setText(uptimeText(uptimeSeconds()));
    // Same place as the band from setUp, but with palette colour 1 in place of 7. It is drawn into
    // the image directly, hence the update that follows.
    drawZoneBand(picMap->image(), ZoneMarkerX, paletteColor(1));
    picMap->update();
}
