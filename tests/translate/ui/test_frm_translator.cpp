/*
 * Drives the translator window and its format dialog through their own event loops and checks what
 * they show, ask and leave in the text box. A test sets hooks and answers on the fixture, calls
 * run, then looks at the box, the recorded messages and the flags. Since the windows block while
 * open, the button clicks are queued as timers beforehand. The finished key text is compared with
 * golden files or counted by rows.
 */
#include "document/key_text_box.h"
#include "support/message_recorder.h"
#include "support/test_support.h"
#include "translate/input_statistics.h"
#include "translate/ui/frm_formator.h"
#include "translate/ui/frm_translator.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

QString fixture(const QString& name) {
    return testing_support::testDataPath("translate/fixtures/" + name);
}

using testing_support::readFile;

// Runs the translator with a chosen file; the message boxes are answered by
// answer and recorded, the wait for OK is handed to atWait and the formator to
// atFormator (both run inside the window's own event loops).
class TranslatorRun : public ::testing::Test {
protected:
    void SetUp() override {
        box.setWrapWidth(21); // LastColumn 20, as the editor's layout leaves the box
        // A marker: tests of cancelled or refused runs compare the box with it to show that
        // nothing was written.
        box.setText("old document");
    }

    // Blocks until the window is done and returns its result. The hooks, answer and pressOK must
    // be set before the call. When the window ends before waiting, the queued timer dies with the
    // translator, so waited stays false.
    bool run(const QString& path) {
        frmTranslator translator(box, recorder.services(), nullptr, editorStatus);
        translator.setFileChooser([path](QWidget*) { return path; });
        QTimer::singleShot(0, &translator, [&] {
            waited = true;
            if (atWait)
                atWait(translator);
            if (pressOK) {
                // Queued before cmdWait is clicked, because the dialog opened by that click runs
                // its own event loop. The timer fires inside that loop, when the dialog is the
                // active modal widget.
                QTimer::singleShot(0, &translator, [&] {
                    auto* formator = qobject_cast<frmFormator*>(QApplication::activeModalWidget());
                    ASSERT_NE(formator, nullptr);
                    if (atFormator)
                        atFormator(*formator);
                    formator->findChild<QPushButton*>("cmdOK")->click();
                });
                translator.findChild<QPushButton*>("cmdWait")->click();
            } else {
                translator.findChild<QPushButton*>("cmdCancel")->click();
            }
        });
        const bool translated = translator.run();
        // Taken here because the translator is local and gone once run returns.
        inputFileSize = translator.inputFileSize();
        return translated;
    }

    // The name must belong to a line edit in the window, as the pointer is used unchecked.
    static QString text(QWidget& window, const char* name) {
        return window.findChild<QLineEdit*>(name)->text();
    }

    KeyTextBox box;
    QStatusBar* editorStatus = nullptr;
    testing_support::MessageRecorder recorder{int(QMessageBox::Yes)};
    // These two refer into recorder and so must be declared after it. Messages pile up over all
    // the runs of one test.
    std::vector<testing_support::AskedMessage>& messages = recorder.asked;
    std::optional<int>& answer = recorder.defaultAnswer;
    bool pressOK = true;
    // Set by run but never cleared by it, so a test that runs twice resets it in between.
    bool waited = false;
    qint64 inputFileSize = -1;
    // Both hooks stay set for later runs until replaced; atFormator is called only when pressOK is
    // true.
    std::function<void(frmTranslator&)> atWait;
    std::function<void(frmFormator&)> atFormator;
};

TEST_F(TranslatorRun, ShowsFactsWaitsAndTranslatesInTheChosenLayout) {
    atWait = [&](frmTranslator& w) {
        EXPECT_EQ(text(w, "Text3"), "sample.txt");
        EXPECT_EQ(text(w, "Text5"), "Document");
        EXPECT_EQ(text(w, "Text6"), "Archive");
        EXPECT_EQ(text(w, "Text9"), "220 bytes");
        EXPECT_FALSE(text(w, "Text8").isEmpty());
        EXPECT_EQ(text(w, "Text4"), " 7");
        EXPECT_EQ(text(w, "Text10"), " 190");
        EXPECT_EQ(text(w, "Text11"), " 59");
        EXPECT_EQ(text(w, "Text12"), " 24");
        const QString shown = w.findChild<QPlainTextEdit*>("Text1")->toPlainText();
        EXPECT_TRUE(shown.startsWith("Asszony, hattyú és meggy: ablak!\nÖtödik"))
            << shown.toStdString();
        // The longest line is wider than the 21 pad columns.
        EXPECT_EQ(w.findChild<QLabel*>("Label3")->text(), frmTranslator::foldingNotice());
        // While the window waits, the document must still be untouched.
        EXPECT_EQ(box.text(), "old document");
    };
    atFormator = [](frmFormator& f) {
        EXPECT_EQ(f.breakMode(), BreakMode::WordAndLineBreak);
        f.findChild<QRadioButton*>("optPackedNoBreaks")->click();
        f.findChild<QRadioButton*>("optDoubleSpace")->click();
        // Checked after both clicks: if the modes and the spacings shared one group, choosing the
        // spacing would have cleared the mode.
        EXPECT_EQ(f.breakMode(), BreakMode::Packed);
        EXPECT_EQ(f.lineSpacing(), LineSpacing::Double);
    };
    EXPECT_TRUE(run(fixture("sample.txt")));
    EXPECT_TRUE(waited);
    // The golden file is laid out for last column 20, so this also depends on the wrap width of 21
    // from SetUp.
    EXPECT_EQ(box.text(), readFile(fixture("sample.packed.double.key")));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(inputFileSize, 220);
}

