#include "cli/commands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <memory>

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
  unicode FILE.trd [--capitals] [--marks none|rlm|embed] [-o OUT.txt]
                     key text as Unicode Old Hungarian letters
  from-unicode FILE.txt [--lenient] [-o OUT.trd]
                     Unicode Old Hungarian text back into key text
  render FILE.trd [--script runic|hungarian] [--direction rtl|ltr] [--cell PX]
         [--columns N] [--weight 1..10] [--font FAMILY] -o OUT.svg|OUT.pdf|OUT.png
                     draw the document's pad into a picture
  concordance FILE.trd [--columns N] [--json]
                     the words of a document by first letter, with their counts,
                     the word-width histogram and the statistics

Options:
  --help             show this text
  --version          show the version
)";

// Drawing needs fonts, and so a GUI application; it draws off screen, so no
// display is needed.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "render") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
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
    if (command == "unicode")
        return runUnicode(args);
    if (command == "from-unicode")
        return runFromUnicode(args);
    if (command == "render")
        return runRender(args);
    if (command == "concordance")
        return runConcordance(args);
    std::fprintf(stderr, "talverin-cli: unknown command '%s' (try --help)\n", qPrintable(command));
    return 2;
}
