#include "cli/commands.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

namespace {

const char usage[] = R"(Usage: talverin-cli COMMAND [ARGS]

Commands:
  translate FILE [--mode packed|word|line|word-and-line] [--spacing single|double]
            [--columns N] [--limit CHARS] [-o OUT]
                     turn a Hungarian text file into key text
  spell KEYTEXT      print the Hungarian spelling of key text
  find FILE.trd TEXT [--from POS] [--previous] [--columns N] [--json]
                     find the key text TEXT in a document
  count FILE.trd TEXT [--from POS] [--columns N] [--json]
                     count TEXT above, below and around POS
  replace FILE.trd FIND WITH [--columns N] [--json] -o OUT.trd
                     replace every FIND by WITH
  sun --lat DEG --lon DEG --zone HOURS --date YYYY-MM-DD [--json]
                     sunrise, sunset and daylight for a place and date
  moon --lat DEG --lon DEG --zone HOURS --date YYYY-MM-DD [--json]
                     moonrise, moonset, phase, age and position

Options:
  --help             show this text
  --version          show the version
)";

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QString command = args.takeFirst();
    if (command == "--help" || command == "-h") {
        std::fputs(usage, stdout);
        return 0;
    }
    if (command == "--version") {
        std::printf("talverin-cli %s\n", TALVERIN_VERSION);
        return 0;
    }
    if (command == "translate")
        return runTranslate(args);
    if (command == "spell")
        return runSpell(args);
    if (command == "find")
        return runFind(args);
    if (command == "count")
        return runCount(args);
    if (command == "replace")
        return runReplace(args);
    if (command == "sun")
        return runSun(args);
    if (command == "moon")
        return runMoon(args);
    std::fprintf(stderr, "talverin-cli: unknown command '%s' (try --help)\n", qPrintable(command));
    return 2;
}
