#include "document/recovery_copy.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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

TEST_F(RecoveryCopyFile, WrittenAfterTheQuietTimeForTheOwnerOnlyAndDroppedOnDiscard) {
    ASSERT_TRUE(copy.claim());
    EXPECT_FALSE(copy.due(10'000)); // nothing changed yet

    copy.noteRevision(1, 1000);
    copy.noteRevision(1, 2000); // the same text seen again: the quiet time still counts from 1000
    EXPECT_FALSE(copy.due(1000 + RecoveryCopy::kQuietMs - 1));
    copy.noteRevision(2, 1500); // a change restarts it
    EXPECT_FALSE(copy.due(1000 + RecoveryCopy::kQuietMs));
    ASSERT_TRUE(copy.due(1500 + RecoveryCopy::kQuietMs));

    EXPECT_EQ(copy.write("elso sor\r\nvege", 4500), QString());
    EXPECT_EQ(readFile(copy.filePath()), QByteArray("elso sor\r\nvege"));
    EXPECT_FALSE(copy.due(100'000)); // kept: not written again until the next change
    EXPECT_EQ(modeOf(copy.filePath()), 0600u);
    EXPECT_EQ(modeOf(folder), 0700u);

    copy.noteRevision(3, 5000);
    copy.discard(3); // saved: the copy goes and nothing is due
    EXPECT_FALSE(copy.exists());
    EXPECT_FALSE(copy.due(100'000));
}

TEST_F(RecoveryCopyFile, AnEmptiedTextLeavesNoCopy) {
    ASSERT_TRUE(copy.claim());
    copy.noteRevision(1, 0);
    ASSERT_EQ(copy.write("abc", RecoveryCopy::kQuietMs), QString());
    copy.noteRevision(2, 0);
    EXPECT_EQ(copy.write("", RecoveryCopy::kQuietMs), QString());
    EXPECT_FALSE(copy.exists());
}

TEST_F(RecoveryCopyFile, AFailedWriteIsToldAndTriedAgainAfterAnotherQuietTime) {
    ASSERT_TRUE(copy.claim());
    ASSERT_TRUE(QDir().mkpath(copy.filePath())); // a folder where the copy goes
    copy.noteRevision(1, 0);
    EXPECT_FALSE(copy.write("abc", 5000).isEmpty());
    EXPECT_FALSE(copy.due(5000 + RecoveryCopy::kQuietMs - 1));
    EXPECT_TRUE(copy.due(5000 + RecoveryCopy::kQuietMs));
}

TEST_F(RecoveryCopyFile, OnlyOneRunningEditorKeepsACopy) {
    ASSERT_TRUE(copy.claim());
    copy.noteRevision(1, 0);
    ASSERT_EQ(copy.write("mine", RecoveryCopy::kQuietMs), QString());
    {
        RecoveryCopy second(folder);
        EXPECT_FALSE(second.claim());
        second.noteRevision(1, 0);
        EXPECT_FALSE(second.due(RecoveryCopy::kQuietMs));
        EXPECT_FALSE(second.write("theirs", RecoveryCopy::kQuietMs).isEmpty());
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
