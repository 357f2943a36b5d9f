#include "app/help_topics.h"
#include "app/ui/help.h"
#include "app/ui/help_viewer.h"
#include "document/key_text_box.h"
#include "editor/ui/form1.h"
#include "editor/ui/pad_widget.h"
#include "support/editor_window.h"
#include "support/message_recorder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

class Form1Commands : public ::testing::Test {
protected:
    void SetUp() override {
        QGuiApplication::clipboard()->clear();
        form.ensureLoaded();
    }
    bool menuEnabled(const QString& caption) { return menuAction(form, caption)->isEnabled(); }
    bool buttonEnabled(const QString& key) { return toolButton(form, key)->isEnabled(); }

    MessageRecorder messages{std::nullopt}; // a test that expects a box says so
    Help help;
    const Services services = messages.servicesWithHelp(help);
    Form1::Hooks hooks;
    GlyphLooks looks;
    Form1 form{services, looks, nullptr, &hooks};
};

const QStringList documentMenus = {"&Edit",      "F&ind", "&Replace", "&Print",
                                   "Expo&rt...", "&Save", "&Count",   "Concord&ance"};
const QStringList documentButtons = {"Save", "Print", "Find",   "Count",   "Replace",
                                     "Copy", "Cut",   "Delete", "Refresh", "Concordance"};
const QStringList editMenus = {"&Copy", "C&ut", "&Delete", "Unselec&t"};
const QStringList editButtons = {"Copy", "Cut", "Delete"};

TEST_F(Form1Commands, WindowAfterLayout) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("EDITOR"));
    EXPECT_EQ(hooks.panelText(4), QStringLiteral("Insert"));
    EXPECT_TRUE(hooks.panelText(6).startsWith(QStringLiteral(" Write-pad Size: ")));
    EXPECT_EQ(hooks.panelText(7), QStringLiteral("Font Size: %1").arg(form.grid().CellPixels * 15));
    EXPECT_FALSE(hooks.commandsOn());
    for (const QString& c : documentMenus + editMenus)
        EXPECT_FALSE(menuEnabled(c)) << c.toStdString();
    for (const QString c : {"Find &Next", "Find &Previous", "Replace &Next"})
        EXPECT_FALSE(menuEnabled(c));
    EXPECT_TRUE(toolButton(form, "LeftToRight")->isChecked());
    // The pads lie on whole cells, the Hungarian one right under the runic one.
    EXPECT_GT(form.grid().LastColumn, 0);
    EXPECT_GT(form.grid().LastRow, 0);
    EXPECT_EQ(form.keyTextBox().wrapWidth(), form.grid().LastColumn + 1);
    EXPECT_EQ(form.keyTextBox().visibleLines(), form.grid().LastRow + 1);
    // A hundredth of the width is left free at the left; the scroll bar stands
    // beside the Hungarian pad and ends at the right edge.
    const int areaWidth = form.centralWidget()->width();
    const QRect ru = runicPad(form)->geometry();
    const QRect hu = hungarianPad(form)->geometry();
    const QRect bar = scrollBar(form)->geometry();
    EXPECT_EQ(ru.left(), areaWidth / 100);
    EXPECT_EQ(hu.size(), ru.size());
    EXPECT_EQ(hu.left(), ru.left());
    EXPECT_EQ(hu.top(), ru.bottom() + 1);
    EXPECT_EQ(bar.left(), hu.right() + 1);
    EXPECT_EQ(bar.top(), hu.top());
    EXPECT_EQ(bar.height(), hu.height());
    EXPECT_EQ(bar.right() + 1, areaWidth);
}

// The offscreen screen is 800 x 600; wider and narrower windows too.
TEST_F(Form1Commands, StatusPanelsNeverOverlap) {
    form.show();
    form.setWindowState(Qt::WindowNoState);
    for (int width : {800, 640, 1024, 1920}) {
        SCOPED_TRACE(width);
        form.resize(width, 600);
        QApplication::processEvents();
        const QStatusBar* bar = form.statusBar();
        ASSERT_EQ(bar->width(), width);
        std::vector<QRect> places;
        for (int panel = 1; panel <= 9; ++panel) {
            const auto* label = bar->findChild<QLabel*>(QStringLiteral("panel%1").arg(panel));
            ASSERT_NE(label, nullptr);
            const QRect place = label->geometry();
            EXPECT_TRUE(bar->rect().contains(place)) << panel;
            for (const QRect& other : places)
                EXPECT_FALSE(place.intersects(other)) << panel;
            places.push_back(place);
            if (width >= 800) {
                EXPECT_GE(label->contentsRect().width(),
                          label->fontMetrics().horizontalAdvance(label->text()))
                    << panel;
            }
        }
    }
}

