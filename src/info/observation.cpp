/*
 * Keeps the observation day in the shared AppState, where an invalid date leaves the stored one as
 * it was.
 */
#include "info/observation.h"

#include "app/app_state.h"
#include "info/info_format.h"

#include <QDateTime>

QDate observationDate() {
    const AppState& s = appState();
    return QDate(s.ObservationYear, s.ObservationMonth, s.ObservationDay);
}

void setObservationDate(const QDate& date) {
    if (!date.isValid())
        return;
    AppState& s = appState();
    s.ObservationYear = date.year();
    s.ObservationMonth = date.month();
    s.ObservationDay = date.day();
}

void resetObservationFromClock() {
    // One clock reading supplies the date and both hours, so they cannot fall on different sides
    // of an hour change.
    const QDateTime now = QDateTime::currentDateTime();
    setObservationDate(now.date());
    appState().TimeOffset = clockTimeOffset(now.toUTC().time().hour(), now.time().hour());
}
