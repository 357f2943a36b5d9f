/*
 * Lays out the sun page and turns the shared Observation into the day's rise, set, azimuths,
 * sunlight and chart. ObserverInput edits the Observation, and its accepted signal runs AcceptIt,
 * where the results are computed and shown. Moving a bar or clicking a spin therefore leaves the
 * output as it was until the settings are accepted. setUp lets the input fill in its defaults
 * first and then computes once, so the page opens with results.
 */
#include "info/ui/sun_tab.h"

#include "app/help_topics.h"
#include "app/services.h"
#include "app/ui/help.h"
#include "info/astro/rise_set.h"
#include "info/astro/tab_texts.h"
#include "info/observation.h"
#include "info/sky_charts.h"
#include "info/sky_texts.h"
#include "info/ui/info_widgets.h"
#include "info/ui/observer_input.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Positions are twips inside the frame, but the frame's own y still includes PageTopTwips, which
// ObserverInput takes off. The latitude bar ends at 5280 + 255 = 5535, about where the map begins
// at 5520, and both share the same top and height.
InputLook sunLook() {
    InputLook l;
    l.frame = {360, 1480, 7935, 2090};
    l.frameCaption =
        QCoreApplication::translate("frmTabs", "INPUT: Observer's Locatioin, Date, Time_Offset");
    l.longitudeCaption = {120, 360, 975, 255};
    l.longitudeValue = {1080, 360, 1215, 255};
    l.latitudeCaption = {120, 630, 975, 255};
    l.latitudeValue = {1080, 630, 1215, 255};
    l.offsetCaption = {120, 900, 1215, 255};
    l.offsetValue = {1320, 900, 975, 255};
    l.dateCaption = {120, 1170};
    l.dateValue = {615, 1170};
    l.captionText = QColor(255, 255, 0);
    l.captionBack = QColor(128, 64, 0);
    l.valueText = Qt::black;
    l.valueBack = QColor(192, 255, 255);
    l.accept = {3000, 360, 1455, 375};
    l.timeCaption = {3345, 765};
    l.timeCaptionColor = Qt::black;
    l.spinDown = {3360, 960};
    l.spinUp = {3720, 960};
    l.dateBarCaption = {2040, 1440};
    l.dateBar = {120, 1660, 4575, 255};
    l.longitudeBarCaptionText = QCoreApplication::translate("frmTabs", "- Longitude +");
    l.longitudeBarCaption = {6120, 130};
    l.longitudeBar = {5520, 360, 2370, 255};
    l.latitudeBar = {5280, 600, 255, 1440};
    l.map = {5520, 600, 2370, 1440};
    return l;
}

const QColor ValueText = Qt::white;
const QColor ValueBack(0, 0, 64);
const QColor Yellow(255, 255, 0);

} // namespace

SunTab::SunTab(Observation& observation, SharedFontSlot& chartFont, const Services& services,
               QWidget* parent)
    : InfoTab(parent), observation_(observation) {
    input_ = new ObserverInput(this, sunLook(), observation_, chartFont, services);
    connect(input_, &ObserverInput::accepted, this, &SunTab::AcceptIt);
    buildOutput(services.help);
}

