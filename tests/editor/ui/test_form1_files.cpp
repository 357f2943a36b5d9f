/*
 * Runs the commands that open, save, replace or leave a document and compares the key text, the
 * bytes on disk and the questions asked. The file dialog and the end of the program are replaced
 * by hooks, and message boxes by a recorder, so a test must queue its paths and answers before it
 * gives the command. An empty path queue stands for a cancelled dialog. The lists of boxes and
 * dialogs grow through a test unless it clears them, so counts and indexes below are often running
 * totals. Files go into a temporary folder that lasts for one test.
 */
#include "document/document_file.h"
#include "document/key_text_box.h"
#include "editor/ui/form1.h"
#include "support/editor_window.h"
#include "support/message_recorder.h"
#include "support/small_tmpfs.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

class Form1Files : public ::testing::Test {
protected:
    void SetUp() override {
        form.ensureLoaded();
        // Logs the kind of each dialog and hands out the queued paths in order. The null QString
        // returned from an empty queue is how the form learns of a cancel.
        hooks.fileDialog = [this](Form1::FileDialogKind kind) {
            dialogs.push_back(kind);
            if (paths.empty())
                return QString();
            QString path = paths.front();
            paths.pop_front();
            return path;
        };
        // Counts instead of quitting, so the test process and the form live on after Exit.
        hooks.endProgram = [this] { ++ended; };
    }

    // The default name ends in .trd, which opens without the wrong-kind question.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("in.trd")) {
        QString path = dir.filePath(name);
        testing_support::writeFile(path, bytes);
        return path;
    }
    static QByteArray contents(const QString& path) { return testing_support::readFile(path); }
    // The path joins the back of the queue, so one left over from an earlier command would be
    // opened first.
    void open(const QString& path) {
        paths.push_back(path);
        form.runCommand(Command::Open);
    }
    QByteArray text() { return form.keyTextBox().text(); }

    QTemporaryDir dir;
    // Every box must be answered from the queue.
    testing_support::MessageRecorder recorder{std::nullopt};
    // The form is given a pointer to the hooks, so they are declared first and outlive it; SetUp
    // can still fill them in later.
    Form1::Hooks hooks;
    GlyphLooks looks;
    Form1 form{recorder.services(), looks, nullptr, &hooks};
    std::vector<testing_support::AskedMessage>& asked = recorder.asked;
    std::deque<int>& answers = recorder.answers;
    std::deque<QString> paths;
    std::vector<Form1::FileDialogKind> dialogs;
    int ended = 0;
};

constexpr int kYesNo = int(QMessageBox::Yes | QMessageBox::No);

TEST_F(Form1Files, SavedTextOpensAgainTheSame) {
    const QByteArray doc = "elso sor\r\nAKCS 12,\r\n\r\nvege\r\n";
    form.keyTextBox().setText(doc);
    const QString path = dir.filePath(QStringLiteral("round.trd"));
    paths.push_back(path);
    form.runCommand(Command::Save);
    EXPECT_EQ(contents(path), doc);
    EXPECT_EQ(dialogs, std::vector{Form1::FileDialogKind::Save});

    // Open appends to what is there, so the text has to go before the comparison with the saved
    // document.
    form.keyTextBox().setText(""); // the editor follows: the document commands go off
    open(path);
    EXPECT_EQ(text(), doc);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(hooks.commandsOn());
    EXPECT_EQ(form.keyTextBox().selStart(), 0);
    EXPECT_EQ(caretMarkCell(form), QPoint(0, 0));
    EXPECT_FALSE(busyBar(form)->isVisible());
    // The caret state and the status bar follow the opened text.
    EXPECT_EQ(hooks.panelText(2), QStringLiteral("Line: 1/5"));
    EXPECT_EQ(hooks.panelText(3), QStringLiteral("Column: 1"));
    EXPECT_EQ(scrollBar(form)->maximum(), 5);
}

TEST_F(Form1Files, OpenAppendsToThePresentText) {
    form.keyTextBox().setText("abc\r\n");
    // The lone LF becomes CR LF, and the last line, which has no ending in the file, gets one.
    open(write("de\nf"));
    EXPECT_EQ(text(), "abc\r\nde\r\nf\r\n");
}

