#include "cli/commands.h"

#include <cstdio>

int runTranslate(const QStringList&) {
    std::fputs("talverin-cli translate: not available yet\n", stderr);
    return 1;
}
