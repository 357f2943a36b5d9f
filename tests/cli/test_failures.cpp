// Every command words the same kind of failure the same way, in one line: the
// same file problem read or written by any command, the same option out of its
// range, and nothing of Qt's beside it where the runtime folder is not set (cron,
// ssh).
#include "cli/cli_runner.h"
#include "support/test_support.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// What the command said on standard error, run without XDG_RUNTIME_DIR.
QString errorWithoutRuntimeFolder(const QStringList& args) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TALVERIN_CLI), args);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_NE(process.exitCode(), 0) << args.join(' ').toStdString();
    return QString::fromUtf8(process.readAllStandardError());
}

TEST(CliFailures, OneWordingForEachKindOfFailure) {
    QTemporaryDir dir;
    const QString doc = dir.filePath("doc.trd");
    testing_support::writeFile(doc, "abc\r\n");
    const QString pipe = dir.filePath("pipe.trd");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString missing = dir.filePath("missing.trd");
    const QString pipeOut = pipe + " is not a regular file (a device, a pipe or a socket) and is "
                                   "not replaced";
    const struct {
        QStringList args;
        QString says; // after "talverin-cli COMMAND: "
    } cases[] = {
        {{"translate", missing}, "File not found: " + missing},
        {{"find", missing, "a"}, "File not found: " + missing},
        {{"from-unicode", missing}, "File not found: " + missing},
        {{"render", missing, "-o", dir.filePath("x.svg")}, "File not found: " + missing},
        {{"translate", dir.path()}, dir.path() + " is a folder, not a file"},
        {{"concordance", dir.path()}, dir.path() + " is a folder, not a file"},
        {{"from-unicode", dir.path()}, dir.path() + " is a folder, not a file"},
        {{"translate", pipe}, pipe + " is not a regular file"},
        {{"count", pipe, "a"}, pipe + " is not a regular file"},
        {{"unicode", pipe}, pipe + " is not a regular file"},
        // The file is named once, also where the refusal names it already.
        {{"translate", doc, "-o", pipe}, pipeOut},
        {{"replace", doc, "a", "b", "-o", pipe}, pipeOut},
        {{"unicode", doc, "-o", pipe}, pipeOut},
        {{"render", doc, "-o", dir.filePath("no/x.svg")},
         dir.filePath("no/x.svg") + ": No such file or directory"},
        {{"translate", doc, "--columns", "1"}, "--columns needs a whole number from 2 to 100000"},
        {{"find", doc, "a", "--columns", "1"}, "--columns needs a whole number from 2 to 100000"},
        {{"concordance", doc, "--columns", "100001"},
         "--columns needs a whole number from 2 to 100000"},
        {{"render", doc, "--columns", "x", "-o", dir.filePath("x.svg")},
         "--columns needs a whole number from 2 to 100000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(errorWithoutRuntimeFolder(c.args),
                  "talverin-cli " + c.args.first() + ": " + c.says + "\n");
    }
}

} // namespace
