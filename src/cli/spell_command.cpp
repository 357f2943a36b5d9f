#include "cli/commands.h"
#include "editor/glyph_code.h"

#include <cstdio>

int runSpell(const QStringList& args) {
    // "-h" is left alone: it is key text too (a hyphen and H).
    if (args.contains(QLatin1String("--help"))) {
        std::fputs("Usage: talverin-cli spell KEYTEXT\n"
                   "  prints the Hungarian spelling of key text\n",
                   stdout);
        return 0;
    }
    if (args.size() != 1) {
        std::fputs("talverin-cli spell: expected one KEYTEXT argument\n", stderr);
        return 2;
    }
    const QByteArray key = args.first().toLatin1();
    std::printf("%s\n", spellKeyText(key).toUtf8().constData());
    return 0;
}