TEST_F(Form1Commands, LayoutEndsADrag) {
    form.keyTextBox().setText("abc");
    pressOnPad(form, QPoint(2, 2));
    ASSERT_TRUE(hooks.isDragging());
    messages.defaultAnswer = QMessageBox::No; // New's question: not saved
    form.runCommand(Command::New);
    EXPECT_FALSE(hooks.isDragging());
}

TEST_F(Form1Commands, SwitchesSetExactlyTheirGroups) {
    // Text in the box switches the document commands on, none switches them off.
    auto haveText = [this](const char* text) { form.keyTextBox().setText(text); };
    haveText("abc");
    EXPECT_TRUE(hooks.commandsOn());
    for (const QString& c : documentMenus)
        EXPECT_TRUE(menuEnabled(c)) << c.toStdString();
    for (const QString& k : documentButtons)
        EXPECT_TRUE(buttonEnabled(k)) << k.toStdString();
    // TurnOn leaves the editing menu items to follow a selection.
    for (const QString& c : editMenus)
        EXPECT_FALSE(menuEnabled(c)) << c.toStdString();

    form.runCommand(Command::SelectAll);
    for (const QString& c : editMenus)
        EXPECT_TRUE(menuEnabled(c)) << c.toStdString();
    form.runCommand(Command::Unselect);
    for (const QString& c : editMenus)
        EXPECT_FALSE(menuEnabled(c)) << c.toStdString();
    for (const QString& k : editButtons)
        EXPECT_FALSE(buttonEnabled(k)) << k.toStdString();
    EXPECT_TRUE(buttonEnabled("Save"));

    form.setCommandEnabled(Command::ReplaceNext, true);
    haveText("");
    EXPECT_FALSE(hooks.commandsOn());
    for (const QString& c : documentMenus + editMenus + QStringList{"Replace &Next"})
        EXPECT_FALSE(menuEnabled(c)) << c.toStdString();
    for (const QString& k : documentButtons)
        EXPECT_FALSE(buttonEnabled(k)) << k.toStdString();
    // Commands outside the groups are never touched.
    for (const QString k : {"New", "Open", "Font", "Translate", "KeyBoard", "Help"})
        EXPECT_TRUE(buttonEnabled(k));
}

