/*
 * Checks how command-line words become a ProgramArgs. Ready string lists go straight to
 * parseProgramArgs, which answers with an action, a file, a splash flag and an error; raw argv
 * bytes pass through programArguments first, and the resulting list goes to the same parser. The
 * tests share no state and start no program.
 */
#include "app/native_name.h"
#include "app/program_args.h"

#include <gtest/gtest.h>

namespace {

using Action = ProgramArgs::Action;

struct ArgsCase {
    QStringList args;
    Action action;
    QString file;
};

TEST(ProgramArgs, ReadsTheDocumentAndTheTerminalOptions) {
    const ArgsCase cases[] = {
        {{}, Action::Run, {}},
        {{"doc.trd"}, Action::Run, "doc.trd"},
        {{"--help"}, Action::Help, {}},
        {{"-h", "doc.trd"}, Action::Help, {}},
        {{"doc.trd", "--version"}, Action::Version, {}},
        // After "--" a name that looks like an option is still a document.
        {{"--", "--help"}, Action::Run, "--help"},
        {{"--", "-"}, Action::Run, "-"},
        {{"--frobnicate"}, Action::UsageError, {}},
        {{"a.trd", "b.trd"}, Action::UsageError, {}},
    };
    for (const ArgsCase& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProgramArgs parsed = parseProgramArgs(c.args);
        EXPECT_EQ(parsed.action, c.action);
        // The file is compared for Run alone, so the row with -h and doc.trd leaves open what file
        // holds beside Help.
        if (c.action == Action::Run) {
            EXPECT_EQ(parsed.file, c.file);
        }
        // An error text must be there exactly when the action is UsageError.
        EXPECT_EQ(parsed.error.isEmpty(), c.action != Action::UsageError);
    }
}

TEST(ProgramArgs, NoSplashGoesWithADocumentInEitherOrder) {
    EXPECT_TRUE(parseProgramArgs({}).splash);
    for (const QStringList& args :
         {QStringList{"--no-splash", "doc.trd"}, QStringList{"doc.trd", "--no-splash"}}) {
        const ProgramArgs parsed = parseProgramArgs(args);
        EXPECT_EQ(parsed.action, Action::Run);
        EXPECT_FALSE(parsed.splash);
        EXPECT_EQ(parsed.file, QStringLiteral("doc.trd"));
    }
    // After -- the option's name is a document, so the splash stays on.
    const ProgramArgs document = parseProgramArgs({"--", "--no-splash"});
    EXPECT_TRUE(document.splash);
    EXPECT_EQ(document.file, QStringLiteral("--no-splash"));
}

TEST(ProgramArgs, UsageNamesEveryOption) {
    const QString usage = programUsage();
    for (const char* option : {"--help", "--version", "--no-splash", "FILE"})
        EXPECT_TRUE(usage.contains(QLatin1String(option))) << option;
}

// An old Latin-2 name (k\xf6rte.trd) is not valid UTF-8; read as text it must
// still name the very file, as talverin-cli's arguments do.
TEST(ProgramArgs, ANameThatIsNotUtf8KeepsItsBytes) {
    // The byte f6 cannot occur in UTF-8, while c5 91 is the two-byte form of U+0151.
    const char* argv[] = {"talverin", "--no-splash", "k\xf6rte.trd", "\xc5\x91r.trd"};
    // Four argv entries give three arguments: the program's own name is dropped.
    const QStringList args = programArguments(4, argv);
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(args[0], QStringLiteral("--no-splash"));
    EXPECT_EQ(nativeName(args[1]), QByteArray("k\xf6rte.trd"));
    EXPECT_EQ(args[2], QStringLiteral("\u0151r.trd")); // valid UTF-8 reads as its letters
    EXPECT_EQ(parseProgramArgs(args).file, args[1]);
}

} // namespace
