#include "app/program_args.h"
#include "app/translations.h"
#include "shell/app_identity.h"
#include "shell/no_display.h"
#include "shell/program.h"

#include <QApplication>
#include <QLocale>
#include <QProcessEnvironment>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

bool firstLongOptionIsUnknown(const QStringList& args) {
    for (const QString& arg : args) {
        if (arg == QLatin1String("--"))
            return false;
        if (arg.startsWith(QLatin1String("--")))
            return true;
    }
    return false;
}

QString tryHelp(const QString& error) {
    return QCoreApplication::translate("talverin", "%1 (try --help)").arg(error);
}

// Writes an answer to standard output: 0 when all of it arrived, else 1 and the
// reason on standard error (a full disk, a closed output).
int answer(const QByteArray& text) {
    const bool written =
        std::fwrite(text.data(), 1, size_t(text.size()), stdout) == size_t(text.size());
    const int writeError = errno;
    if (written && std::fflush(stdout) == 0)
        return 0;
    std::fprintf(
        stderr, "talverin: %s\n",
        qPrintable(QCoreApplication::translate("talverin", "cannot write the output: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(written ? errno : writeError)))));
    return 1;
}

// --help and --version answer before the GUI application object exists, so they work
// on a terminal without a display. Returns the exit status, or -1 to go on.
int answerOnTerminal(int argc, char** argv, const QStringList& args) {
    if (parseProgramArgs(args).action == ProgramArgs::Action::Run)
        return -1;
    // The answer is in the user's language, which needs an application object;
    // a core one needs no display.
    QCoreApplication core(argc, argv);
    installTranslations(core, QLocale());
    const ProgramArgs parsed = parseProgramArgs(args);
    if (parsed.action == ProgramArgs::Action::Help)
        return answer(programUsage().toUtf8());
    if (parsed.action == ProgramArgs::Action::Version)
        return answer(QByteArray("talverin " TALVERIN_VERSION "\n"));
    // A long option of ours that is misspelt is told without a display too; the
    // one-dash options belong to the application object, which reads them later.
    if (parsed.action == ProgramArgs::Action::UsageError && firstLongOptionIsUnknown(args)) {
        std::fprintf(stderr, "talverin: %s\n", qPrintable(tryHelp(parsed.error)));
        return 2;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const QStringList args = programArguments(argc, argv);
    if (const int status = answerOnTerminal(argc, argv, args); status >= 0)
        return status;
    if (!displayNamed(args, QProcessEnvironment::systemEnvironment())) {
        QCoreApplication core(argc, argv);
        installTranslations(core, QLocale());
        return reportNoDisplay();
    }
    PlatformStartWatch watch;
    QApplication app(argc, argv);
    watch.stop();
    installTranslations(app, QLocale());
    setAppIdentity();
    QApplication::setApplicationVersion(QStringLiteral(TALVERIN_VERSION));
    // The application object has taken its own options (-platform...) out of argv;
    // the rest are read as the system's bytes, as talverin-cli reads them, so an
    // old Latin-2 file name still names its file.
    const ProgramArgs parsed = parseProgramArgs(programArguments(argc, argv));
    if (parsed.action == ProgramArgs::Action::UsageError) {
        std::fprintf(stderr, "talverin: %s\n", qPrintable(tryHelp(parsed.error)));
        return 2;
    }
    // The font makers close themselves while the editor is hidden; the program
    // ends only through the Exit command (or closing the editor, which asks it).
    QApplication::setQuitOnLastWindowClosed(false);
    Program program;
    program.start({parsed.splash}, parsed.file);
    return QApplication::exec();
}
