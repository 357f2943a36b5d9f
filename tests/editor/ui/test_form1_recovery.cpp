#include "document/document_file.h"
#include "document/key_text_box.h"
#include "document/recovery_copy.h"
#include "editor/ui/form1.h"
#include "support/message_recorder.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using testing_support::readFile;
using testing_support::writeFile;

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& condition, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        // Timers fire only while events are handled, so a plain sleep would never let the delayed
        // writing start.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

// The editor with its state folder in a temporary folder, never the user's.
class Form1Recovery : public ::testing::Test {
protected:
    void SetUp() override {
        outerState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
        form.ensureLoaded();
        hooks.endProgram = [this] { ++ended; };
    }
    void TearDown() override { qputenv("XDG_STATE_HOME", outerState); }

    QString copyPath() const { return state.filePath(QStringLiteral("talverin/unsaved.trd")); }
    // Has to run before keepRecoveryCopy(), which is where a left copy is looked for.
    void leaveCopy(const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(state.filePath(QStringLiteral("talverin"))));
        writeFile(copyPath(), bytes);
    }
    QByteArray text() { return form.keyTextBox().text(); }

    QTemporaryDir state;
    QByteArray outerState;
    QTemporaryDir docs;
    testing_support::MessageRecorder recorder{std::nullopt};
    Form1::Hooks hooks;
    GlyphLooks looks;
    Form1 form{recorder.services(), looks, nullptr, &hooks};
    int ended = 0;
};

// The editor's clock is the test's: it moves only when told, while the editor
// looks for changes every RecoveryCopy::kCheckMs of real time.
TEST_F(Form1Recovery, TypedTextIsKeptWithinTwoSecondsWhileTypingGoesOnAndDroppedWhenSaved) {
    qint64 now = 0;
    EXPECT_FALSE(form.keepRecoveryCopy([&] { return now; })); // no copy found: no question
    EXPECT_TRUE(recorder.asked.empty());

    const auto type = [&](const QByteArray& keys) {
        form.keyTextBox().replaceSelection(keys);
        waitFor([] { return false; }, int(RecoveryCopy::kCheckMs) + 100); // one look
    };
    type("elso");
    now = RecoveryCopy::kDelayMs - 100; // typing never pauses
    type(" sor");
    EXPECT_FALSE(QFile::exists(copyPath()));
    now = RecoveryCopy::kDelayMs;
    type(" es");
    ASSERT_TRUE(waitFor([&] { return QFile::exists(copyPath()); }, 3000));
    EXPECT_EQ(readFile(copyPath()), QByteArray("elso sor es"));

    QString saved = docs.filePath(QStringLiteral("a.trd"));
    hooks.fileDialog = [&](Form1::FileDialogKind) { return saved; };
    form.runCommand(Command::Save);
    EXPECT_EQ(readFile(saved), QByteArray("elso sor es"));
    EXPECT_FALSE(QFile::exists(copyPath()));
}

TEST_F(Form1Recovery, ALeftCopyIsBroughtBackOnYesAndStaysUntilTheCleanExit) {
    leaveCopy("elso sor\r\nvege");
    recorder.answers = {int(QMessageBox::Yes)};
    EXPECT_TRUE(form.keepRecoveryCopy());
    ASSERT_EQ(recorder.asked.size(), 1u);
    EXPECT_EQ(recorder.asked[0].title, RecoveryCopy::title());
    EXPECT_EQ(text(), QByteArray("elso sor\r\nvege"));
    EXPECT_TRUE(hooks.commandsOn());
    EXPECT_TRUE(QFile::exists(copyPath())); // still unsaved

    recorder.answers = {int(QMessageBox::No)}; // Exit without a backup
    form.runCommand(Command::Exit);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(QFile::exists(copyPath()));
}

TEST_F(Form1Recovery, ALeftCopyIsDroppedOnNo) {
    leaveCopy("elso sor");
    recorder.answers = {int(QMessageBox::No)};
    // Declining gives the same result as finding no copy: false and an empty box.
    EXPECT_FALSE(form.keepRecoveryCopy());
    EXPECT_EQ(text(), QByteArray());
    EXPECT_FALSE(QFile::exists(copyPath()));
}

TEST_F(Form1Recovery, ADamagedCopyIsReportedAndTheEditorStartsEmpty) {
    leaveCopy(QByteArray("ab\0cd", 5));
    recorder.answers = {int(QMessageBox::Yes), int(QMessageBox::Ok)};
    EXPECT_FALSE(form.keepRecoveryCopy());
    ASSERT_EQ(recorder.asked.size(), 2u);
    EXPECT_EQ(recorder.asked[1].title, document_file::problemTitle());
    EXPECT_EQ(text(), QByteArray());
}

TEST_F(Form1Recovery, NewDropsTheCopy) {
    leaveCopy("elso sor");
    // Both answers are queued at once and used in order, the first by keepRecoveryCopy() and the
    // second by New.
    recorder.answers = {int(QMessageBox::Yes), int(QMessageBox::No)}; // back; New without saving
    ASSERT_TRUE(form.keepRecoveryCopy());
    form.runCommand(Command::New);
    EXPECT_EQ(text(), QByteArray());
    EXPECT_FALSE(QFile::exists(copyPath()));
}

// The font makers take the text out of the box until the new layout: the copy
// stays as it was all that while.
TEST_F(Form1Recovery, TheCopyOutlastsTheFontMakers) {
    leaveCopy("elso sor");
    recorder.answers = {int(QMessageBox::Yes)};
    qint64 now = 0;
    ASSERT_TRUE(form.keepRecoveryCopy([&] { return now; }));
    form.runCommand(Command::Fonts);
    now = 10 * RecoveryCopy::kDelayMs;
    EXPECT_FALSE(
        waitFor([&] { return !QFile::exists(copyPath()); }, 3 * int(RecoveryCopy::kCheckMs)));
    EXPECT_EQ(readFile(copyPath()), QByteArray("elso sor"));
    form.showEditor();
    EXPECT_EQ(text(), QByteArray("elso sor"));
}

// A document only opened (and kept across the font makers' new layout) is in its
// file already: a copy is written only once it changes.
TEST_F(Form1Recovery, AnOpenedDocumentGetsACopyOnlyOnceItChanges) {
    qint64 now = 0;
    ASSERT_FALSE(form.keepRecoveryCopy([&] { return now; }));
    // The editor takes one look at the text, then the clock moves past the delay.
    const auto looked = [&] {
        waitFor([] { return false; }, int(RecoveryCopy::kCheckMs) + 100);
        now += 10 * RecoveryCopy::kDelayMs;
    };
    const QString path = docs.filePath(QStringLiteral("a.trd"));
    writeFile(path, "elso sor\r\n");
    form.openPath(path);
    ASSERT_EQ(text(), QByteArray("elso sor\r\n"));
    form.runCommand(Command::Fonts);
    form.showEditor();
    looked();
    EXPECT_FALSE(
        waitFor([&] { return QFile::exists(copyPath()); }, 3 * int(RecoveryCopy::kCheckMs)));

    form.keyTextBox().replaceSelection("x");
    looked();
    ASSERT_TRUE(waitFor([&] { return QFile::exists(copyPath()); }, 3000));
    // Opened after that change, a second document leaves the change recoverable.
    form.openPath(path);
    looked();
    EXPECT_TRUE(waitFor([&] { return readFile(copyPath()) == text(); }, 3000));
}

} // namespace
