#include "cli/commands.h"

#include <cstdio>

int runMoon(const QStringList&) {
    std::fputs("talverin-cli moon: not available yet\n", stderr);
    return 1;
}
