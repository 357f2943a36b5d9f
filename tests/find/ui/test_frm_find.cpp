// The find window on the editor window, driven as a person drives it: keys into
// its key-text boxes, clicks on its buttons, the editor's menu commands.
#include "document/key_text_box.h"
#include "editor/ui/form1.h"
#include "find/ui/find_command.h"
#include "find/ui/frm_find.h"
#include "support/editor_window.h"
#include "support/message_recorder.h"
#include "support/test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// The editor form and the find command wired together without waiting for a person: a window
// command given to the form reaches command.run, and the runWindow set here just counts the
// showing and calls whileShown if a test has set it. Most tests therefore work on a find window
// that is not on screen, sending events to its boxes and clicking its buttons. Helpers reach its
// widgets by object name and read the editor's selection through the form.
class FindWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form.ensureLoaded();
        command.runWindow = [this](frmFind& window) {
            ++shown;
            if (whileShown)
                whileShown(window);
        };
        form.openWindow = [this](Command c) {
            command.run(c);
            return false;
        };
    }

    void setDocument(const char* text, qsizetype caret = 0) {
        form.keyTextBox().setText(text);
        form.keyTextBox().select(caret, 0);
    }
    frmFind& window() { return command.window(); }
    // A name that is not found, or is of another type, is reported with the name and comes back as
    // null.
    template <typename T> T* child(const char* name) {
        T* w = window().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }
    QString status() { return child<QLabel>("lblStatus")->text(); }
    QString spelling(const char* box = "txtFindUser") { return child<QLineEdit>(box)->text(); }
    QString highlighted(const char* box = "txtFindUser") {
        return child<QLineEdit>(box)->selectedText();
    }
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for every
    // child while the window is not on screen, which is the usual state in these tests.
    bool shows(const char* name) { return !child<QWidget>(name)->isHidden(); }

    // A key pressed and released in a key-text box.
    void key(const char* box, int qtKey, const QString& text = QString()) {
        // Both halves of the key are sent, since the spelling line works from the press and the
        // release together. sendEvent delivers at once and does not take the event over, so events
        // on the stack will do.
        QLineEdit* edit = child<QLineEdit>(box);
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(edit, &release);
    }
    void type(const char* box, const char* keys) {
        for (const char* k = keys; *k; ++k) {
            // Qt's code for a letter key is that of the capital, so s and S share a key code and
            // differ in the text the event carries. That text is what makes them different key
            // text.
            const QChar c = QLatin1Char(*k);
            key(box, c.toUpper().unicode(), QString(c));
        }
    }
    // Opens the window from the editor's command, and types the find text in it.
    void open(Command c, const char* findText = nullptr) {
        form.runCommand(c);
        // Without a find text the box keeps what an earlier showing left, which some tests rely
        // on. With one, the old text is removed first by Backspace; 40 presses are more than the
        // short texts used here need.
        if (findText) {
            for (int i = 0; i < 40; ++i)
                key("txtFindServer", Qt::Key_Backspace);
            type("txtFindServer", findText);
        }
    }
    qsizetype selStart() { return form.keyTextBox().selStart(); }
    qsizetype selLength() { return form.keyTextBox().selLength(); }
    // The menu item of a follow-up command, as a person finds it.
    bool menuEnabled(Command c) {
        // A command other than Find Next and Find Previous is looked up as Replace Next, so the
        // helper suits just these three.
        const QString caption = c == Command::FindNext       ? QStringLiteral("Find &Next")
                                : c == Command::FindPrevious ? QStringLiteral("Find &Previous")
                                                             : QStringLiteral("Replace &Next");
        return testing_support::menuAction(form, caption)->isEnabled();
    }

    // The order of these members matters: the recorder takes the beep counter's sink, the form
    // takes the recorder's services, the looks and the hooks, and the command takes the form. Each
    // is built after what it is given and destroyed before it.
    BeepCounter beeps;
    // A test that expects a message box queues its answer.
    MessageRecorder messages{std::nullopt, beeps.sink()};
    Form1::Hooks hooks;
    GlyphLooks looks;
    Form1 form{messages.services(), looks, nullptr, &hooks};
    FindCommand command{form, messages.services(), &form};
    int shown = 0;
    std::function<void(frmFind&)> whileShown;
};

