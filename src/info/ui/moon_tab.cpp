/*
 * Shows the moon's figures, its appearance and its azimuth chart for the observer's place and day.
 * The input half of the page is an ObserverInput working on the shared observation; its accepted
 * signal leads to AcceptIt, which recomputes the output half. ShowMoonData stores the age that
 * DrawMoonPhase draws from, and showRiseSet comes last because it may clear that drawing. The
 * texts come from the astro functions and are translated just before they are shown.
 */
#include "info/ui/moon_tab.h"

#include "app/help_topics.h"
#include "app/services.h"
#include "app/ui/help.h"
#include "info/astro/moon.h"
#include "info/astro/phase.h"
#include "info/astro/rise_set.h"
#include "info/astro/tab_texts.h"
#include "info/observation.h"
#include "info/sky_texts.h"
#include "info/ui/info_widgets.h"
#include "info/ui/observer_input.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

// Places and colours of the input half, in twips. The frame is designed to end at 3575 (1520 +
// 2055), just above the output frame's designed top of 3600, and both share the left edge 360 and
// the width 8055.
InputLook moonLook() {
    InputLook l;
    l.frame = {360, 1520, 8055, 2055};
    l.frameCaption =
        QCoreApplication::translate("frmTabs", "INPUT:Observer's Location, Date, Time_Offset");
    l.longitudeCaption = {120, 360, 975, 255};
    l.longitudeValue = {1080, 360, 1455, 255};
    l.latitudeCaption = {120, 630, 855, 255};
    l.latitudeValue = {960, 630, 1575, 255};
    l.offsetCaption = {120, 900, 1095, 255};
    l.offsetValue = {1200, 900, 1335, 255};
    l.dateCaption = {120, 1170};
    l.dateValue = {615, 1170};
    l.captionText = Qt::black;
    l.captionBack = QColor(192, 192, 0);
    l.valueText = Qt::white;
    l.valueBack = Qt::black;
    l.accept = {3360, 360, 1455, 375};
    l.timeCaption = {3690, 750};
    l.timeCaptionColor = QColor(0, 0, 192);
    l.spinDown = {3720, 960};
    l.spinUp = {4080, 960};
    l.dateBarCaption = {2160, 1500};
    l.dateBar = {120, 1725, 4575, 255};
    l.longitudeBarCaptionText = QCoreApplication::translate("frmTabs", "-  Longitude   +");
    l.longitudeBarCaption = {6120, 120};
    l.longitudeBar = {5640, 360, 2370, 255};
    l.latitudeBar = {5400, 600, 255, 1440};
    l.map = {5640, 600, 2370, 1440};
    return l;
}

const QColor CaptionText(128, 64, 0);
const QColor CaptionBack(192, 255, 255);
const QColor ValueText = Qt::white;
const QColor ValueBack(255, 0, 0);
const QColor Navy(0, 0, 128);

// Turns a text from the astro functions into its translated form for a label.
QString text(const std::string& s) {
    return translatedSkyText(s);
}

// A value label follows its text, never narrower than its designed width (rise
// and set), so the longer notices (" No moonrise this date") are not cut off.
void setValue(QLabel* label, const QString& value, int designedTwips = 0) {
    label->setText(value);
    label->adjustSize();
    // With designedTwips left at 0 the width is that of the text alone. A rise text narrower than
    // 720 twips still gets a label 720 wide.
    label->resize(std::max(label->width(), px(designedTwips)), label->height());
}

} // namespace

MoonTab::MoonTab(Observation& observation, SharedFontSlot& chartFont, const Services& services,
                 QWidget* parent)
    : InfoTab(parent), observation_(observation) {
    input_ = new ObserverInput(this, moonLook(), observation_, chartFont, services);
    // Only accepted input recomputes the output; the set-up path calls the same steps directly.
    connect(input_, &ObserverInput::accepted, this, &MoonTab::AcceptIt);
    buildOutput(services.help);
}

