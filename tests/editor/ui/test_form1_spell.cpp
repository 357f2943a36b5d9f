#include "app/services.h"
#include "document/key_text_box.h"
#include "editor/ui/form1.h"
#include "spell/personal_words.h"
#include "spell/spell_checker.h"
#include "support/editor_window.h"
#include "support/test_support.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

const QString kTiny = QStringLiteral(TALVERIN_TEST_DATA "/spell/fixtures/tiny.dic");

class Form1Spell : public ::testing::Test {
protected:
    void SetUp() override {
        form.ensureLoaded();
        form.setSpellDictionary(kTiny);
        if (!form.spellCheckingOn())
            form.runCommand(Command::CheckSpelling);
    }
    void TearDown() override {
        // The choice is remembered: leave it off for the next test program.
        QSettings(QStringLiteral("talverin"), QStringLiteral("talverin")).clear();
        QFile::remove(PersonalWords::defaultPath());
    }
    void setText(const QByteArray& text) {
        form.keyTextBox().setText(text);
        form.runCommand(Command::Refresh);
    }
    int cell() const { return form.grid().CellPixels; }
    int lastColumn() const { return form.grid().LastColumn; }
    // The mark under cells first..last (pad columns) of a row.
    QRect mark(int row, int first, int last) const {
        const int t = std::max(1, cell() / 16);
        return {first * cell(), (row + 1) * cell() - t, (last - first + 1) * cell(), t};
    }
    // The marks once the editor has asked the dictionary about every word in view
    // (which it does when idle).
    QList<QRect> marks() const {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(runicPad(form)->underlines(), hungarianPad(form)->underlines());
        return hungarianPad(form)->underlines();
    }
    QPoint at(int row, int column) const {
        return {column * cell() + cell() / 2, row * cell() + cell() / 2};
    }
    // A right click on a pad cell; the menu, if one opens, answers with the item
    // captioned `choose` and its captions are kept.
    void rightClick(PadWidget* pad, int row, int column, const QString& choose) {
        marks(); // the words in view answered, as they are by the time a person clicks
        menuItems.clear();
        hooks.popupMenu = [&](QMenu& menu, QPoint) -> QAction* {
            QAction* chosen = nullptr;
            for (QAction* a : menu.actions()) {
                menuItems << (a->isSeparator() ? QStringLiteral("-") : a->text());
                if (a->text() == choose)
                    chosen = a;
            }
            return chosen;
        };
        emit pad->mousePressed(at(row, column), Qt::RightButton);
        emit pad->mouseReleased(at(row, column), Qt::RightButton);
    }

    const Services services{}; // silent, and no message box is expected
    Form1::Hooks hooks;
    GlyphLooks looks;
    Form1 form{services, looks, nullptr, &hooks};
    QStringList menuItems;
};

TEST_F(Form1Spell, MarksTheMisspelledCellsOnBothPadsInEitherDirection) {
    setText("alma almma, 12kuta\r\nasztal");
    EXPECT_EQ(marks(), (QList<QRect>{mark(0, 5, 9), mark(0, 14, 17)}));

    form.runCommand(Command::JustifyRight);
    const int l = lastColumn();
    EXPECT_EQ(marks(), (QList<QRect>{mark(0, l - 9, l - 5), mark(0, l - 17, l - 14)}));

    // The marks are painted over the picture, in red, and stay out of it.
    PadWidget* pad = runicPad(form);
    const QImage shown = pad->grab().toImage();
    const QRect m = mark(0, l - 9, l - 5).translated(pad->contentsRect().topLeft());
    EXPECT_EQ(QColor(shown.pixel(m.center())), QColor(Qt::red));
    EXPECT_NE(QColor(form.runicPadImage().pixel(mark(0, l - 9, l - 5).center())), QColor(Qt::red));
}

