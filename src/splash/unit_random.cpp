/*
 * Seeds the generator from the low 32 bits of the clock's milliseconds.
 */
#include "splash/unit_random.h"

#include <QDateTime>

quint32 UnitRandom::clockSeed() {
    return static_cast<quint32>(QDateTime::currentMSecsSinceEpoch());
}