TEST_F(TranslatorRun, TheEditorShowsTheFoldingNoticeOnlyForAFileThatFolds) {
    QStatusBar status;
    editorStatus = &status;
    EXPECT_TRUE(run(fixture("sample.txt"))); // its longest line is wider than 21 columns
    EXPECT_EQ(status.currentMessage(), frmTranslator::foldingNotice());

    box.setWrapWidth(81);
    EXPECT_TRUE(run(fixture("sample.txt")));
    // The first run left its notice in the bar, so an empty message shows that a file that fits
    // also clears an older notice.
    EXPECT_EQ(status.currentMessage(), QString());

    // A cancelled translation takes its notice away.
    box.setWrapWidth(21);
    pressOK = false;
    atWait = [&](frmTranslator&) {
        EXPECT_EQ(status.currentMessage(), frmTranslator::foldingNotice());
    };
    EXPECT_FALSE(run(fixture("sample.txt")));
    EXPECT_EQ(status.currentMessage(), QString());
}

TEST_F(TranslatorRun, FormatorStartsFromItsFirstChoicesEveryTime) {
    atFormator = [](frmFormator& f) {
        f.findChild<QRadioButton*>("optPackedNoBreaks")->click();
        f.findChild<QRadioButton*>("optDoubleSpace")->click();
    };
    EXPECT_TRUE(run(fixture("sample.txt")));
    // The second run builds a new window, and the choices clicked in the first must not carry
    // over.
    atFormator = [](frmFormator& f) {
        EXPECT_TRUE(f.findChild<QRadioButton*>("optWordAndLineBreak")->isChecked());
        EXPECT_TRUE(f.findChild<QRadioButton*>("optSingleSpace")->isChecked());
        f.reject(); // Escape leaves it open
        EXPECT_TRUE(f.isVisible());
    };
    // The Windows-1250 copy must give the key text of the UTF-8 sample, so both share one golden
    // file.
    EXPECT_TRUE(run(fixture("sample_cp1250.txt")));
    EXPECT_EQ(box.text(), readFile(fixture("sample.word-and-line.single.key")));
}

TEST_F(TranslatorRun, CancelWhileWaitingLeavesTheDocument) {
    pressOK = false;
    EXPECT_FALSE(run(fixture("sample.txt")));
    EXPECT_TRUE(waited);
    EXPECT_EQ(box.text(), "old document");
}

TEST_F(TranslatorRun, CancelledFileChoiceEndsQuietly) {
    // An empty path stands for a file dialog that was cancelled.
    EXPECT_FALSE(run(QString()));
    EXPECT_FALSE(waited);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(box.text(), "old document");
}

TEST_F(TranslatorRun, UnreadableFileIsReportedAndChangesNothing) {
    QTemporaryDir dir;
    EXPECT_FALSE(run(dir.filePath("missing.txt")));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("Description of problem: "));
    // The reason comes after the fixed words and its wording is left open; only its presence is
    // checked.
    EXPECT_GT(messages[0].text.size(), QString("Description of problem: ").size());
    EXPECT_EQ(messages[0].title, "File/Drive Problem");
    EXPECT_EQ(messages[0].icon, int(QMessageBox::Critical));
    EXPECT_EQ(box.text(), "old document");
}

// A file of lines "hattyu ab" (ten bytes with the LF, eleven characters shown with
// CR LF) and a last line of pad characters.
QString writeLines(const QTemporaryDir& dir, const char* name, int lines, qsizetype pad) {
    // The file holds lines * 10 + pad bytes. It is closed when the function returns, so callers
    // can rely on its size at once.
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < lines; ++i)
        file.write("hattyu ab\n");
    file.write(QByteArray(pad, 'a'));
    return file.fileName();
}