TEST(FindMode, TheFollowUpsOpenInTheModeOfTheirCommand) {
    // Find Next and Find Previous share the mode of Find, and Replace Next that of Replace; Count
    // has no follow-up.
    const std::pair<Command, const char*> modes[] = {
        {Command::Find, "Find"},         {Command::FindNext, "Find"},
        {Command::FindPrevious, "Find"}, {Command::Count, "Count"},
        {Command::Replace, "Replace"},   {Command::ReplaceNext, "Replace"}};
    for (const auto& [command, mode] : modes)
        EXPECT_EQ(findModeOf(command), QString::fromLatin1(mode)) << mode;
}

TEST_F(FindWindow, OpensWithItsFaceForEachMode) {
    setDocument("egy\r\nketto\r\nharom", 7);
    const struct {
        Command command;
        const char* caption;
    } modes[] = {{Command::Find, "Find What?"},
                 {Command::Count, "Count What?"},
                 {Command::Replace, "Replace What?"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.caption);
        open(m.command);
        EXPECT_EQ(child<QLabel>("lblWhat")->text(), m.caption);
        EXPECT_EQ(window().windowTitle(), "FIND/REPLACE/COUNT");
        EXPECT_EQ(status(), "Waiting ....");
        EXPECT_EQ(child<QGroupBox>("fraCurrentLine")->title(), "Current Line= 2");
        // The slider goes one step past the 3 lines, to 4.
        EXPECT_EQ(child<QSlider>("sliCurrentLine")->maximum(), 4);
        EXPECT_EQ(child<QSlider>("sliCurrentLine")->value(), 2);
        for (const char* hidden :
             {"fraReplace", "fraCount", "lblReplace", "txtReplaceUser", "picDownBtnReplace",
              "lstFindUser", "lstFindServer", "lstReplaceUser", "lstReplaceServer"})
            EXPECT_FALSE(shows(hidden)) << hidden;
        EXPECT_EQ(spelling(), "~");
        EXPECT_EQ(highlighted(), "~");
        // The drop button at the right end of the spelling box.
        const QRect box = child<QWidget>("txtFindUser")->geometry();
        // QRect::right() is the last pixel inside the box, so right() + 1 is the first one beside
        // it: the button touches the box without a gap.
        EXPECT_EQ(child<QWidget>("picDownBtnFind")->geometry().topLeft(),
                  QPoint(box.right() + 1, box.top()));
    }
    // The window was run once for each mode, and it is the same window() each time.
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(window().size(), QSize(489, 224));
}

TEST_F(FindWindow, SpellingBoxFollowsTheKeys) {
    setDocument("a");
    open(Command::Find);
    type("txtFindServer", "aSSoN");
    EXPECT_EQ(spelling(), "ASZSZONY~");
    EXPECT_EQ(highlighted(), "~");
    key("txtFindServer", Qt::Key_Home);
    EXPECT_EQ(highlighted(), "A");
    key("txtFindServer", Qt::Key_Right);
    EXPECT_EQ(highlighted(), "SZ");
    key("txtFindServer", Qt::Key_End);
    EXPECT_EQ(highlighted(), "~");
    EXPECT_EQ(beeps.count(), 0);
    // x has no spelling: it stays in the key text, shows as a blank and beeps once. The five keys
    // before it made no sound.
    type("txtFindServer", "x");
    EXPECT_EQ(spelling(), "ASZSZONY ~");
    EXPECT_EQ(beeps.count(), 1);
    // Characters outside ASCII are not key text.
    key("txtFindServer", 0, QStringLiteral("ő"));
    // The ő left no trace, so there are 6 keys to take out again, one Backspace for each.
    EXPECT_EQ(child<QLineEdit>("txtFindServer")->text(), "aSSoNx");
    for (int i = 0; i < 6; ++i)
        key("txtFindServer", Qt::Key_Backspace);
    EXPECT_EQ(spelling(), "~");
    EXPECT_EQ(highlighted(), "~");
}

