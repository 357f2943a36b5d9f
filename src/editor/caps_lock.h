#pragma once

#include <optional>

// Whether Caps Lock is on, read from the keyboard LEDs the kernel shows under
// /sys/class/leds; nothing when no such LED can be read (no keyboard, no access).
std::optional<bool> readCapsLockLed();