TEST_F(Form1Files, FoldingIsAskedOnceAndNoKeepsWhatWasAppended) {
    const int w = form.grid().LastColumn;
    ASSERT_GT(w, 1);
    // Each line has 2w + 1 characters and folds at w: with w = 10, 21 characters become lines of
    // 10, 10 and 1.
    const QByteArray line = QByteArray(w, 'a') + QByteArray(w, 'b') + "c";
    const QString path = write(line + "\r\n" + line + "\r\n");

    answers = {QMessageBox::Yes};
    open(path);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Do you want to continue?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Input lines will be folded to fit text-box"));
    EXPECT_EQ(asked[0].buttons, kYesNo);
    EXPECT_EQ(asked[0].icon, int(QMessageBox::Information));
    const QByteArray three = QByteArray(w, 'a') + "\r\n" + QByteArray(w, 'b') + "\r\nc\r\n";
    // One answer was queued for two long lines, so the Yes covers the rest of the file.
    EXPECT_EQ(text(), three + three);

    form.keyTextBox().setText("x\r\n");
    asked.clear();
    answers = {QMessageBox::No};
    open(path);
    EXPECT_EQ(asked.size(), 1u);
    // The question comes once the first w characters are in. No stops there and takes nothing
    // back, so the "a" line stays and the "b" part is not added.
    EXPECT_EQ(text(), "x\r\n" + QByteArray(w, 'a') + "\r\n");
}

TEST_F(Form1Files, AWrongKindOfNameIsAskedAboutFirst) {
    const QString path = write("ab\r\n", QStringLiteral("notes.txt"));
    answers = {QMessageBox::No};
    open(path);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text,
              QStringLiteral("This is not a translated file\r\nDo you want to continue?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("WARNING!  You are trying open a wrong kind of file"));
    EXPECT_EQ(asked[0].buttons, kYesNo);
    EXPECT_EQ(asked[0].icon, int(QMessageBox::Warning));
    // No leaves the editor empty: nothing had been appended when the question was asked.
    EXPECT_EQ(text(), "");

    answers = {QMessageBox::Yes};
    open(path);
    EXPECT_EQ(text(), "ab\r\n");
}

// A folder, a binary file or a missing file: the file/drive message, and the text
// already in the editor stays as it was.
TEST_F(Form1Files, BadFilesLeaveThePresentTextAlone) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.trd")));
    // Each name ends in .trd, so the name question stays out and the one box is the error. The
    // binary case gives its length of 5 because the text would otherwise end at the NUL byte.
    const QString cases[] = {
        dir.filePath(QStringLiteral("folder.trd")),
        write(QByteArray("ab\0cd", 5), QStringLiteral("bin.trd")),
        dir.filePath(QStringLiteral("gone.trd")),
    };
    form.keyTextBox().setText("keep me\r\n");
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        asked.clear();
        answers = {QMessageBox::Ok};
        open(path);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("Description of problem: ")));
        // The fixed prefix is 24 characters long, so a longer text means a reason follows it.
        EXPECT_GT(asked[0].text.size(), 24);
        EXPECT_EQ(asked[0].title, QStringLiteral("File/Drive Problem"));
        EXPECT_EQ(asked[0].buttons, int(QMessageBox::Ok));
        EXPECT_EQ(asked[0].icon, int(QMessageBox::Critical));
        EXPECT_EQ(text(), "keep me\r\n");
        EXPECT_FALSE(busyBar(form)->isVisible());
    }
}

// A document named on the command line: the Open command's questions and
// messages, with no file dialog shown.
TEST_F(Form1Files, ANamedDocumentOpensAsFileOpenWould) {
    const QString good = write("ab\r\n");
    form.openPath(good);
    EXPECT_EQ(text(), "ab\r\n");
    EXPECT_TRUE(dialogs.empty());

    answers = {QMessageBox::No};
    form.openPath(write("cd\r\n", QStringLiteral("notes.txt")));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("WARNING!  You are trying open a wrong kind of file"));
    EXPECT_EQ(text(), "ab\r\n");

    answers = {QMessageBox::Ok};
    form.openPath(dir.filePath(QStringLiteral("gone.trd")));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].title, QStringLiteral("File/Drive Problem"));
    EXPECT_EQ(text(), "ab\r\n");
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(Form1Files, AHundredMegabyteFileOpensWhole) {
    // Rows of exactly LastColumn characters are the longest that need no folding, which keeps the
    // question out.
    const QByteArray row = QByteArray(form.grid().LastColumn, 'k') + "\r\n";
    QByteArray big;
    big.reserve(100 * 1024 * 1024);
    // Stops while a further row might pass 100 MiB, so the file holds whole rows and stays below
    // that size.
    while (big.size() < 100 * 1024 * 1024 - row.size())
        big += row;
    form.keyTextBox().setText("before\r\n");
    open(write(big));
    EXPECT_TRUE(asked.empty());
    // 8 is the length of "before" with its CR LF; nothing is added, since each row already ends in
    // one.
    EXPECT_EQ(form.keyTextBox().length(), 8 + big.size());
    EXPECT_TRUE(text().startsWith("before\r\nkkk"));
}

