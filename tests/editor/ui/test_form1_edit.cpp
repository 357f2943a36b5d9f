/*
 * Runs editing commands and mouse drags against a real Form1 and checks the selection, the
 * clipboard, the caret mark and the Hungarian pad's picture afterwards. Tests set the key text,
 * then send pad presses, moves and releases or call runCommand, and read the results back through
 * the form and its hooks. Highlighting is judged by comparing two pad pictures cell by cell, so
 * the first has to be taken after a Refresh and before the selection. gtest builds a new fixture
 * for each test, but the system clipboard is shared by the whole process.
 */
#include "document/key_text_box.h"
#include "editor/selection.h"
#include "editor/ui/form1.h"
#include "editor/write_pads.h"
#include "support/editor_window.h"
#include "support/message_recorder.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace testing_support;

// The captions carry their mnemonic ampersands because menuAction is given them as they stand.
// Undo is not among them: it can stay enabled while these four are off.
const QStringList editMenus = {"&Copy", "C&ut", "&Delete", "Unselec&t"};

class Form1Edit : public ::testing::Test {
protected:
    void SetUp() override {
        form.ensureLoaded();
        // A known clipboard text lets a test prove that nothing was copied: it is still "before"
        // afterwards.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void setText(const char* text) { form.keyTextBox().setText(text); }
    // The middle of a pad cell, in pixels.
    QPoint at(int row, int column) const {
        // Half a cell is added to the cell's corner. With cells of 20 pixels, row 0 and column 2
        // would give x 50 and y 10.
        const int c = form.grid().CellPixels;
        return {column * c + c / 2, row * c + c / 2};
    }
    // The single move jumps straight to the target cell, so the cells between get no event of
    // their own. A drag may run backwards.
    void drag(int row, int from, int toRow, int to) {
        pressOnPad(form, at(row, from));
        moveOnPad(form, at(toRow, to));
        releaseOnPad(form, at(toRow, to));
    }
    // True only when all four commands are on. A false result therefore shows that at least one is
    // off, not that all are.
    bool editEnabled() {
        for (const QString& caption : editMenus) {
            if (!menuAction(form, caption)->isEnabled())
                return false;
        }
        return true;
    }
    QString clipboard() { return QGuiApplication::clipboard()->text(); }

    // The cells whose corner pixel differs between two pictures of the Hungarian pad
    // (the corner lies clear of the caret mark).
    std::vector<selection::PadCell> changedCells(const QImage& a, const QImage& b) const {
        // Filled row by row and left to right, so an expected list must be written in that order
        // to compare equal.
        std::vector<selection::PadCell> cells;
        const PadGrid& g = form.grid();
        for (int row = 0; row <= g.LastRow; ++row) {
            for (int column = 0; column <= g.LastColumn; ++column) {
                const QPoint corner(column * g.CellPixels + 1, row * g.CellPixels + 1);
                if (a.pixel(corner) != b.pixel(corner))
                    cells.push_back({row, column});
            }
        }
        return cells;
    }
    QImage hungarianPad() { return form.hungarianPadImage(); }

    // Members are built in this order and destroyed in reverse. The recorder needs the beep sink,
    // and the form is given the recorder's services, the looks and the hooks, so it has to come
    // last.
    testing_support::BeepCounter beeps;
    testing_support::MessageRecorder recorder{int(QMessageBox::Ok), beeps.sink()};
    std::vector<testing_support::AskedMessage>& asked = recorder.asked;
    Form1::Hooks hooks;
    GlyphLooks looks;
    Form1 form{recorder.services(), looks, nullptr, &hooks};
};

// Both end cells belong to the selection, whichever was pressed first: cells 2 and 5 give start 2
// and length 5 - 2 + 1 = 4.
TEST_F(Form1Edit, DraggingEitherWaySelectsTheSameCharactersOntoTheClipboard) {
    for (const auto& [from, to] : {std::pair{2, 5}, std::pair{5, 2}}) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        setText("abcdefgh");
        form.runCommand(Command::Unselect);
        drag(0, from, 0, to);
        EXPECT_EQ(form.keyTextBox().selStart(), 2);
        EXPECT_EQ(form.keyTextBox().selLength(), 4);
        EXPECT_EQ(clipboard(), QStringLiteral("cdef"));
        EXPECT_TRUE(editEnabled());
        EXPECT_FALSE(hooks.isDragging());
        // The caret mark stands in the release cell.
        EXPECT_EQ(caretMarkCell(form), QPoint(to, 0));
        EXPECT_EQ(hooks.panelText(2), QStringLiteral("Line: 1/1"));
        // The panel counts columns from 1 and follows the release cell: ending in cell 5 shows 6,
        // ending in cell 2 shows 3.
        EXPECT_EQ(hooks.panelText(3), QStringLiteral("Column: %1").arg(to + 1));
    }
}

