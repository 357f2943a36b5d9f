#include "app/native_name.h"
#include "app/translations.h"
#include "cli/commands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <unistd.h>

namespace {

const char usage[] = QT_TRANSLATE_NOOP("talverin-cli", R"(Usage: talverin-cli COMMAND [ARGS]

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
  check FILE.trd [--columns N] [--json] [--dictionary PATH]
                     the misspelled words of a document, with suggestions

Options:
  --help             show this text
  --version          show the version
)");

// Every command writes through the standard streams, whose error state stays set
// once a write failed: output that did not arrive (a full disk, a closed stdout)
// turns success into failure.
int checkedOutput(int status, bool stdoutClosed) {
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (status != 0 || (flushed && !std::ferror(stdout)))
        return status;
    if (stdoutClosed)
        std::fprintf(stderr, "talverin-cli: %s\n",
                     qPrintable(QCoreApplication::translate(
                         "talverin-cli", "cannot write the output: standard output is closed")));
    else if (flushed) // an earlier write failed, its reason no longer known
        std::fprintf(
            stderr, "talverin-cli: %s\n",
            qPrintable(QCoreApplication::translate("talverin-cli", "cannot write the output")));
    else
        std::fprintf(
            stderr, "talverin-cli: %s\n",
            qPrintable(QCoreApplication::translate("talverin-cli", "cannot write the output: %1")
                           .arg(QString::fromLocal8Bit(std::strerror(error)))));
    return 1;
}

// A standard stream the caller closed would be taken by the next file opened, and
// output meant for the terminal would land in it. Each closed one gets a stand-in:
// standard output one open for reading only, so that every write to it still
// fails ("Bad file descriptor").
// True when standard output was closed.
bool fillClosedStandardStreams() {
    bool stdoutClosed = false;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        stdoutClosed = stdoutClosed || fd == 1;
        const int standIn = ::open("/dev/null", fd == 2 ? O_WRONLY : O_RDONLY);
        if (standIn >= 0 && standIn != fd) {
            ::dup2(standIn, fd);
            ::close(standIn);
        }
    }
    return stdoutClosed;
}

// Drawing needs fonts, and so a GUI application; it draws off screen, so no
// display is needed.
// Without XDG_RUNTIME_DIR (cron, ssh, root) Qt says so on standard error when the
// picture export looks up a runtime folder it never uses; that notice would stand
// beside every message of ours, so it alone is left out. Qt keeps one handler for
// the whole process, hence the one the program had before is kept here.
QtMessageHandler previousHandler = nullptr;

void leaveOutRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv) {
    previousHandler = qInstallMessageHandler(leaveOutRuntimeFolderNotice);
    if (argc > 1 && std::strcmp(argv[1], "render") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

int runCommand(QStringList args, QByteArrayList rawArgs) {
    if (args.isEmpty()) {
        std::fputs(qPrintable(QCoreApplication::translate("talverin-cli", usage)), stderr);
        return 2;
    }
    const QString command = args.takeFirst();
    rawArgs.removeFirst();
    if (command == "--help" || command == "-h") {
        std::fputs(qPrintable(QCoreApplication::translate("talverin-cli", usage)), stdout);
        return 0;
    }
    if (command == "--version") {
        std::printf("talverin-cli %s\n", TALVERIN_VERSION);
        return 0;
    }
    if (command == "translate")
        return runTranslate(rawArgs);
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
    if (command == "check")
        return runCheck(args);
    // The command is told as the bytes it was given, whatever their encoding.
    QByteArray message =
        QCoreApplication::translate("talverin-cli", "unknown command '%1' (try --help)")
            .toLocal8Bit();
    message.replace("%1", nativeName(command));
    std::fprintf(stderr, "talverin-cli: %s\n", message.constData());
    return 2;
}

// A command that takes in more than the memory holds (a huge document, a limit
// on the process) fails with a message instead of ending by an abort.
int runGuarded(const QStringList& args, const QByteArrayList& rawArgs) {
    try {
        return runCommand(args, rawArgs);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "talverin-cli: %s\n",
                     qPrintable(QCoreApplication::translate("talverin-cli",
                                                            "not enough memory for the work")));
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    // File names are kept as the system's bytes: decoded as plain text, a name in
    // an old 8-bit encoding would no longer name its file (native_name.h).
    const bool stdoutClosed = fillClosedStandardStreams();
    QByteArrayList rawArgs;
    for (int i = 1; i < argc; ++i)
        rawArgs << QByteArray(argv[i]);
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    installTranslations(*app, QLocale());
    QStringList args;
    for (const QByteArray& raw : rawArgs)
        args << argumentText(raw);
    return checkedOutput(runGuarded(args, rawArgs), stdoutClosed);
}
