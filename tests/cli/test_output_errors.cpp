// Output that cannot be written (a full device, a closed standard output) fails
// the command, whichever it is.
#include "cli/cli_runner.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(CliOutput, EveryCommandFailsWhenItsOutputCannotBeWritten) {
    const QByteArray sample =
        QFile::encodeName(testing_support::testDataPath("translate/fixtures/sample.txt"));
    const QByteArrayList place = {"--lat",  "47.5", "--lon",  "19",
                                  "--zone", "-1",   "--date", "2000-06-21"};
    const QByteArrayList commands[] = {
        {"--help"},
        {"--version"},
        {"spell", "kettQ"},
        QByteArrayList{"sun"} + place,
        QByteArrayList{"moon", "--json"} + place,
        {"translate", sample},
    };
    for (const QByteArrayList& args : commands) {
        SCOPED_TRACE(args.join(' ').toStdString());
        // Each command must first succeed and print something on a working output. Otherwise the
        // failures below could have another cause, and a command with nothing to write would have
        // nothing to fail on.
        const RawCliResult fine = runCliRaw(args);
        EXPECT_EQ(fine.status, 0) << fine.err.constData();
        EXPECT_FALSE(fine.out.isEmpty());

        const RawCliResult full = runCliRaw(args, CliOutput::DeviceFull);
        EXPECT_EQ(full.status, 1);
        EXPECT_TRUE(full.err.endsWith(": No space left on device\n")) << full.err.constData();

        // Unlike the full device, a closed output is checked only for status 1 and a message of
        // one line, not for its wording.
        const RawCliResult closed = runCliRaw(args, CliOutput::Closed);
        EXPECT_EQ(closed.status, 1);
        EXPECT_EQ(closed.err.count('\n'), 1) << closed.err.constData();
    }
}

TEST(CliSpell, HungarianLettersStandForTheirKeys) {
    // The bytes are UTF-8 for ő and Ő. Both must spell as key Q does, so the letter's case makes
    // no difference.
    const RawCliResult letters = runCliRaw({"spell", "kett\xC5\x91 \xC5\x90"});
    EXPECT_EQ(letters.status, 0);
    EXPECT_EQ(letters.out, runCliRaw({"spell", "kettQ Q"}).out);
    EXPECT_FALSE(letters.out.contains('?')) << letters.out.constData();
}

} // namespace
