// Every subcommand the program's help lists answers --help with its own usage, also
// after other arguments, and exits 0.
#include "cli/cli_runner.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QStringList listedCommands() {
    const QString help = QString::fromUtf8(runCli({"--help"}).out);
    QStringList commands;
    static const QRegularExpression entry(QStringLiteral("^  ([a-z][a-z-]+) "));
    for (const QString& line : help.section(QStringLiteral("Commands:"), 1).split(u'\n')) {
        if (line.startsWith(QStringLiteral("Options:")))
            break;
        if (const QRegularExpressionMatch m = entry.match(line); m.hasMatch())
            commands << m.captured(1);
    }
    return commands;
}

TEST(CliHelp, EverySubcommandTakesHelp) {
    const QStringList commands = listedCommands();
    EXPECT_GE(commands.size(), 8) << commands.join(' ').toStdString();
    for (const QString& command : commands) {
        for (const QStringList& extra : {QStringList{}, QStringList{"in.txt"}}) {
            SCOPED_TRACE((command + ' ' + extra.join(' ')).toStdString());
            const CliResult help = runCli(QStringList{command} + extra + QStringList{"--help"});
            EXPECT_EQ(help.status, 0);
            EXPECT_TRUE(help.out.startsWith("Usage: talverin-cli " + command.toUtf8() + ' '))
                << help.out.left(80).toStdString();
        }
    }
}

// A misspelt option is named as unknown, also as the last argument where it has no
// value after it. spell is left out: its key text may start with a hyphen.
TEST(CliHelp, EverySubcommandNamesAnUnknownOption) {
    for (const QString& command : listedCommands()) {
        if (command == u"spell")
            continue;
        for (const QStringList& args :
             {QStringList{"--bogus"}, QStringList{"--bogus", "1"}, QStringList{"--bogus=1"}}) {
            SCOPED_TRACE((command + ' ' + args.join(' ')).toStdString());
            const CliResult r = runCli(QStringList{command} + args);
            EXPECT_EQ(r.status, 2);
            EXPECT_TRUE(r.err.contains("--bogus")) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains("unknown")) << r.err.toStdString();
        }
    }
}

} // namespace
