#include "document/recovery_copy.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using testing_support::readFile;
using testing_support::writeFile;

unsigned modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777u : 0u;
}

TEST(RecoveryCopyFolder, FollowsTheStateHomeRule) {
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/var/state", "/var/state/talverin"},
        {"/var/state/", "/var/state/talverin"},
        {"", "/home/anna/.local/state/talverin"},
        {"relative/state", "/home/anna/.local/state/talverin"}, // ignored, as the rule says
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecoveryCopy::folderFor(QString::fromUtf8(c.xdg), QStringLiteral("/home/anna")),
                  QString::fromUtf8(c.expected))
            << c.xdg;
}

class RecoveryCopyFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("state/talverin"));
    RecoveryCopy copy{folder};
};

// The copy is due kDelayMs after the first change it does not hold, however
// steadily typing goes on; kept, it waits for the next change.
TEST_F(RecoveryCopyFile, DueSoonAfterTheFirstChangeForTheOwnerOnlyAndDroppedOnDiscard) {
    ASSERT_TRUE(copy.claim());
    EXPECT_FALSE(copy.due(10'000)); // nothing changed yet

    constexpr qint64 first = 1000;
    for (qint64 t = first; t < first + RecoveryCopy::kDelayMs; t += 100) {
        copy.noteRevision(quint64(t), t); // a key every tenth of a second
        EXPECT_FALSE(copy.due(t));
    }
    copy.noteRevision(99'999, first + RecoveryCopy::kDelayMs);
    ASSERT_TRUE(copy.due(first + RecoveryCopy::kDelayMs)) << "typing does not put it off";
    static_assert(RecoveryCopy::kCheckMs + RecoveryCopy::kDelayMs <= 1750,
                  "in the copy within two seconds, with room for the write");

    EXPECT_EQ(copy.write("elso sor\r\nvege", 4500), QString());
    EXPECT_EQ(readFile(copy.filePath()), QByteArray("elso sor\r\nvege"));
    EXPECT_FALSE(copy.due(100'000)); // kept: not written again until the next change
    EXPECT_EQ(modeOf(copy.filePath()), 0600u);
    EXPECT_EQ(modeOf(folder), 0700u);

    copy.noteRevision(100'000, 5000);
    copy.discard(100'000); // saved: the copy goes and nothing is due
    EXPECT_FALSE(copy.exists());
    EXPECT_FALSE(copy.due(100'000));
}

// A write runs on a thread of its own: nothing more is due while it runs, a
// change made meanwhile starts a new count, and the result is collected once.
TEST_F(RecoveryCopyFile, AWriteRunsAsideAndIsCollectedOnce) {
    ASSERT_TRUE(copy.claim());
    copy.noteRevision(1, 0);
    ASSERT_TRUE(copy.due(RecoveryCopy::kDelayMs));
    copy.startWrite(QByteArray(1 << 20, 'a'));
    EXPECT_FALSE(copy.due(RecoveryCopy::kDelayMs)) << "one write at a time";
    copy.noteRevision(2, 2000); // typed while it is written
    std::optional<QString> result;
    for (int i = 0; i < 500 && !result; ++i) {
        result = copy.collectWrite(2100);
        if (!result)
            QThread::msleep(10);
    }
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, QString());
    EXPECT_FALSE(copy.collectWrite(2100)) << "collected once";
    EXPECT_EQ(readFile(copy.filePath()).size(), 1 << 20);
    EXPECT_FALSE(copy.due(2000 + RecoveryCopy::kDelayMs - 1));
    EXPECT_TRUE(copy.due(2000 + RecoveryCopy::kDelayMs)) << "revision 2 is not in the copy";

    // Saved while a write runs: the write ends first, then the copy goes for good.
    copy.startWrite("late");
    copy.discard(2);
    EXPECT_FALSE(copy.exists());
}

TEST_F(RecoveryCopyFile, AnEmptiedTextLeavesNoCopy) {
    ASSERT_TRUE(copy.claim());
    copy.noteRevision(1, 0);
    ASSERT_EQ(copy.write("abc", RecoveryCopy::kDelayMs), QString());
    copy.noteRevision(2, 0);
    EXPECT_EQ(copy.write("", RecoveryCopy::kDelayMs), QString());
    EXPECT_FALSE(copy.exists());
}

TEST_F(RecoveryCopyFile, AFailedWriteIsToldAndTriedAgainAfterAnotherDelay) {
    ASSERT_TRUE(copy.claim());
    ASSERT_TRUE(QDir().mkpath(copy.filePath())); // a folder where the copy goes
    copy.noteRevision(1, 0);
    EXPECT_FALSE(copy.write("abc", 5000).isEmpty());
    EXPECT_FALSE(copy.due(5000 + RecoveryCopy::kDelayMs - 1));
    EXPECT_TRUE(copy.due(5000 + RecoveryCopy::kDelayMs));
}

TEST_F(RecoveryCopyFile, OnlyOneRunningEditorKeepsACopy) {
    ASSERT_TRUE(copy.claim());
    copy.noteRevision(1, 0);
    ASSERT_EQ(copy.write("mine", RecoveryCopy::kDelayMs), QString());
    {
        RecoveryCopy second(folder);
        EXPECT_FALSE(second.claim());
        second.noteRevision(1, 0);
        EXPECT_FALSE(second.due(RecoveryCopy::kDelayMs));
        EXPECT_FALSE(second.write("theirs", RecoveryCopy::kDelayMs).isEmpty());
        second.discard(1); // must not take the first editor's copy away
    }
    EXPECT_EQ(readFile(copy.filePath()), QByteArray("mine"));
}

TEST_F(RecoveryCopyFile, ReadsBackKeyTextAndRefusesADamagedCopy) {
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(copy.filePath(), "AKCS 12,\r\nvege");
    EXPECT_TRUE(copy.exists());
    RecoveryCopy::Found found = copy.read();
    EXPECT_EQ(found.error, QString());
    EXPECT_EQ(found.text, QByteArray("AKCS 12,\r\nvege"));

    writeFile(copy.filePath(), QByteArray("ab\0cd", 5));
    found = copy.read();
    EXPECT_FALSE(found.error.isEmpty());
    EXPECT_TRUE(found.text.isEmpty());
}

} // namespace