// The pad's own mouse events, through the window's wiring.
TEST_F(Form1Edit, MouseEventsOnTheHungarianPadSelect) {
    setText("abcdefgh");
    QWidget* pad = form.findChild<QWidget*>(QStringLiteral("picHuWritePad"));
    ASSERT_NE(pad, nullptr);
    auto send = [&](QEvent::Type type, int column, Qt::MouseButtons buttons) {
        // at() counts from the corner of the pad's picture, while a mouse event counts from the
        // widget's corner. The contents rectangle's offset makes up the difference where the
        // widget has a frame.
        const QPointF local = pad->contentsRect().topLeft() + at(0, column);
        QMouseEvent event(type, local, pad->mapToGlobal(local), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(pad, &event);
    };
    form.runCommand(Command::Refresh);
    const QImage before = hungarianPad();
    send(QEvent::MouseButtonPress, 1, Qt::LeftButton);
    send(QEvent::MouseMove, 2, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 2, Qt::NoButton);
    EXPECT_EQ(clipboard(), QStringLiteral("bc"));
    EXPECT_EQ(changedCells(before, hungarianPad()).size(), 2u);
}

TEST_F(Form1Edit, DragOverLinesTakesTheLineBreaksWhole) {
    setText("abc\r\nde\r\nfgh");
    drag(0, 1, 2, 0);
    EXPECT_EQ(clipboard(), QStringLiteral("bc\r\nde\r\nf"));
    // Cell 3 stands for the line break after "abc". The selection covers offsets 1 to 4 and takes
    // CR and LF together.
    drag(0, 3, 0, 1); // from one past the end of "abc" back to "b"
    EXPECT_EQ(clipboard(), QStringLiteral("bc\r\n"));
}

TEST_F(Form1Edit, TheDragSketchAndTheReleaseInvertTheSelectedCells) {
    setText("abcdefgh");
    form.runCommand(Command::Refresh);
    const QImage before = hungarianPad();
    pressOnPad(form, at(0, 2));
    EXPECT_FALSE(hooks.caretMarkShown()); // no mark during a drag
    // The moves go cell by cell, as a slow drag would. Inverting a cell twice would restore its
    // look, and it would then be missing from the list below.
    for (int column = 3; column <= 5; ++column)
        moveOnPad(form, at(0, column));
    releaseOnPad(form, at(0, 5));
    const std::vector<selection::PadCell> four{{0, 2}, {0, 3}, {0, 4}, {0, 5}};
    EXPECT_EQ(changedCells(before, hungarianPad()), four);
    EXPECT_TRUE(hooks.caretMarkShown());

    // Unselect redraws: no highlight is left.
    form.runCommand(Command::Unselect);
    EXPECT_TRUE(changedCells(before, hungarianPad()).empty());
    EXPECT_EQ(form.keyTextBox().selLength(), 0);
}

// Lines of 2, 3 and 1 characters light up 3, 4 and 2 cells. The extra cell appears on the last
// line too, although no line break follows it.
TEST_F(Form1Edit, SelectScreenHighlightsEachLineAndOneCellMore) {
    setText("ab\r\ncde\r\nf");
    form.runCommand(Command::Refresh);
    const QImage before = hungarianPad();
    form.runCommand(Command::SelectScreen);
    const std::vector<selection::PadCell> cells{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1},
                                                {1, 2}, {1, 3}, {2, 0}, {2, 1}};
    EXPECT_EQ(changedCells(before, hungarianPad()), cells);
}

