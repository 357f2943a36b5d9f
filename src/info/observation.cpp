/*
 * Converts the stored day numbers to a date and back, and refreshes them from the clock.
 */
#include "info/observation.h"

#include "info/info_format.h"

#include <QDateTime>

QDate Observation::observationDate() const {
    return QDate(ObservationYear, ObservationMonth, ObservationDay);
}

void Observation::setObservationDate(const QDate& date) {
    if (!date.isValid())
        return;
    ObservationYear = date.year();
    ObservationMonth = date.month();
    ObservationDay = date.day();
}

void Observation::resetFromClock() {
    // One reading serves the day and both hours, so they cannot straddle an hour change.
    const QDateTime now = QDateTime::currentDateTime();
    setObservationDate(now.date());
    TimeOffset = clockTimeOffset(now.toUTC().time().hour(), now.time().hour());
}
