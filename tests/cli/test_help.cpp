// Every subcommand the program's help lists answers --help with its own usage, also
// after other arguments, and exits 0.
#include "cli/cli_runner.h"
#include "support/test_support.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Takes the command names from the program's own help, so a newly listed command is tested without
// a change here. Only the text after "Commands:" is read, up to a line that starts with
// "Options:"; without a "Commands:" heading the list is empty.
QStringList listedCommands() {
    const QString help = QString::fromUtf8(runCli({"--help"}).out);
    QStringList commands;
    // Exactly two blanks must come before the name and one after it: "  find DOC" gives "find",
    // while a continuation line indented deeper has a third blank where the letter should be and
    // is passed over.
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
    // Guards the loops over this list, here and in the next test: with an empty list they would
    // pass without running anything.
    EXPECT_GE(commands.size(), 8) << commands.join(' ').toStdString();
    for (const QString& command : commands) {
        // No in.txt is made here: --help has to be answered before the argument is used as a file.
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
        // The option stands last, before another argument, and joined to a value; in each form the
        // message must name the option itself, not just complain of missing arguments.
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

// A long option's value may follow it after "=", in every command that has one.
TEST(CliHelp, EveryLongOptionTakesItsValueAfterEquals) {
    QTemporaryDir dir;
    const QString trd = dir.filePath("doc.trd");
    testing_support::writeFile(trd, "aSSoN aaa sas\r\nSaS\r\n");
    const struct {
        QStringList args;
        QString option, value;
    } cases[] = {
        {{"find", trd, "sas", "--from", "2"}, "--columns", "10"},
        {{"count", trd, "a", "--json"}, "--from", "9"},
        {{"concordance", trd, "--json"}, "--columns", "4"},
        {{"unicode", trd}, "--marks", "rlm"},
        {{"translate", testing_support::testDataPath("translate/fixtures/sample.txt")},
         "--spacing",
         "double"},
        {{"moon", "--lon", "19", "--zone", "-1", "--date", "2000-06-21"}, "--lat", "47.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.args.join(' ') + ' ' + c.option).toStdString());
        const CliResult apart = runCli(c.args + QStringList{c.option, c.value});
        EXPECT_EQ(apart.status, 0) << apart.err.constData();
        const CliResult joined = runCli(c.args + QStringList{c.option + '=' + c.value});
        EXPECT_EQ(joined.status, 0) << joined.err.constData();
        EXPECT_EQ(joined.out, apart.out);
        EXPECT_NE(runCli(c.args).out, apart.out) << "the option changes the result";
    }

    const QString svg = dir.filePath("pad.svg");
    EXPECT_EQ(runCli({"render", trd, "--cell=8", "--direction=ltr", "-o", svg}).status, 0);
    // Both runs write the same file, so the first picture is read before the second run replaces
    // it.
    const QByteArray joined = testing_support::readFile(svg);
    EXPECT_EQ(runCli({"render", trd, "--cell", "8", "--direction", "ltr", "-o", svg}).status, 0);
    EXPECT_EQ(testing_support::readFile(svg), joined);
    // Two empty pictures would also compare equal.
    EXPECT_FALSE(joined.isEmpty());
}

} // namespace
