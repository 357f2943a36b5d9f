#pragma once

#include <QDate>

// The place, day and time offset the sun and moon tabs share. The information
// window owns one and hands it to both tabs, so a setting made on one is seen by
// the other until a tab's own set-up resets the place.
struct Observation {
    double ObserverLatitude = 0;  // degrees, north positive
    double ObserverLongitude = 0; // degrees, east positive
    int ObservationYear = 2000, ObservationMonth = 1, ObservationDay = 1;
    double TimeOffset = 0; // hours, positive west

    // The day as a date (ObservationDate); an invalid date is not taken.
    QDate observationDate() const;
    void setObservationDate(const QDate& date);

    // What choosing a tab of the information window does: the day becomes today
    // and the time offset is read from the clock (universal hour minus local hour,
    // brought into -12 < offset <= 12).
    void resetFromClock();
};