TEST_F(TranslatorRun, FilesAbove32000BytesAskFirst) {
    QTemporaryDir dir;
    const QString exactly = writeLines(dir, "exact.txt", 3199, 10); // 32000 bytes
    const QString above = writeLines(dir, "above.txt", 3199, 11);   // 32001 bytes
    ASSERT_EQ(QFileInfo(exactly).size(), 32000);

    // Read whole, though its 3200 lines shown with CR LF are 35201 characters.
    pressOK = false;
    atWait = [](frmTranslator& w) {
        EXPECT_EQ(text(w, "Text4"), " 3200");
        EXPECT_EQ(w.findChild<QProgressBar*>("ProgressBar1")->maximum(), 32001);
    };
    EXPECT_FALSE(run(exactly));
    EXPECT_TRUE(messages.empty()) << "exactly 32000 bytes reads without the question";
    atWait = nullptr;

    answer = QMessageBox::No;
    // The run before reached the waiting window and left this true.
    waited = false;
    EXPECT_FALSE(run(above));
    EXPECT_FALSE(waited);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "FILE IS LARGER THAN 32K. IF YOU CONTINUE\nONLY BELOW 32K WILL BE "
                                "PROCESSED.\n\n         CONTINUE ON?\n");
    EXPECT_EQ(messages[0].title, "Input File Information");
    EXPECT_EQ(messages[0].buttons, int(QMessageBox::Yes | QMessageBox::No));
    EXPECT_EQ(messages[0].icon, int(QMessageBox::Information));
    EXPECT_EQ(box.text(), "old document");

    // Yes reads until the shown text passes 32000 characters: 2910 lines of 11.
    answer = QMessageBox::Yes;
    pressOK = true;
    atWait = [](frmTranslator& w) {
        // After 2909 lines the shown text has 31999 characters, not yet past the limit, so one
        // more line is read and makes it 32010.
        EXPECT_EQ(text(w, "Text4"), " 2910");
        EXPECT_EQ(w.findChild<QProgressBar*>("ProgressBar1")->maximum(), 32000);
    };
    // With line breaks only, each short input line gives one row, so counting rows counts the
    // lines taken in.
    atFormator = [](frmFormator& f) { f.findChild<QRadioButton*>("optLineBreakOnly")->click(); };
    EXPECT_TRUE(run(above));
    EXPECT_EQ(box.text().count("hatTu ab\r\n"), 2910);
}

// Of a file cut to the limit only its start is taken in: a file of 3 GB (text
// for longer than the window reads of it, then a hole that takes no disk) costs
// no more memory than a small one.
TEST_F(TranslatorRun, AHugeFileIsCutWithoutBeingTakenIn) {
    QTemporaryDir dir;
    // The hundred extra lines make the text outlast what the window reads, so the hole is never
    // reached.
    QFile file(writeLines(dir, "huge.txt", int(WindowReadBytes / 10) + 100, 0));
    // The cast comes before the shift because 3 << 30 does not fit a 32-bit int.
    ASSERT_TRUE(file.resize(qint64(3) << 30));
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    EXPECT_TRUE(run(file.fileName()));
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is the peak of the whole process, in kilobytes on Linux, so the difference is how
    // far this run raised that peak, here in megabytes.
    EXPECT_LT((after.ru_maxrss - before.ru_maxrss) / 1024, 64) << "MB taken";
    EXPECT_EQ(box.text().count("hatTu ab"), 2910);
}

TEST(Formator, PicturesDifferByMode) {
    frmFormator formator;
    // Holds the pictures seen so far, so each new one is compared with all before it and every
    // pair is covered once.
    QList<QImage> pictures;
    for (const char* name : {"optPackedNoBreaksPicture", "optWordBreakOnlyPicture",
                             "optLineBreakOnlyPicture", "optWordAndLineBreakPicture"}) {
        auto* label = formator.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        const QImage image = label->pixmap().toImage();
        EXPECT_EQ(image.size(), QSize(108, 108));
        for (const QImage& other : pictures)
            EXPECT_NE(image, other) << name;
        pictures.push_back(image);
    }
}

} // namespace

namespace {

// A stray byte in a UTF-8 file: the letters stay, the window says what was lost.
TEST_F(TranslatorRun, SaysHowManyBytesCouldNotBeRead) {
    QTemporaryDir dir;
    const QByteArray sample = readFile(fixture("sample.txt"));
    const QString path = dir.filePath("stray.txt");
    // The byte 0xFF never occurs in valid UTF-8, so exactly one byte is added that cannot be read.
    testing_support::writeFile(path, sample.left(40) + "\xFF" + sample.mid(40));
    pressOK = false;
    atWait = [](frmTranslator& w) {
        // The sample also folds at 21 columns, so the label has to carry both notices, the folding
        // one first.
        EXPECT_EQ(w.findChild<QLabel*>("Label3")->text(),
                  frmTranslator::foldingNotice() +
                      "   1 byte could not be read and was replaced (read as UTF-8)");
        const QString shown = w.findChild<QPlainTextEdit*>("Text1")->toPlainText();
        EXPECT_TRUE(shown.startsWith("Asszony, hattyú és meggy")) << shown.toStdString();
    };
    EXPECT_FALSE(run(path));
    EXPECT_TRUE(waited);
}

} // namespace
