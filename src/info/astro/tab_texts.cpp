/*
 * Builds the display texts of the sun and moon tabs from finished search results. Both functions
 * first append each event's time and azimuth in event order, then let the day's status replace the
 * rise or set text where there was nothing to list. That order matters, as the messages are
 * assigned and not appended.
 */
#include "info/astro/tab_texts.h"

#include "info/astro/astro_format.h"
#include "info/astro/phase.h"

namespace astro {

SunTabTexts sunTabTexts(const SunRiseSetResult& sun) {
    SunTabTexts texts;
    for (const HorizonEvent& e : sun.events) {
        const bool rise = e.kind == EventKind::Rise;
        (rise ? texts.rise : texts.set) += e.timeText + " ";
        (rise ? texts.riseAzimuth : texts.setAzimuth) += e.azimuthText + DegreeSign + " ";
    }
    texts.sunlight = sun.sunlightText;
    // A day without events puts its message in one field only and leaves the other and both
    // azimuths empty.
    switch (sun.status) {
    case DayStatus::DownAllDay:
        texts.rise = "Sun down all day";
        break;
    case DayStatus::UpAllDay:
        texts.set = "Sun up all day";
        break;
    case DayStatus::Events:
        if (!sun.foundRise)
            texts.rise = "No Sunrise this date";
        if (!sun.foundSet)
            texts.set = "No sunset this date";
        break;
    }
    return texts;
}

MoonTabTexts moonTabTexts(const RiseSetResult& moon, const MoonData& data) {
    MoonTabTexts texts;
    texts.rise = texts.riseAzimuth = texts.set = texts.setAzimuth = " ";
    for (const HorizonEvent& e : moon.events) {
        const bool rise = e.kind == EventKind::Rise;
        (rise ? texts.rise : texts.set) += e.timeText;
        (rise ? texts.riseAzimuth : texts.setAzimuth) += e.azimuthText + DegreeSign;
    }
    switch (moon.status) {
    case DayStatus::DownAllDay:
        texts.rise = " Moon down all day";
        break;
    case DayStatus::UpAllDay:
        texts.set = " Moon up all day";
        break;
    case DayStatus::Events:
        // With no rise the field holds just its initial space, which the message replaces; the
        // azimuth keeps its space.
        if (!moon.foundRise)
            texts.rise = " No moonrise this date";
        if (!moon.foundSet)
            texts.set = " No moonset this date";
        break;
    }
    texts.phase = moonPhaseText(moonPhaseFromAge(data.age));
    texts.distance = data.distanceText;
    texts.eclipticLongitude = data.longitudeText;
    texts.eclipticLatitude = data.latitudeText;
    texts.age = data.ageText;
    return texts;
}

} // namespace astro
