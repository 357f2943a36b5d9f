#pragma once

#include <QRandomGenerator>

// The splash's source of chance: numbers in [0, 1), from a seed so a test can
// replay one animation.
class UnitRandom {
public:
    explicit UnitRandom(quint32 seed) : generator_(seed) {}

    double next() { return generator_.generateDouble(); }

    // A seed from the clock, different at every start.
    static quint32 clockSeed();

private:
    QRandomGenerator generator_;
};
