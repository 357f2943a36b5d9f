#pragma once

#include <QDate>

// The day of the sun and moon tabs, kept in the shared state as year, month and
// day (ObservationDate).
QDate observationDate();
void setObservationDate(const QDate& date);

// What choosing a tab of the information window does to the shared settings:
// the day becomes today and the time offset is read from the clock (universal
// hour minus local hour, brought into -12 < offset <= 12).
void resetObservationFromClock();