TEST_F(FindWindow, TextsAndSpellingCarryOverToTheNextShowing) {
    setDocument("abc");
    open(Command::Find, "aSo");
    open(Command::Find);
    EXPECT_EQ(child<QLineEdit>("txtFindServer")->text(), "aSo");
    // The reopened window highlights the first key's spelling, although typing had left the
    // highlight on the marker. That is why End is pressed before the next key is typed.
    EXPECT_EQ(highlighted(), "A");
    // Typing at the end after the reopening extends the spelling it shows.
    key("txtFindServer", Qt::Key_End);
    type("txtFindServer", "N");
    EXPECT_EQ(spelling(), "ASZONY~");
}

// A line edit drops its selection when its window becomes active unless it has the
// keyboard; the spelling boxes never have it and keep their highlight.
TEST_F(FindWindow, HighlightSurvivesTheWindowComingUp) {
    setDocument("abc");
    open(Command::Find, "aS");
    // Set after the first opening, so that just the second one brings the window up, with the text
    // aS already in the box.
    whileShown = [this](frmFind& w) {
        w.show();
        w.activateWindow();
        QElapsedTimer clock;
        clock.start();
        // Activation reaches the window through the event loop, so events are handled for 200 ms
        // before the highlight is looked at.
        while (clock.elapsed() < 200)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Without this check a window that never became active would pass the test and prove
        // nothing.
        EXPECT_TRUE(w.isActiveWindow());
        EXPECT_EQ(highlighted(), "A");
        w.hide();
    };
    open(Command::Find);
}

TEST_F(FindWindow, FindNextAndPreviousSelectInTheEditor) {
    // The matches for s lie at 2, 5 (the S), 7 and 11; the line break takes 3 and 4.
    setDocument("kas\r\nSas kas", 0);
    open(Command::Find, "s");
    button("cmdFindNext")->click();
    EXPECT_EQ(status(), "Text Found at Line: 1");
    EXPECT_EQ(selStart(), 2);
    EXPECT_EQ(selLength(), 1);
    // The first click on this button will only open the entry of a replacement, so it reads as the
    // answer to the frame's question, and Replace All is still hidden.
    EXPECT_EQ(button("cmdReplaceOnce")->text(), "Yes..");
    EXPECT_EQ(child<QGroupBox>("fraReplace")->title(), "Replace?");
    EXPECT_TRUE(shows("fraReplace") && shows("fraCount") && shows("cmdReplaceOnce"));
    EXPECT_FALSE(shows("cmdReplaceAll"));
    EXPECT_TRUE(menuEnabled(Command::FindNext));
    // s finds S (sz).
    button("cmdFindNext")->click();
    EXPECT_EQ(status(), "Text Found at Line: 2");
    EXPECT_EQ(selStart(), 5);
    EXPECT_EQ(child<QGroupBox>("fraCurrentLine")->title(), "Current Line= 2");
    // Previous finds the same match again.
    button("cmdFindPrevious")->click();
    EXPECT_EQ(selStart(), 5);
    // From the match at 5 a second step back reaches the one at 2. The forward searches below then
    // begin with 2 again, because turning round finds the current match once more.
    button("cmdFindPrevious")->click();
    EXPECT_EQ(selStart(), 2);
    // The match at the very end turns Find Next off and Replace Next on.
    for (qsizetype expected : {2, 5, 7, 11}) {
        button("cmdFindNext")->click();
        EXPECT_EQ(selStart(), expected);
    }
    // The match at 11 is the last character of the 12, so nothing is left to search ahead, while
    // the match itself can still be replaced.
    EXPECT_FALSE(menuEnabled(Command::FindNext));
    EXPECT_TRUE(menuEnabled(Command::ReplaceNext));
    key("txtFindServer", Qt::Key_Backspace);
    type("txtFindServer", "q");
    button("cmdFindNext")->click();
    EXPECT_EQ(status(), "Text Not Found");
    EXPECT_EQ(beeps.count(), 1);
    // A failed search takes back what a found match had brought up: the replace and count frames
    // and the button.
    EXPECT_FALSE(shows("fraReplace") || shows("fraCount") || shows("cmdReplaceOnce"));
    EXPECT_EQ(selStart(), 11); // the last match stays selected
}

