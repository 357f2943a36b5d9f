#pragma once

#include <QString>
#include <cstdio>
#include <cstdlib>

// Where the pictures go: the folder TALVERIN_SCREENSHOT_DIR names
// (scripts/take-screenshots.sh sets it); without one nothing is taken.
inline QString screenshotFolder() {
    const QString dir = qEnvironmentVariable("TALVERIN_SCREENSHOT_DIR");
    if (dir.isEmpty()) {
        std::fputs("set TALVERIN_SCREENSHOT_DIR to the pictures' folder\n", stderr);
        std::exit(2);
    }
    return dir;
}
