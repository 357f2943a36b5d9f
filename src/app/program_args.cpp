/*
 * Turns the command line into a ProgramArgs. programArguments makes text of the raw arguments, and
 * parseProgramArgs reads that list from left to right, stopping at the first argument that settles
 * the outcome.
 */
#include "app/program_args.h"

#include "app/native_name.h"

#include <QCoreApplication>

ProgramArgs parseProgramArgs(const QStringList& args) {
    ProgramArgs result;
    bool optionsEnded = false;
    for (const QString& arg : args) {
        if (!optionsEnded && arg == QLatin1String("--")) {
            // From here on a leading dash means nothing special: "-- -a.trd" names the document
            // "-a.trd", and a second "--" is itself a file name.
            optionsEnded = true;
        } else if (!optionsEnded &&
                   (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
            // Later arguments are not looked at: "--help --bad" shows the help, while "--bad
            // --help" is a usage error.
            result.action = ProgramArgs::Action::Help;
            return result;
        } else if (!optionsEnded && arg == QLatin1String("--version")) {
            result.action = ProgramArgs::Action::Version;
            return result;
        } else if (!optionsEnded && arg == QLatin1String("--no-splash")) {
            result.splash = false;
        } else if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            // A lone "-" is too short to be an option and counts as a file name.
            result.action = ProgramArgs::Action::UsageError;
            result.error =
                QCoreApplication::translate("ProgramArgs", "unknown option '%1'").arg(arg);
            return result;
        } else if (result.file.isEmpty()) {
            result.file = arg;
        } else {
            result.action = ProgramArgs::Action::UsageError;
            result.error = QCoreApplication::translate("ProgramArgs",
                                                       "only one document can be opened at a time");
            return result;
        }
    }
    return result;
}

QStringList programArguments(int argc, const char* const* argv) {
    QStringList args;
    // Starts after the program's name; an argc of 0 or 1 gives an empty list.
    for (int i = 1; i < argc; ++i)
        args << argumentText(QByteArray(argv[i]));
    return args;
}

QString programUsage() {
    return QCoreApplication::translate(
        "ProgramArgs",
        "Usage: talverin [--no-splash] [FILE.trd]\n"
        "\n"
        "Talverin, an editor for writing Hungarian in the Old Hungarian runic script.\n"
        "With FILE, the document is opened once the editor is up, as File > Open does.\n"
        "\n"
        "Options:\n"
        "  --no-splash  start without the animated splash\n"
        "  --help       show this text\n"
        "  --version    show the version\n");
}