TEST_F(Form1Commands, ShortcutsAreBoundToTheirCommands) {
    const struct {
        const char* caption;
        const char* keys;
    } bindings[] = {{"&New", "Ctrl+W"},           {"&Open", "Ctrl+O"},
                    {"&Save", "Ctrl+V"},          {"&Translate", "Ctrl+T"},
                    {"E&xit", "Ctrl+X"},          {"&Undo", "Ctrl+Z"},
                    {"R&edo", "Ctrl+Y"},          {"&Copy", "Ctrl+C"},
                    {"C&ut", "Ctrl+U"},           {"&Paste", "Ctrl+P"},
                    {"Select Sc&reen", "Ctrl+S"}, {"Select &All", "Ctrl+A"},
                    {"Unselec&t", "Ctrl+N"},      {"Refresh &Write Pads", "Ctrl+R"},
                    {"Help Inde&x", "F1"}};
    for (const auto& b : bindings) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(menuAction(form, b.caption)->shortcut(), QKeySequence(b.keys));
    }
    EXPECT_EQ(menuAction(form, "R&edo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    // No two actions share a shortcut.
    QList<QKeySequence> seen;
    for (QAction* a : form.findChildren<QAction*>()) {
        for (const QKeySequence& keys : a->shortcuts()) {
            EXPECT_FALSE(seen.contains(keys)) << a->text().toStdString();
            seen.append(keys);
        }
    }
}

TEST_F(Form1Commands, MenuBarAndToolbarLayout) {
    QStringList tops;
    for (QAction* a : form.menuBar()->actions())
        tops << a->text();
    EXPECT_EQ(tops, (QStringList{"&File", "F&onts", "&Justify", "F&ind", "&Count", "&Replace",
                                 "&Edit", "&Key Board", "Concord&ance", "&Help"}));
    // Each drop-down menu's items, "-" for a separator.
    const struct {
        const char* menu;
        QStringList items;
    } dropDowns[] = {
        {"&File",
         {"&New", "&Open", "&Save", "-", "&Print", "Expo&rt...", "-", "&Translate", "-", "E&xit"}},
        {"&Justify", {"&Left to Right Justify", "&Right to Left Justify"}},
        {"F&ind", {"&Find...", "Find &Next", "Find &Previous"}},
        {"&Replace", {"&Replace...", "Replace &Next"}},
        {"&Edit",
         {"&Undo",
          "R&edo",
          "-",
          "&Copy",
          "Copy as Unicode Ro&vás",
          "Unicode Rovás Mar&ks",
          "C&ut",
          "&Paste",
          "&Delete",
          "-",
          "Select Sc&reen",
          "Select &All",
          "-",
          "Unselec&t",
          "-",
          "Refresh &Write Pads",
          "-",
          "Capture &Runic Write Pad",
          "-",
          "Check &Spelling",
          "Next &Misspelling"}},
        {"&Help",
         {"Help Inde&x", "Search &Help", "&Using Help", "-", "&System", "-", "S&unrise",
          "Mo&onrise", "-", "&About"}},
    };
    for (const auto& d : dropDowns) {
        SCOPED_TRACE(d.menu);
        QStringList items;
        for (QAction* a : menuAction(form, d.menu)->menu()->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(items, d.items);
    }
    QStringList marks;
    for (QAction* a : menuAction(form, "Unicode Rovás Mar&ks")->menu()->actions())
        marks << a->text() + (a->isChecked() ? "*" : "");
    EXPECT_EQ(marks,
              (QStringList{"&No Marks*", "Right-to-Left &Marks", "Right-to-Left &Embedding"}));
    for (const char* single : {"F&onts", "&Count", "&Key Board", "Concord&ance"})
        EXPECT_EQ(menuAction(form, single)->menu(), nullptr) << single;

    // The toolbar's buttons left to right, as key and tooltip, each with a picture.
    const QStringList wanted = {"New|New",
                                "Open|Open File",
                                "Save|Save File",
                                "Print|Print ",
                                "Font|WYSWYG Font Select",
                                "Translate|Translate",
                                "LeftToRight|Text Justify Left-To-Right",
                                "RightToLeft|Right-To-Left JustifyText",
                                "Find|Find Text",
                                "Count|Count Text Occurances",
                                "Replace|Replace Text",
                                "Copy|Copy Selected Text",
                                "Cut|Cut Selected Text",
                                "Paste|Paste From Clipboard",
                                "Delete|Delete Selected Text",
                                "Refresh|Refresh Write Pads",
                                "KeyBoard|Show Keyboard Layout",
                                "Concordance|Concordance and Statisistics",
                                "System|System Resources",
                                "Sunrise|Sunrise/Set Times",
                                "Moonrise|Moonrise/Set Times",
                                "Capture|Capture Runic Write-pad",
                                "Help|Help"};
    QStringList buttons;
    for (QAction* a : form.findChild<QToolBar*>("Toolbar1")->actions()) {
        if (a->isSeparator())
            continue;
        buttons << a->objectName() + '|' + a->toolTip();
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    }
    EXPECT_EQ(buttons, wanted);
}

// Before a shortcut is matched, Undo and Redo are enabled exactly when the box can
// undo or redo, as opening the Edit menu leaves them: Ctrl+Z right after typing
// undoes the typing, Ctrl+Y brings it back, and typing after an undo ends the redo.
TEST_F(Form1Commands, UndoAndRedoShortcutsFollowTheBox) {
    auto shortcutAboutToMatch = [this] {
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::sendEvent(form.centralWidget(), &override);
    };
    auto type = [this](Qt::Key key, const char* text) {
        QKeyEvent typed(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        sendKeyEvent(form, typed);
    };
    type(Qt::Key_A, "a");
    shortcutAboutToMatch();
    EXPECT_TRUE(menuEnabled("&Undo"));
    EXPECT_FALSE(menuEnabled("R&edo"));
    menuAction(form, "&Undo")->trigger();
    EXPECT_EQ(form.keyTextBox().length(), 0);
    // The empty document leaves the Edit menu open for Redo.
    EXPECT_TRUE(menuEnabled("&Edit"));
    shortcutAboutToMatch();
    EXPECT_FALSE(menuEnabled("&Undo"));
    EXPECT_TRUE(menuEnabled("R&edo"));
    menuAction(form, "R&edo")->trigger();
    EXPECT_EQ(form.keyTextBox().text(), "a");
    EXPECT_TRUE(hooks.commandsOn());

    menuAction(form, "&Undo")->trigger();
    type(Qt::Key_B, "b");
    shortcutAboutToMatch();
    EXPECT_FALSE(menuEnabled("R&edo"));
}

// A key no shortcut of the window takes is claimed before Qt looks it up in every
// shortcut's key map (typing goes straight to the pads); a key a shortcut or a
// menu's access key may take is left to the shortcuts.
TEST_F(Form1Commands, OnlyKeysAShortcutMayTakeAreLookedUp) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool claimed;
    };
    const Case cases[] = {
        {"a", Qt::Key_A, Qt::NoModifier, true},
        {"Shift+S", Qt::Key_S, Qt::ShiftModifier, true},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, true},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, true},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, true},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, false},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, false},
        {"Alt+F, the File menu's access key", Qt::Key_F, Qt::AltModifier, false},
        {"F7, Check Spelling", Qt::Key_F7, Qt::NoModifier, false},
        {"Shift+F1", Qt::Key_F1, Qt::ShiftModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QKeyEvent override(QEvent::ShortcutOverride, c.key, c.modifiers);
        override.ignore();
        QCoreApplication::sendEvent(form.centralWidget(), &override);
        EXPECT_EQ(override.isAccepted(), c.claimed);
    }
}

