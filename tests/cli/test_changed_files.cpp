// A file that reads other than the size it had when opened (another program wrote
// it meanwhile) fails every command that reads it, rather than giving part of it.
#include "cli/cli_runner.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(CliChangedFiles, EveryCommandRefusesAFileThatChangedWhileItWasRead) {
    // A system file whose size is 0 but which still reads as text stands for one.
    const QByteArray changing = "/proc/version";
    if (QFileInfo(QString::fromLatin1(changing)).size() != 0)
        GTEST_SKIP() << "no file of size 0 with text in it here";
    const QByteArrayList runs[] = {
        {"translate", changing},
        {"find", changing, "a"},
        {"count", changing, "a"},
        {"concordance", changing},
        {"unicode", changing},
        {"from-unicode", changing},
        {"render", changing, "-o", "/dev/null.svg"},
    };
    for (const QByteArrayList& args : runs) {
        SCOPED_TRACE(args.first().toStdString());
        const RawCliResult run = runCliRaw(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains("the file changed while it was read")) << run.err.constData();
    }
}

} // namespace
