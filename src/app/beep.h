#pragma once

#include <functional>

// The system beep as code below the windows is handed it: the program's sound, a
// test's counter. Empty is silent.
using Beep = std::function<void()>;

inline void sound(const Beep& beep) {
    if (beep)
        beep();
}