TEST_F(FindWindow, EnterInTheFindTextIsFindNextAndGoesToTheHistory) {
    setDocument("ab ab");
    open(Command::Find, "b");
    // The matches for b lie at 1 and 4, and each Return moves on by one match as a click on Find
    // Next would.
    key("txtFindServer", Qt::Key_Return);
    EXPECT_EQ(status(), "Text Found at Line: 1");
    EXPECT_EQ(selStart(), 1);
    key("txtFindServer", Qt::Key_Return);
    EXPECT_EQ(selStart(), 4);
    QListWidget* list = child<QListWidget>("lstFindUser");
    EXPECT_EQ(list->count(), 1); // no duplicate
    EXPECT_EQ(list->item(0)->text(), "B~");
    // The empty text never goes in.
    key("txtFindServer", Qt::Key_Backspace);
    window().findChild<QLineEdit*>("txtFindServer")->clearFocus();
    // The window is not on screen, so the loss of the keyboard is sent by hand; leaving the box is
    // another moment at which its text could enter the history.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(child<QLineEdit>("txtFindServer"), &out);
    EXPECT_EQ(list->count(), 1);
    type("txtFindServer", "ab");
    key("txtFindServer", Qt::Key_Return);
    EXPECT_EQ(list->count(), 2);

    // The drop button shows the list and hides the counts; an entry is taken back.
    QLabel* drop = child<QLabel>("picDownBtnFind");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(drop, &press);
    EXPECT_TRUE(shows("lstFindUser"));
    EXPECT_FALSE(shows("fraCount"));
    // The signal is emitted directly in place of a mouse click on the entry. Entry 0 is the text
    // searched first, shown as B~ in the list but put back as the key text b.
    emit list->itemClicked(list->item(0));
    EXPECT_FALSE(shows("lstFindUser"));
    EXPECT_EQ(child<QLineEdit>("txtFindServer")->text(), "b");
    EXPECT_EQ(spelling(), "B~");
    // A text taken from the history is highlighted at its first key, not at the marker.
    EXPECT_EQ(highlighted(), "B");
}

// The spelling box's own menu stays up after the right click: a text pasted through
// it is taken as key text once the menu has closed; a menu left without a change
// leaves the key text alone.
TEST_F(FindWindow, PasteThroughTheSpellingBoxMenuIsTakenWhenTheMenuCloses) {
    setDocument("abc");
    open(Command::Find, "a");
    QLineEdit* user = child<QLineEdit>("txtFindUser");
    // Sends the right click to the spelling box and returns the popup it left open. That this
    // returns at all with the menu still up shows that the box does not wait for the menu to
    // close.
    auto openMenu = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                user->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(user, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr);
        return menu;
    };
    QApplication::clipboard()->setText(QStringLiteral("bc"));
    // The marker is selected along with the A, so the paste replaces the whole line and leaves
    // plain bc to be read as key text.
    user->setSelection(0, 2); // "A~"
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(child<QLineEdit>("txtFindServer")->text(), "a"); // nothing taken yet
    QAction* paste = nullptr;
    // Qt may put a shortcut behind the caption of the item, so just its beginning is compared.
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QStringLiteral("&Paste")))
            paste = action;
    ASSERT_NE(paste, nullptr);
    // As a click on the item does it: the menu hides, then the item runs.
    menu->hide();
    paste->trigger();
    // When the menu hides, the paste has not run yet. The new text can therefore be taken only
    // later, from the event loop, which is given its turn here.
    QCoreApplication::processEvents();
    EXPECT_EQ(child<QLineEdit>("txtFindServer")->text(), "bc");
    EXPECT_EQ(spelling(), "BC~");
    // The pasted text has also gone into the history, as its first entry.
    EXPECT_EQ(child<QListWidget>("lstFindUser")->count(), 1);

    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Closed without a choice, the menu leaves the spelling BC~ unchanged, and the key text must
    // stay bc rather than be read anew from the spelling.
    menu->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(child<QLineEdit>("txtFindServer")->text(), "bc");
}

