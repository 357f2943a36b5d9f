#pragma once

#include <QString>
#include <QStringList>

// The editor's command line: `talverin [--no-splash] [FILE.trd]`, `--help`,
// `--version`.
// `args` are the arguments after the program's name, less the options the
// application object takes for itself (-platform, -style...). main() looks for
// --help and --version before that object exists, so they answer on a terminal
// without a display.
struct ProgramArgs {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    QString file;       // the document to open once the editor is up; empty for none
    bool splash = true; // false with --no-splash
    QString error;      // for UsageError
};

ProgramArgs parseProgramArgs(const QStringList& args);

// The arguments after the program's name as text, each byte that is not valid
// UTF-8 kept so that a file name turns back into its very bytes (native_name.h).
// Pass argc and argv as the application object left them.
QStringList programArguments(int argc, const char* const* argv);

// The text --help prints.
QString programUsage();