TEST_F(Form1Files, CancelledDialogsDoNothing) {
    form.keyTextBox().setText("abc");
    form.runCommand(Command::Save);
    form.runCommand(Command::Open);
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(text(), "abc");
}

TEST_F(Form1Files, AFailedSaveShowsTheProblem) {
    form.keyTextBox().setText("abc");
    const QString path = dir.filePath(QStringLiteral("no/such/folder.trd"));
    paths.push_back(path);
    answers = {QMessageBox::Ok};
    form.runCommand(Command::Save);
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("File/Drive Problem"));
    EXPECT_EQ(asked[0].icon, int(QMessageBox::Critical));
}

// Exit's backup onto a full disk: the system's reason is shown, the old file keeps
// its bytes and the editor stays with the text.
TEST_F(Form1Files, ExitOntoAFullDiskKeepsTheOldFileAndTheEditor) {
    const testing_support::SmallTmpfs disk;
    // Not every system lets a test mount a file system, so the test is skipped with the reason
    // given.
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString path = disk.filePath(QStringLiteral("work.trd"));
    // The old file is written first, as the disk has no room afterwards.
    testing_support::writeFile(path, "old\r\n");
    ASSERT_TRUE(disk.fill());
    form.keyTextBox().setText("typed text\r\n");
    answers = {QMessageBox::Yes, QMessageBox::Ok};
    paths.push_back(path);
    form.runCommand(Command::Exit);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].text, QStringLiteral("Description of problem: No space left on device"));
    EXPECT_EQ(asked[1].title, QStringLiteral("File/Drive Problem"));
    EXPECT_EQ(ended, 0);
    // The old bytes survive only if the save does not cut the file short before the new text is
    // written.
    EXPECT_EQ(contents(path), "old\r\n");
    EXPECT_EQ(text(), "typed text\r\n");
}

TEST_F(Form1Files, NewAsksOnlyAboutMoreThanOneCharacter) {
    form.keyTextBox().setText("a");
    // No answer is queued: one character goes without a question.
    form.runCommand(Command::New);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(text(), "");

    form.keyTextBox().setText("ab");
    // Turned right to left so that the last check can show New going back to left to right.
    form.runCommand(Command::JustifyRight);
    ASSERT_FALSE(form.leftToRight());
    answers = {QMessageBox::No};
    form.runCommand(Command::New);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Save text on Write-Pads?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Before Opening a New-File"));
    EXPECT_EQ(asked[0].buttons, kYesNo);
    EXPECT_EQ(asked[0].icon, int(QMessageBox::Question));
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(form.leftToRight());
}

TEST_F(Form1Files, NewSavesOnYesAndKeepsTheTextWhenTheSaveDidNot) {
    form.keyTextBox().setText("ab\r\n");
    // Yes with no path queued: New treats the cancelled save as a reason to stop, and the text
    // stays.
    answers = {QMessageBox::Yes};
    form.runCommand(Command::New); // the save dialog is cancelled
    EXPECT_EQ(text(), "ab\r\n");

    const QString path = dir.filePath(QStringLiteral("new.trd"));
    answers = {QMessageBox::Yes};
    paths.push_back(path);
    form.runCommand(Command::New);
    EXPECT_EQ(contents(path), "ab\r\n");
    EXPECT_EQ(text(), "");
}