void SunTab::buildOutput(Help* help) {
    QGroupBox* frame =
        makeFrame(this, QCoreApplication::translate("frmTabs", "OUTPUT: Observer's view"), 360,
                  3600 - PageTopTwips, 7935, 2475);
    // Each row holds the address of a label member, so the loop can create the label and store it
    // in that member. QT_TRANSLATE_NOOP only marks the caption for translation; the lookup happens
    // in the loop.
    const struct {
        const char* caption;
        QColor captionText;
        QColor captionBack;
        QLabel** value;
    } rows[] = {
        {QT_TRANSLATE_NOOP("frmTabs", "Rise:"), QColor(0, 0, 128), Yellow, &lblSunUp},
        {QT_TRANSLATE_NOOP("frmTabs", "Azimuth:"), Qt::black, Yellow, &lblSunUpAz},
        {QT_TRANSLATE_NOOP("frmTabs", "Set:"), QColor(0, 0, 128), Yellow, &lblSunSet},
        {QT_TRANSLATE_NOOP("frmTabs", "Azimuth:"), Qt::black, Yellow, &lblSunSetAz},
        {QT_TRANSLATE_NOOP("frmTabs", "Sunlight:"), Qt::black, QColor(255, 255, 128), &lblSunLight},
    };
    // Five rows 360 twips apart put the last one at 1800. With a height of 285 it ends at 2085,
    // just above the buttons; a sixth row would run into them.
    int y = 360;
    for (const auto& row : rows) {
        makeLabel(frame, QCoreApplication::translate("frmTabs", row.caption), 120, y, 855, 285,
                  row.captionText, row.captionBack, true);
        *row.value =
            makeLabel(frame, {}, 960, y, 2415, 285, ValueText, ValueBack, true, Qt::AlignCenter);
        y += 360;
    }
    QPushButton* ok =
        makeButton(frame, QCoreApplication::translate("frmTabs", "O K"),
                   QCoreApplication::translate("frmTabs", "Continue on"), 120, 2160, 975, 255);
    // Signal joined to signal: the tab does not close anything itself but passes the wish on to
    // whoever listens.
    connect(ok, &QPushButton::clicked, this, &InfoTab::closeRequested);
    QPushButton* helpButton =
        makeButton(frame, QCoreApplication::translate("frmTabs", "Help"),
                   QCoreApplication::translate("frmTabs", "Show help"), 1560, 2175, 975, 255);
    // The pointer is copied into the handler, so the help object must live as long as the button
    // can be clicked. With a null pointer the click does nothing.
    connect(helpButton, &QPushButton::clicked, this, [help] {
        if (help)
            help->ShowHelp(HelpCommand::Context, 200);
    });

    pic2 = new InfoPicture(frame);
    pic2->setGeometry(twipsRect(3840, 120, 3855, 2295));
    // AcceptIt draws its charts into this image, so it is created here at the picture's full size.
    QImage chart(pic2->size(), QImage::Format_RGB32);
    chart.fill(QColor(192, 192, 0));
    pic2->setImage(chart);
    // A child widget of the picture, not part of its image, so it stays on top when the chart
    // beneath is redrawn.
    makeLabel(pic2, QCoreApplication::translate("frmTabs", "Azimuth"), 120, 120, 0, 0,
              QColor(0, 0, 255), QColor(192, 192, 0), true);
}

// The order matters: the input's defaults, with the time offset that follows from the longitude,
// are what the computation reads.
void SunTab::setUp() {
    input_->setUp();
    AcceptIt();
}

// Reads the Observation afresh on each call, so it also picks up changes made through another
// holder of it. The output labels and pic2 must exist, which the constructor sees to.
void SunTab::AcceptIt() {
    const Observation& s = observation_;
    const QDate day = observation_.observationDate();
    const astro::SunRiseSetResult sun =
        astro::SunRiseSet(float(s.ObserverLatitude), float(s.ObserverLongitude),
                          float(s.TimeOffset), day.year(), day.month(), day.day());
    const astro::SunTabTexts texts = astro::sunTabTexts(sun);
    lblSunUp->setText(translatedSkyText(texts.rise));
    lblSunUpAz->setText(QString::fromStdString(texts.riseAzimuth));
    lblSunSet->setText(translatedSkyText(texts.set));
    lblSunSetAz->setText(QString::fromStdString(texts.setAzimuth));
    lblSunLight->setText(translatedSkyText(texts.sunlight));
    // Azimuths are plotted only for a day with events. Any other status gets the whole-day chart,
    // with true for a sun that stays up and false for the rest.
    if (sun.status == astro::DayStatus::Events)
        DrawSunAzimuths(pic2->image(), sun.azimuthSlots);
    else
        DrawSunAllDay(pic2->image(), sun.status == astro::DayStatus::UpAllDay);
    // Both charts are drawn into the image in place, so the repaint has to be requested.
    pic2->update();
}
