#include "cli/commands.h"

#include <cstdio>

int runSun(const QStringList&) {
    std::fputs("talverin-cli sun: not available yet\n", stderr);
    return 1;
}
