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
  sun --lat DEG --lon DEG --zone HOURS --date YYYY-MM-DD [--json]
                     sunrise, sunset and daylight for a place and date
  moon --lat DEG --lon DEG --zone HOURS --date YYYY-MM-DD [--json]
                     moonrise, moonset, phase, age and position
  concordance FILE.trd [--columns N] [--json]
                     the words of a document by first letter, with their counts,
                     the word-width histogram and the statistics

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
    if (command == "sun")
        return runSun(args);
    if (command == "moon")
        return runMoon(args);
    if (command == "concordance")
        return runConcordance(args);
    std::fprintf(stderr, "talverin-cli: unknown command '%s' (try --help)\n", qPrintable(command));
    return 2;
}