// Paste follows the clipboard alone: with text on it, an empty document takes it;
// with none (or only Capture's picture), the menu item and the button are off.
TEST_F(Form1Commands, PasteFollowsTheClipboard) {
    EXPECT_FALSE(menuEnabled("&Paste"));
    EXPECT_FALSE(buttonEnabled("Paste"));
    EXPECT_FALSE(menuEnabled("&Edit"));
    QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
    EXPECT_TRUE(menuEnabled("&Paste"));
    EXPECT_TRUE(buttonEnabled("Paste"));
    EXPECT_TRUE(menuEnabled("&Edit"));
    // The selection commands still follow the selection.
    for (const QString& c : editMenus)
        EXPECT_FALSE(menuEnabled(c)) << c.toStdString();
    menuAction(form, "&Paste")->trigger();
    EXPECT_EQ(form.keyTextBox().text(), "ab");
    EXPECT_TRUE(hooks.commandsOn());

    QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_FALSE(menuEnabled("&Paste"));
    EXPECT_FALSE(buttonEnabled("Paste"));
    form.runCommand(Command::SelectAll);
    EXPECT_FALSE(menuEnabled("&Paste"));
}

TEST_F(Form1Commands, JustifyButtonsFormAGroup) {
    form.runCommand(Command::JustifyRight);
    EXPECT_FALSE(form.leftToRight());
    EXPECT_TRUE(toolButton(form, "RightToLeft")->isChecked());
    EXPECT_FALSE(toolButton(form, "LeftToRight")->isChecked());
    form.runCommand(Command::JustifyLeft);
    EXPECT_TRUE(form.leftToRight());
    EXPECT_TRUE(toolButton(form, "LeftToRight")->isChecked());
    // Every layout starts left to right.
    form.runCommand(Command::JustifyRight);
    form.runCommand(Command::New);
    EXPECT_TRUE(form.leftToRight());
    EXPECT_TRUE(toolButton(form, "LeftToRight")->isChecked());
}

TEST_F(Form1Commands, FindCommandsGoToTheFindWindowAndLeaveTheTextAlone) {
    form.keyTextBox().setText("abcdefgh");
    // Until a find window answers them the find commands leave the text and the
    // selection alone.
    for (const Command command : {Command::Find, Command::Count, Command::Replace,
                                  Command::FindNext, Command::FindPrevious, Command::ReplaceNext}) {
        SCOPED_TRACE(int(command));
        form.keyTextBox().select(3, 2);
        form.runCommand(command);
        EXPECT_EQ(form.keyTextBox().text(), QByteArray("abcdefgh"));
        EXPECT_EQ(form.keyTextBox().selStart(), 3);
        EXPECT_EQ(form.keyTextBox().selLength(), 2);
    }
}

// The Help menu reaches the help the editor is handed, and Exit closes its viewer.
TEST_F(Form1Commands, HelpCallsReachTheViewer) {
    menuAction(form, "Help Inde&x")->trigger();
    HelpViewer& viewer = help.viewer();
    const auto& calls = viewer.calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].command, HelpCommand::ForceFile);
    EXPECT_EQ(calls[0].data, 0);
    EXPECT_EQ(calls[1].command, HelpCommand::Context);
    EXPECT_EQ(calls[1].data, 0);
    EXPECT_EQ(viewer.currentUrl(), helpContentsUrl());

    help.ShowHelpPopup(200);
    EXPECT_TRUE(viewer.currentUrl().endsWith(QStringLiteral("#ctx200")));
    menuAction(form, "Search &Help")->trigger();
    EXPECT_TRUE(viewer.indexShown());
    menuAction(form, "&Using Help")->trigger();
    EXPECT_EQ(viewer.currentUrl(), helpUsingHelpUrl());
    ASSERT_TRUE(viewer.isVisible());

    int ended = 0;
    hooks.endProgram = [&ended] { ++ended; };
    form.runCommand(Command::Exit);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(calls.back().command, HelpCommand::Quit);
    EXPECT_FALSE(viewer.isVisible());
}

// A modal window opened by a command (the keyboard layout, printing, find...) gives
// the keyboard back when it closes: the editor is the active window again, so the
// menus' shortcuts work at once, also where no window manager would activate it.
TEST_F(Form1Commands, AModalWindowGivesTheKeyboardBackWhenItCloses) {
    form.showEditor();
    QCoreApplication::processEvents();
    form.openWindow = [this](Command) {
        QDialog dialog(&form);
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        dialog.exec();
        return false;
    };
    form.runCommand(Command::KeyBoard);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &form);
}

} // namespace