TEST_F(Form1Edit, PressAndReleaseInOneCellPlaceTheCaretOnly) {
    setText("abc\r\nxyz");
    form.runCommand(Command::Unselect);
    struct Case {
        int column;
        int landed;
    };
    // Past the end of a 3-character line lands on its last character; exactly one
    // cell past the end stays there.
    for (const Case c : {Case{1, 1}, Case{7, 2}, Case{3, 3}}) {
        SCOPED_TRACE(c.column);
        pressOnPad(form, at(0, c.column));
        EXPECT_TRUE(hooks.isDragging());
        releaseOnPad(form, at(0, c.column));
        EXPECT_EQ(caretMarkCell(form), QPoint(c.landed, 0));
        EXPECT_EQ(form.keyTextBox().selLength(), 0);
        // On the first line the text offset equals the column, so one number serves for both
        // checks.
        EXPECT_EQ(form.keyTextBox().selStart(), c.landed);
        EXPECT_EQ(clipboard(), QStringLiteral("before"));
        EXPECT_FALSE(editEnabled());
    }
}

TEST_F(Form1Edit, MovesAndReleasesWithoutAPressDoNothing) {
    setText("abcdef");
    // This selection is made without the pad. It has to survive, because a move or release counts
    // only after a press.
    form.keyTextBox().select(1, 2);
    moveOnPad(form, at(0, 4));
    releaseOnPad(form, at(0, 4));
    EXPECT_EQ(form.keyTextBox().selStart(), 1);
    EXPECT_EQ(form.keyTextBox().selLength(), 2);
}

TEST_F(Form1Edit, APressRightToLeftSwitchesDirectionAndBeeps) {
    setText("abcdef");
    form.runCommand(Command::JustifyRight);
    ASSERT_FALSE(form.leftToRight());
    beeps.reset();
    const int last = form.grid().LastColumn;
    // Right to left, the first character stands in the last column, so index 3 is three cells to
    // its left.
    pressOnPad(form, at(0, last - 3)); // the fourth character, "d"
    releaseOnPad(form, at(0, last - 3));
    EXPECT_TRUE(form.leftToRight());
    EXPECT_TRUE(toolButton(form, QStringLiteral("LeftToRight"))->isChecked());
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_FALSE(hooks.isDragging());
    // After the switch "d" is in column 3 counted from the left, the mirror of the pressed cell.
    EXPECT_EQ(caretMarkCell(form), QPoint(3, 0));
    EXPECT_EQ(form.keyTextBox().selStart(), 3);
    EXPECT_EQ(form.keyTextBox().selLength(), 0);
    EXPECT_EQ(clipboard(), QStringLiteral("before"));
    EXPECT_EQ(hooks.panelText(3), QStringLiteral("Column: 4"));
}

TEST_F(Form1Edit, SelectScreenAndSelectAllOfAShortText) {
    setText("ab\r\ncde\r\nf");
    form.runCommand(Command::SelectScreen);
    EXPECT_EQ(form.keyTextBox().selStart(), 0);
    // 2 + 2 + 3 + 2 + 1 = 10: each line break counts as two characters. The whole text fits on the
    // screen, so both commands select the same range.
    EXPECT_EQ(form.keyTextBox().selLength(), 10);
    EXPECT_TRUE(editEnabled());

    form.runCommand(Command::Unselect);
    EXPECT_EQ(form.keyTextBox().selLength(), 0);
    EXPECT_FALSE(editEnabled());

    form.runCommand(Command::SelectAll);
    EXPECT_EQ(form.keyTextBox().selStart(), 0);
    EXPECT_EQ(form.keyTextBox().selLength(), 10);
    EXPECT_TRUE(editEnabled());
}