TEST_F(FindWindow, ReplaceOnceInTwoStages) {
    setDocument("ka ka");
    open(Command::Replace, "a");
    button("cmdFindNext")->click();
    // The first click changes no text: it brings up the replacement entry and Replace All, hides
    // the counts and renames the button to Once.
    button("cmdReplaceOnce")->click();
    EXPECT_EQ(button("cmdReplaceOnce")->text(), "Once");
    EXPECT_TRUE(shows("lblReplace") && shows("txtReplaceUser") && shows("cmdReplaceAll"));
    EXPECT_FALSE(shows("fraCount"));
    EXPECT_EQ(child<QGroupBox>("fraReplace")->title(), "Replace");
    // The label blinks yellow and comes back by a timer.
    QLabel* label = child<QLabel>("lblReplace");
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    // The colour returns by a timer, which needs the event loop; 400 ms of handling events gives
    // it time to fire.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 400)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_NE(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));

    type("txtReplaceServer", "oo");
    EXPECT_EQ(spelling("txtReplaceUser"), "OO~");
    button("cmdReplaceOnce")->click();
    // The a at 1 became oo, which is now selected: start 1, length 2. The second a, now at 5, is
    // untouched.
    EXPECT_EQ(form.keyTextBox().text(), "koo ka");
    EXPECT_EQ(status(), "Replace-Once at Line 1");
    EXPECT_EQ(selStart(), 1);
    EXPECT_EQ(selLength(), 2);
    EXPECT_TRUE(menuEnabled(Command::ReplaceNext));
    EXPECT_FALSE(shows("cmdReplaceOnce") || shows("fraReplace") || shows("txtReplaceUser"));
    // Nothing stands to be replaced until the next search.
    button("cmdReplaceOnce")->click();
    EXPECT_EQ(form.keyTextBox().text(), "koo ka");
    // The click that found nothing to replace also turned the menu's Replace Next off.
    EXPECT_FALSE(menuEnabled(Command::ReplaceNext));
}

TEST_F(FindWindow, ReplaceAllAndTheCounts) {
    setDocument("aaa");
    open(Command::Replace, "a");
    button("cmdFindNext")->click();
    button("cmdReplaceOnce")->click();
    type("txtReplaceServer", "aa");
    button("cmdReplaceAll")->click();
    // Each of the three letters is replaced once and the inserted text is not searched again,
    // otherwise this would not end. The caret stands at 6, behind the last replacement.
    EXPECT_EQ(form.keyTextBox().text(), "aaaaaa");
    EXPECT_EQ(status(), "Replace-All 3 Times");
    EXPECT_EQ(selStart(), 6);
    EXPECT_FALSE(shows("cmdReplaceAll") || shows("fraReplace"));

    // From the caret at 2, counting up tests each start and finds aa at 0 and at 1. Counting down
    // has one letter left and finds none. The count of all goes on behind each match, so the
    // overlapping one is left out and 1 remains.
    setDocument("aaa", 2);
    open(Command::Count, "aa");
    const struct {
        const char* button;
        const char* status;
    } counts[] = {{"cmdUpCount", "Up-count=2"},
                  {"cmdDownCount", "Down-count=0"},
                  {"cmdAllCount", "All-count=1"}};
    for (const auto& c : counts) {
        button(c.button)->click();
        EXPECT_EQ(status(), c.status);
    }
}

TEST_F(FindWindow, EmptyFindTextAsks) {
    setDocument("abc");
    // The answers are used in order: Yes for the first question keeps the window open for another
    // try, No for the second closes it.
    messages.answers = {QMessageBox::Yes, QMessageBox::No};
    open(Command::Find);
    // Shown for real, because the test looks at whether the window stays visible.
    window().show();
    button("cmdFindNext")->click();
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, "Can't search empty string. Retry?");
    EXPECT_EQ(messages.asked[0].title, "Missing Find String");
    EXPECT_EQ(messages.asked[0].icon, int(QMessageBox::Critical));
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(highlighted(), "~");
    button("cmdFindPrevious")->click();
    EXPECT_EQ(messages.asked.size(), 2u);
    EXPECT_FALSE(window().isVisible());
}