void MoonTab::buildOutput(Help* help) {
    QGroupBox* frame =
        makeFrame(this, QCoreApplication::translate("frmTabs", "OUTPUT: Observer's View"), 360,
                  3600 - PageTopTwips, 8055, 2460);
    // The rows were laid out for a narrow font: the longest values must clear the
    // appearance picture.
    QFont narrow = frame->font();
    // Set before the labels are made, because those given a width of 0 take their size from their
    // text.
    narrow.setPixelSize(10);
    frame->setFont(narrow);
    // A valueWidth of 0 lets the label follow its text. The 720 and 810 of the rise and set rows
    // are passed again by showRiseSet, so change them in both places.
    const struct {
        const char* caption;
        int x, y, valueX, valueWidth;
        QLabel** value;
    } rows[] = {
        {QT_TRANSLATE_NOOP("frmTabs", "Rise:"), 120, 360, 585, 720, &lblMoonUp},
        {QT_TRANSLATE_NOOP("frmTabs", "Azimuth:"), 1440, 360, 2160, 0, &lblMoonUpAz},
        {QT_TRANSLATE_NOOP("frmTabs", "Set:"), 120, 600, 480, 810, &lblMoonSet},
        {QT_TRANSLATE_NOOP("frmTabs", "Azimuth:"), 1440, 600, 2160, 0, &lblMoonSetAz},
        {QT_TRANSLATE_NOOP("frmTabs", " In Phase:"), 120, 840, 1005, 0, &lblMoonPhase},
        {QT_TRANSLATE_NOOP("frmTabs", "Distance:"), 120, 1080, 960, 0, &lblMoonDistance},
        {QT_TRANSLATE_NOOP("frmTabs", "Ecliptic Longitude:"), 120, 1320, 1725, 0,
         &lblMoonLongitude},
        {QT_TRANSLATE_NOOP("frmTabs", "Ecliptic Latitude:"), 120, 1560, 1575, 0, &lblMoonLatitude},
        {QT_TRANSLATE_NOOP("frmTabs", "\"Age\" :"), 120, 1800, 765, 0, &lblMoonAge},
    };
    for (const auto& row : rows) {
        makeLabel(frame, QCoreApplication::translate("frmTabs", row.caption), row.x, row.y, 0, 0,
                  CaptionText, CaptionBack, true);
        *row.value = makeLabel(frame, {}, row.valueX, row.y, row.valueWidth, 195, ValueText,
                               ValueBack, true);
    }

    picPd = new InfoPicture(frame);
    // A little right of its designed 2760 twips, clear of the distance's value.
    picPd->setGeometry(twipsRect(2850, 840, 1575, 1575));
    // The drawing is made as wide as the box is in pixels, and `appearance_` is kept so that later
    // phases are drawn into the same picture.
    appearance_ = MoonPicture::make(picPd->width());
    picPd->setImage(appearance_.image);
    // This caption is a child widget lying over the picture, so redrawing the image does not erase
    // it.
    makeLabel(picPd, QCoreApplication::translate("frmTabs", " Appearance "), 0, 0, 0, 0, Qt::white,
              Navy, false);

    picMoonAz = new InfoPicture(frame);
    picMoonAz->setGeometry(twipsRect(4440, 120, 3495, 2295));
    // The image is made at the box's pixel size. showRiseSet later draws straight into it.
    QImage chart(picMoonAz->size(), QImage::Format_RGB32);
    chart.fill(QColor(192, 192, 255));
    picMoonAz->setImage(chart);
    makeLabel(picMoonAz, QCoreApplication::translate("frmTabs", "Azimuth"), 120, 120, 0, 0,
              Qt::black, QColor(255, 192, 255), true);

    // These buttons lie inside the frame, so their y is relative to it and PageTopTwips is not
    // taken off.
    QPushButton* ok =
        makeButton(frame, QCoreApplication::translate("frmTabs", "O K"),
                   QCoreApplication::translate("frmTabs", "Continue on"), 120, 2160, 975, 255);
    connect(ok, &QPushButton::clicked, this, &InfoTab::closeRequested);
    QPushButton* helpButton =
        makeButton(frame, QCoreApplication::translate("frmTabs", "Help"),
                   QCoreApplication::translate("frmTabs", "Show help"), 1440, 2160, 975, 255);
    connect(helpButton, &QPushButton::clicked, this, [help] {
        // Opens the topic with ShowHelp, where the shared O K and Help pair uses a popup.
        if (help)
            help->ShowHelp(HelpCommand::Context, 180);
    });
    // A long value (the distance) may reach over the picture's edge: it stays
    // readable in front of it.
    for (const auto& row : rows)
        (*row.value)->raise();
}

// The input is set up before anything reads the observation. ShowMoonData must precede
// DrawMoonPhase, which needs MoonAge, and showRiseSet must follow it, or a picture cleared for a
// moon that stays down would be drawn over.
void MoonTab::setUp() {
    input_->setUp();
    ShowMoonData();
    DrawMoonPhase();
    input_->showTimeOffset();
    showRiseSet();
}

// The same output steps as setUp in the same order, without setting up the input again.
void MoonTab::AcceptIt() {
    ShowMoonData();
    DrawMoonPhase();
    showRiseSet();
}

// These figures depend on the day alone; the observer's place and the time offset enter only in
// showRiseSet.
void MoonTab::ShowMoonData() {
    const QDate day = observation_.observationDate();
    const astro::MoonData data = astro::ShowMoonData(day.year(), day.month(), day.day());
    setValue(lblMoonAge, text(data.ageText));
    setValue(lblMoonDistance, text(data.distanceText));
    setValue(lblMoonLatitude, text(data.latitudeText));
    setValue(lblMoonLongitude, text(data.longitudeText));
    MoonAge = data.age;
}

void MoonTab::DrawMoonPhase() {
    // The leading :: picks the free function, not this member of the same name. It draws into
    // `appearance_` and returns the phase whose text goes into the label.
    const astro::MoonPhase phase = ::DrawMoonPhase(appearance_, float(MoonAge));
    setValue(lblMoonPhase, text(astro::moonPhaseText(phase)));
    picPd->setImage(appearance_.image);
}

void MoonTab::showRiseSet() {
    const Observation& s = observation_;
    const QDate day = observation_.observationDate();
    const astro::RiseSetResult moon =
        astro::MoonRiseSet(float(s.ObserverLatitude), float(s.ObserverLongitude),
                           float(s.TimeOffset), day.year(), day.month(), day.day());
    // Only the rise and set texts are used here, so an empty MoonData is enough; ShowMoonData has
    // already filled the other labels.
    const astro::MoonTabTexts texts = astro::moonTabTexts(moon, astro::MoonData{});
    setValue(lblMoonUp, text(texts.rise), 720);
    setValue(lblMoonUpAz, text(texts.riseAzimuth));
    setValue(lblMoonSet, text(texts.set), 810);
    setValue(lblMoonSetAz, text(texts.setAzimuth));
    // Draws into the picture's own image through the reference image() returns. That bypasses
    // setImage and its repaint, hence the update() call.
    DrawMoonAzimuths(picMoonAz->image(), moon.azimuthSlots);
    picMoonAz->update();
    // A moon that stays below the horizon all day has no appearance to show, so the phase just
    // drawn is wiped. The phase label keeps its text.
    if (moon.status == astro::DayStatus::DownAllDay) {
        ClearMoonPicture(appearance_);
        picPd->setImage(appearance_.image);
    }
}