TEST_F(Form1Edit, DeletingTheWholeTextEmptiesTheEditor) {
    setText("abc\r\ndef");
    form.runCommand(Command::SelectAll);
    form.runCommand(Command::Delete);
    EXPECT_EQ(form.keyTextBox().text(), "");
    EXPECT_EQ(caretMarkCell(form), QPoint(0, 0));
    EXPECT_FALSE(hooks.commandsOn());

    // The document commands are off, but Undo stays within reach and brings it back.
    ASSERT_TRUE(menuAction(form, "&Edit")->isEnabled());
    ASSERT_TRUE(menuAction(form, "&Undo")->isEnabled());
    for (const QString& c : editMenus)
        EXPECT_FALSE(menuAction(form, c)->isEnabled()) << c.toStdString();
    menuAction(form, "&Undo")->trigger();
    EXPECT_EQ(form.keyTextBox().text(), "abc\r\ndef");
    EXPECT_TRUE(hooks.commandsOn());
}

TEST_F(Form1Edit, CutAndPasteGoThroughTheSystemClipboard) {
    setText("abcdef");
    form.keyTextBox().select(1, 3);
    form.runCommand(Command::Cut);
    EXPECT_EQ(clipboard(), QStringLiteral("bcd"));
    EXPECT_EQ(form.keyTextBox().text(), "aef");
    EXPECT_EQ(caretMarkCell(form), QPoint(1, 0));

    // Text from another program: its LF becomes CR LF in the key text.
    QGuiApplication::clipboard()->setText(QStringLiteral("X\nY"));
    // An empty selection at offset 3 is the caret at the end of "aef", so Paste inserts and
    // replaces nothing.
    form.keyTextBox().select(3, 0);
    form.runCommand(Command::Paste);
    EXPECT_EQ(form.keyTextBox().text(), "aefX\r\nY");
    EXPECT_EQ(caretMarkCell(form), QPoint(1, 1));

    form.keyTextBox().select(0, 2);
    form.runCommand(Command::Copy);
    EXPECT_EQ(clipboard(), QStringLiteral("ae"));
    EXPECT_EQ(form.keyTextBox().text(), "aefX\r\nY");

    // After Capture the clipboard holds only the picture: pasting it keeps the
    // selected text.
    form.runCommand(Command::Capture);
    // Three selected characters are at stake: a paste that put in empty text would delete them.
    form.keyTextBox().select(0, 3);
    form.runCommand(Command::Paste);
    EXPECT_EQ(form.keyTextBox().text(), "aefX\r\nY");
}

TEST_F(Form1Edit, CapturePutsTheRunicPadOnTheClipboard) {
    setText("abc");
    // Removes an earlier picture, so that finding the file below proves this Capture wrote it.
    QFile::remove(selection::capturePicturePath());
    form.runCommand(Command::Capture);
    const QImage picture = QGuiApplication::clipboard()->image();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(QFile::exists(selection::capturePicturePath()));
    EXPECT_EQ(QImage(selection::capturePicturePath()).size(), picture.size());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Runic text picture has been captured"));
    EXPECT_EQ(asked[0].title, QStringLiteral("MAY PROCEED WITH PASTING"));
    EXPECT_EQ(asked[0].buttons, int(QMessageBox::Ok));
    EXPECT_EQ(asked[0].icon, int(QMessageBox::Information));
}

// Something other than a file under the scratch name (here a pipe, which would
// hold the editor until someone read it) is left alone; the pad's picture goes to
// the clipboard all the same.
TEST_F(Form1Edit, CaptureLeavesAPipeUnderTheScratchNameAlone) {
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // The path is worked out from the temporary directory at the time of the call, so the variable
    // has to change before capturePicturePath() runs.
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const QString path = selection::capturePicturePath();
    ASSERT_TRUE(path.startsWith(temp.path()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    setText("abc");
    form.runCommand(Command::Capture);
    qputenv("TMPDIR", oldTemp);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    // A regular file here would mean that Capture had replaced the pipe.
    EXPECT_FALSE(QFileInfo(path).isFile());
    EXPECT_EQ(asked.size(), 1u);
}

} // namespace