// No closes the window without the hand-back; the match a search selected stays
// selected and shows on the pads, so the next key replaces nothing unseen.
TEST_F(FindWindow, NoAtTheEmptyTextQuestionShowsTheSelectionLeft) {
    setDocument("abc\r\nabc");
    messages.answers = {QMessageBox::No};
    open(Command::Find, "c");
    window().show();
    button("cmdFindNext")->click();
    // The c on the first line is at 2, the one on the second at 7.
    button("cmdFindNext")->click();
    ASSERT_EQ(selStart(), 7);
    for (int i = 0; i < 3; ++i)
        key("txtFindServer", Qt::Key_Backspace);
    button("cmdFindNext")->click();
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(selStart(), 7);
    EXPECT_EQ(selLength(), 1);
    EXPECT_EQ(hooks.panelText(2), "Line: 2/2");
    EXPECT_EQ(hooks.panelText(3), "Column: 4");
    // Drawing the selection again must not change the pad's picture, which shows that it was
    // already drawn when the window closed. This `shown` is the picture, not the fixture's count.
    const QImage shown = form.hungarianPadImage();
    form.showSelectionOnPads();
    EXPECT_EQ(form.hungarianPadImage(), shown);
}

TEST_F(FindWindow, CancelHandsTheResultBack) {
    setDocument("egy\r\nketto\r\nharom", 9);
    open(Command::Find);
    button("cmdCancel")->click();
    // The caret was at 9 before the window opened; Cancel does not put it back there.
    EXPECT_EQ(selStart(), 0); // no search yet: the start of the document
    EXPECT_EQ(selLength(), 0);

    open(Command::Find, "ha");
    button("cmdFindNext")->click();
    button("cmdCancel")->click();
    EXPECT_EQ(selStart(), 12);
    EXPECT_EQ(selLength(), 2);
    EXPECT_EQ(hooks.panelText(2), "Line: 3/3");
    EXPECT_EQ(hooks.panelText(3), "Column: 3");
}

TEST_F(FindWindow, SliderChoosesWhereTheSearchStarts) {
    setDocument("ab\r\nab\r\nab");
    open(Command::Find, "b");
    QSlider* slider = child<QSlider>("sliCurrentLine");
    slider->setValue(3);
    EXPECT_EQ(child<QGroupBox>("fraCurrentLine")->title(), "Current Line= 3");
    EXPECT_EQ(selStart(), 8);
    button("cmdFindNext")->click();
    EXPECT_EQ(selStart(), 9);
}

TEST_F(FindWindow, FollowUpCommandsPressTheButtons) {
    // The matches for a lie at 1, 4, 7 and 10.
    setDocument("xa xa xa xa");
    open(Command::Find, "a");
    button("cmdFindNext")->click();
    button("cmdCancel")->click();
    ASSERT_EQ(selStart(), 1);
    // Find Next finds the selected match again, then the next one.
    form.runCommand(Command::FindNext);
    // The menu command goes on from the selected match at 1 to the one at 4; the next two commands
    // lead to 7 and back to 4.
    EXPECT_EQ(selStart(), 4);
    EXPECT_EQ(selLength(), 1);
    form.runCommand(Command::FindNext);
    EXPECT_EQ(selStart(), 7);
    form.runCommand(Command::FindPrevious);
    EXPECT_EQ(selStart(), 4);
    // Replace Next replaces the selected match.
    open(Command::Replace);
    // The search in the reopened window finds the match at 4 again, where the last command had
    // left the selection. The click after it passes the first stage, so a replacement can be
    // typed.
    button("cmdFindNext")->click();
    button("cmdReplaceOnce")->click();
    type("txtReplaceServer", "o");
    button("cmdCancel")->click();
    // The first stage was passed and the o typed before Cancel, so this command replaces the
    // selected match at 4 directly; the other three stay as they were.
    form.runCommand(Command::ReplaceNext);
    EXPECT_EQ(form.keyTextBox().text(), "xa xo xa xa");
    EXPECT_EQ(selStart(), 4);
}

} // namespace
