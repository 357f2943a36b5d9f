// A command that needs more memory than the process may have fails with a message
// and exit status 1, never by an abort.
#include "cli/cli_runner.h"
#include "support/test_support.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs talverin-cli with its address space limited to `limitBytes`; standard
// output is thrown away.
CliResult runCliWithin(long long limitBytes, const QByteArrayList& args) {
    char errName[] = "/tmp/talverin-cli-err-XXXXXX";
    const int errFd = ::mkstemp(errName);
    std::vector<QByteArray> argBytes{QByteArray(TALVERIN_CLI)};
    argBytes.insert(argBytes.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(argBytes.size() + 1);
    for (QByteArray& a : argBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    CliResult r;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
        const int null = ::open("/dev/null", O_WRONLY);
        if (::setrlimit(RLIMIT_AS, &limit) != 0 || null < 0 || ::dup2(null, 1) < 0 ||
            ::dup2(errFd, 2) < 0)
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        r.status = WEXITSTATUS(status);
    r.err = testing_support::readFile(QString::fromLocal8Bit(errName));
    ::close(errFd);
    ::unlink(errName);
    return r;
}

// The commands run within 100 MB of address space.
class CliMemory : public ::testing::Test {
protected:
    void SetUp() override {
        if (runCliWithin(limit, {"--version"}).status != 0)
            GTEST_SKIP() << "talverin-cli does not start within " << (limit >> 20) << " MB here";
    }

    static constexpr long long limit = 100ll << 20;
    QTemporaryDir dir;
};

TEST_F(CliMemory, RunningOutOfMemoryFailsTheCommandWithAMessage) {
    // 60 MB of key text do not fit beside the program in 100 MB, even read once.
    const QString trd = dir.filePath("big.trd");
    testing_support::writeFile(trd, QByteArray("abcdefgh\r\n").repeated(6 << 20));
    const CliResult run = runCliWithin(limit, {"unicode", QFile::encodeName(trd), "-o",
                                               QFile::encodeName(dir.filePath("big.txt"))});
    EXPECT_EQ(run.status, 1) << "-1: the command ended by a signal";
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    EXPECT_TRUE(run.err.contains("not enough memory")) << run.err.constData();
    EXPECT_FALSE(QFile::exists(dir.filePath("big.txt")));
}

// A picture is written as it is drawn: 100 KB of runic letters make 60 MB of SVG,
// which a program holding the whole picture (or 16 bytes a character of layout)
// cannot make within 100 MB.
TEST_F(CliMemory, RenderWritesThePictureAsItIsDrawn) {
    const QString trd = dir.filePath("letters.trd");
    testing_support::writeFile(trd, QByteArray("Seretem a rovAst es a betUket\r\n").repeated(3200));
    const QString svg = dir.filePath("letters.svg");
    const CliResult run =
        runCliWithin(limit, {"render", QFile::encodeName(trd), "-o", QFile::encodeName(svg)});
    EXPECT_EQ(run.status, 0) << run.err.constData();
    EXPECT_GT(QFileInfo(svg).size(), 40ll << 20);
}

} // namespace