// Translate replaces the text: New's question comes first, and a save that did not
// happen stops the translation before its window opens.
TEST_F(Form1Files, TranslateOffersToSaveTheTextFirst) {
    form.keyTextBox().setText("ab\r\n");
    answers = {QMessageBox::Yes};
    form.runCommand(Command::Translate); // the save dialog is cancelled
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Save text on Write-Pads?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Before Opening a New-File"));
    EXPECT_EQ(asked[0].buttons, kYesNo);
    EXPECT_EQ(text(), "ab\r\n");
    EXPECT_EQ(dialogs, std::vector{Form1::FileDialogKind::Save});

    answers = {QMessageBox::Yes, QMessageBox::Ok};
    paths.push_back(dir.filePath(QStringLiteral("no/such/folder/t.trd")));
    form.runCommand(Command::Translate); // the save fails
    // One box from the first run and two from this one, so asked[2] is the error message.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(asked[2].text.startsWith(QStringLiteral("Description of problem: ")));
    EXPECT_EQ(text(), "ab\r\n");

    // Saved, the translator's window is asked for (its run cancelled here).
    const QString saved = dir.filePath(QStringLiteral("before.trd"));
    answers = {QMessageBox::Yes};
    paths.push_back(saved);
    std::vector<Command> opened;
    // Returns false, as for a cancelled window, so the text must stay. It captures a local list
    // and must not be called once the test body ends.
    form.openWindow = [&](Command command) {
        opened.push_back(command);
        return false;
    };
    form.runCommand(Command::Translate);
    EXPECT_EQ(contents(saved), "ab\r\n");
    EXPECT_EQ(opened, std::vector{Command::Translate});
    EXPECT_EQ(text(), "ab\r\n");
}

// A translation that arrived is the new document: the document commands go on.
TEST_F(Form1Files, ATranslationThatArrivedTurnsTheDocumentCommandsOn) {
    ASSERT_FALSE(hooks.commandsOn());
    // The editor is empty here, so no save question comes and no answer is queued. Returning true
    // reports that the text was replaced.
    form.openWindow = [this](Command) {
        form.keyTextBox().setText("hajnal\r\nalkony\r\n");
        return true;
    };
    form.runCommand(Command::Translate);
    EXPECT_EQ(text(), "hajnal\r\nalkony\r\n");
    EXPECT_TRUE(hooks.commandsOn());
}

TEST_F(Form1Files, ExitAsksAboutTheWorkAndEndsOnlyWhenItIsSafe) {
    const QString saved = dir.filePath(QStringLiteral("backup.trd"));
    struct Case {
        const char* name;
        int answer;
        QString path; // the save dialog's answer; empty cancels it
        bool ends;
    };
    const Case cases[] = {
        {"cancel", QMessageBox::Cancel, {}, false},
        {"no", QMessageBox::No, {}, true},
        {"yes, save cancelled", QMessageBox::Yes, {}, false},
        {"yes, save failed", QMessageBox::Yes, dir.filePath(QStringLiteral("no/x.trd")), false},
        {"yes, saved", QMessageBox::Yes, saved, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.keyTextBox().setText("work\r\n");
        // Filled again each round because Exit empties the clipboard, and it does so in all five
        // cases, the cancelled one included.
        QGuiApplication::clipboard()->setText(QStringLiteral("on the clipboard"));
        asked.clear();
        ended = 0;
        answers = {c.answer};
        // Only the path in a missing folder needs a second answer.
        if (c.answer == QMessageBox::Yes && !c.path.isEmpty() && c.path != saved)
            answers.push_back(QMessageBox::Ok); // the file/drive message
        if (!c.path.isEmpty())
            paths.push_back(c.path);
        form.runCommand(Command::Exit);
        ASSERT_GE(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, QStringLiteral("Do you want to make a backup of your work?"));
        EXPECT_EQ(asked[0].title, QStringLiteral("Before Exiting"));
        EXPECT_EQ(asked[0].buttons, int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
        EXPECT_EQ(asked[0].icon, int(QMessageBox::Question));
        EXPECT_EQ(ended, c.ends ? 1 : 0);
        EXPECT_EQ(text(), "work\r\n");
        EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    }
    // Just the last case writes this file, so it is read after the loop.
    EXPECT_EQ(contents(saved), "work\r\n");

    // With no text the program ends at once.
    form.keyTextBox().setText("");
    asked.clear();
    ended = 0;
    form.runCommand(Command::Exit);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(ended, 1);
}

// Closing the window is Exit; cancelled, the keyboard is back in the editor.
TEST_F(Form1Files, ClosingTheWindowAsksAndACancelGivesTheKeyboardBack) {
    form.show();
    form.activateWindow();
    // Lets the window system's events arrive, since a widget can have the focus only in an active
    // window.
    QCoreApplication::processEvents();
    form.keyTextBox().setText("work\r\n");
    // Takes the focus away first, so that finding it below shows the cancel gave it back.
    form.centralWidget()->clearFocus();
    answers = {QMessageBox::Cancel};
    form.close();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.centralWidget()->hasFocus());
}

} // namespace