TEST_F(Form1Spell, MarksFollowTypingScrollingRefreshAndTheToggle) {
    QByteArray text;
    for (int i = 0; i < 60; ++i)
        text += "alma\r\n";
    text += "almma";
    setText(text);
    EXPECT_TRUE(marks().isEmpty());

    KeyTextBox& box = form.keyTextBox();
    box.select(box.length(), 0); // the caret at the end, the last line in view
    box.scrollCaretIntoView();
    const int row = int(60 - form.keyTextBox().firstVisibleLine());
    ASSERT_GE(row, 0);
    EXPECT_EQ(marks(), (QList<QRect>{mark(row, 0, 4)}));
    form.runCommand(Command::Refresh);
    EXPECT_EQ(marks(), (QList<QRect>{mark(row, 0, 4)}));

    // Backspace over the doubled m: the word is right and its mark goes.
    for (int i = 0; i < 2; ++i) {
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        sendKeyEvent(form, left);
    }
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    sendKeyEvent(form, backspace);
    ASSERT_TRUE(box.text().endsWith("\r\nalma"));
    EXPECT_TRUE(marks().isEmpty());
    QKeyEvent m(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
    sendKeyEvent(form, m);
    EXPECT_EQ(marks(), (QList<QRect>{mark(row, 0, 4)}));

    // A new word is not asked about while it is being typed: its mark comes when
    // the caret leaves it.
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    sendKeyEvent(form, end);
    for (const char* key : {" ", "k", "u", "t", "a"}) {
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        sendKeyEvent(form, typed);
    }
    ASSERT_TRUE(box.text().endsWith("\r\nalmma kuta"));
    EXPECT_EQ(marks(), (QList<QRect>{mark(row, 0, 4)}));
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    sendKeyEvent(form, home);
    EXPECT_EQ(marks(), (QList<QRect>{mark(row, 0, 4), mark(row, 6, 9)}));

    form.runCommand(Command::CheckSpelling);
    EXPECT_FALSE(form.spellCheckingOn());
    EXPECT_TRUE(marks().isEmpty());
    EXPECT_FALSE(menuAction(form, "Next &Misspelling")->isEnabled());
}

TEST_F(Form1Spell, TheChoiceIsRememberedForTheNextStart) {
    Form1 next{services, looks};
    EXPECT_EQ(next.spellCheckingOn(), QFileInfo::exists(defaultDictionaryPath()));
    form.runCommand(Command::CheckSpelling);
    Form1 third{services, looks};
    EXPECT_FALSE(third.spellCheckingOn());
}

TEST_F(Form1Spell, ASuggestionReplacesTheWordAsOneUndoStep) {
    setText("kuta almma asztal");
    rightClick(hungarianPad(form), 0, 7, QStringLiteral("ALMA"));
    ASSERT_GE(menuItems.size(), 3);
    EXPECT_TRUE(menuItems.contains(u"ALMA"));
    EXPECT_LE(menuItems.size(), SpellChecker::kMaxSuggestions + 3);
    EXPECT_EQ(menuItems.mid(menuItems.size() - 3),
              (QStringList{"-", "Ignore", "Add to Dictionary"}));
    EXPECT_EQ(form.keyTextBox().text(), "kuta alma asztal");
    EXPECT_EQ(marks(), (QList<QRect>{mark(0, 0, 3)}));

    form.runCommand(Command::Undo);
    EXPECT_EQ(form.keyTextBox().text(), "kuta almma asztal");
    EXPECT_EQ(marks(), (QList<QRect>{mark(0, 0, 3), mark(0, 5, 9)}));

    // On the runic pad right to left, a long double letter written back into keys.
    setText("hatTo");
    form.runCommand(Command::JustifyRight);
    rightClick(runicPad(form), 0, lastColumn() - 1, QStringLiteral("HATTYÚ"));
    EXPECT_EQ(form.keyTextBox().text(), "hatTU");
}

TEST_F(Form1Spell, IgnoreAndAddToDictionary) {
    setText("almma kuta");
    rightClick(hungarianPad(form), 0, 1, QStringLiteral("Ignore"));
    EXPECT_EQ(marks(), (QList<QRect>{mark(0, 6, 9)}));
    rightClick(hungarianPad(form), 0, 7, QStringLiteral("Add to Dictionary"));
    EXPECT_TRUE(marks().isEmpty());
    EXPECT_EQ(PersonalWords(PersonalWords::defaultPath()).load(), QStringList{"kuta"});

    // The added word is kept for the next run; the ignored one is not.
    Form1 next{services, looks};
    next.ensureLoaded();
    next.setSpellDictionary(kTiny);
    if (!next.spellCheckingOn())
        next.runCommand(Command::CheckSpelling);
    next.keyTextBox().setText("almma kuta");
    next.runCommand(Command::Refresh);
    QCoreApplication::processEvents();
    EXPECT_EQ(hungarianPad(next)->underlines(), (QList<QRect>{mark(0, 0, 4)}));
}

TEST_F(Form1Spell, ARightClickBesideTheMarksOpensNoMenu) {
    setText("almma alma");
    rightClick(hungarianPad(form), 0, 7, QStringLiteral("Ignore"));
    EXPECT_TRUE(menuItems.isEmpty());
    EXPECT_EQ(form.keyTextBox().text(), "almma alma");
}

TEST_F(Form1Spell, NextMisspellingSelectsTheNextMarkedWord) {
    QByteArray text = "almma";
    for (int i = 0; i < 60; ++i)
        text += "\r\nalma";
    text += "\r\nasztal kuta";
    setText(text);
    form.runCommand(Command::NextMisspelling);
    EXPECT_EQ(form.keyTextBox().selectedText(), "almma");
    form.runCommand(Command::NextMisspelling);
    EXPECT_EQ(form.keyTextBox().selectedText(), "kuta");
    const qsizetype line = form.keyTextBox().lineFromChar(form.keyTextBox().selStart());
    EXPECT_GE(line, form.keyTextBox().firstVisibleLine());
    EXPECT_LE(line, form.keyTextBox().firstVisibleLine() + form.grid().LastRow);
    form.runCommand(Command::NextMisspelling); // none left: the selection stays
    EXPECT_EQ(form.keyTextBox().selectedText(), "kuta");
}

TEST_F(Form1Spell, WithoutADictionaryTheCommandIsOffAndSaysWhatToInstall) {
    setText("almma kuta");
    ASSERT_FALSE(marks().isEmpty());
    form.setSpellDictionary(QStringLiteral(TALVERIN_TEST_DATA "/spell/fixtures/nowhere.dic"));
    QAction* check = menuAction(form, "Check &Spelling");
    EXPECT_FALSE(check->isEnabled());
    EXPECT_TRUE(check->statusTip().contains(u"hunspell-hu")) << check->statusTip().toStdString();
    EXPECT_FALSE(form.spellCheckingOn());
    EXPECT_TRUE(marks().isEmpty());
    form.runCommand(Command::CheckSpelling);
    EXPECT_FALSE(form.spellCheckingOn());
    form.setSpellDictionary(QStringLiteral(TALVERIN_TEST_DATA "/spell/fixtures/empty.dic"));
    EXPECT_FALSE(check->isEnabled());
}

} // namespace
