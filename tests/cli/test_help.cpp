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

} // namespace
