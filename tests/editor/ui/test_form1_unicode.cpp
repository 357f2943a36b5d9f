/*
 * Drives the editor form through its menu items and checks how key text goes out as Old Hungarian
 * Unicode, comes back in, and is exported as a drawing. A test puts key text in the form's box,
 * triggers an item by its caption, then reads the result from the clipboard, the box, a status
 * panel or a file. Messages go to a recorder and the export choice comes from a hook, so the tests
 * can run unattended. The clipboard is shared, so it is read right after the copy that filled it.
 */
#include "document/key_text_box.h"
#include "editor/ui/form1.h"
#include "support/editor_window.h"
#include "support/message_recorder.h"
#include "support/test_support.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// A code point above U+FFFF, such as U+10CC0, needs two QChars (a surrogate pair); fromUcs4 gives
// one or two as the value requires.
QString u(char32_t c) {
    return QStringView(QChar::fromUcs4(c)).toString();
}

class Form1Unicode : public ::testing::Test {
protected:
    void SetUp() override { form.ensureLoaded(); }
    void setText(const char* text) { form.keyTextBox().setText(text); }
    void click(const QString& caption) { menuAction(form, caption)->trigger(); }

    // Members are built in this order and destroyed in reverse, so the recorder, hooks and looks
    // exist before the form that is given them and outlive it.
    MessageRecorder recorder{std::nullopt};
    Form1::Hooks hooks;
    GlyphLooks looks;
    Form1 form{recorder.services(), looks, nullptr, &hooks};
    QTemporaryDir dir;
};

TEST_F(Form1Unicode, CopyGivesTheSelectionOrAllInTheWritingDirection) {
    setText("ab,\r\nc");
    click(QStringLiteral("Copy as Unicode Ro&vás"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // Left to right: the comma keeps its usual form.
    EXPECT_EQ(data->text(), u(0x10CC0) + u(0x10CC2) + "," + "\n" + u(0x10CC4));
    EXPECT_TRUE(data->html().startsWith(QStringLiteral("<div dir=\"ltr\" lang=\"hu-Hung\">")));
    EXPECT_TRUE(data->html().contains(QStringLiteral("<br>")));

    form.runCommand(Command::JustifyRight);
    click(QStringLiteral("Copy as Unicode Ro&vás"));
    // The second copy replaced the clipboard's content, so the earlier pointer may be stale and is
    // fetched again.
    data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(data->text(), u(0x10CC0) + u(0x10CC2) + u(0x2E41) + "\n" + u(0x10CC4));
    EXPECT_TRUE(data->html().startsWith(QStringLiteral("<div dir=\"rtl\" lang=\"hu-Hung\">")));

    form.keyTextBox().select(1, 1); // the b
    click(QStringLiteral("Copy as Unicode Ro&vás"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u(0x10CC2));
}

// The marks chosen in the submenu go into right-to-left copies only.
TEST_F(Form1Unicode, CopyTakesTheChosenMarksRightToLeft) {
    setText("a b");
    const QString rlm = u(0x200F);
    const struct {
        const char* choice;
        QString rightToLeft;
    } cases[] = {
        {"&No Marks", u(0x10CC0) + " " + u(0x10CC2)},
        {"Right-to-Left &Marks", u(0x10CC0) + " " + rlm + u(0x10CC2)},
        {"Right-to-Left &Embedding", u(0x202B) + u(0x10CC0) + " " + u(0x10CC2) + u(0x202C)},
    };
    // Each turn copies right to left, where the choice must show, then left to right, where the
    // result is the same whichever choice is set. It ends left-aligned, so the next turn starts
    // from the same state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        click(QString::fromUtf8(c.choice));
        EXPECT_TRUE(menuAction(form, QString::fromUtf8(c.choice))->isChecked());
        form.runCommand(Command::JustifyRight);
        click(QStringLiteral("Copy as Unicode Ro&vás"));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.rightToLeft);
        form.runCommand(Command::JustifyLeft);
        click(QStringLiteral("Copy as Unicode Ro&vás"));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), u(0x10CC0) + " " + u(0x10CC2));
    }
}

TEST_F(Form1Unicode, PastedOldHungarianBecomesKeyTextAndTheRestIsReported) {
    // Paste replaces a selection.
    setText("x");
    click(QStringLiteral("Select &All"));
    // sz, quotation marks around the numerals ten and five, a letter without a key
    // (amb, U+10CC3), a reversed comma, a mark and a new line.
    QGuiApplication::clipboard()->setText(u(0x10CE5) + u(0x2E42) + u(0x10CFC) + u(0x10CFB) +
                                          u(0x201F) + u(0x10CC3) + u(0x2E41) + u(0x200F) + "\n" +
                                          u(0x10C81));
    click(QStringLiteral("&Paste"));
    // U+10CE5 gives S, both kinds of quotation mark give the plain one, ten and five add up to 15,
    // U+10CC3 and U+200F give nothing, U+2E41 gives a plain comma, the new line becomes CR LF, and
    // U+10C81 gives A.
    EXPECT_EQ(form.keyTextBox().text(), "S\"15\",\r\nA");
    EXPECT_TRUE(hooks.panelText(1).contains(QStringLiteral("U+10CC3")))
        << hooks.panelText(1).toStdString();
    EXPECT_TRUE(hooks.panelText(1).contains(QStringLiteral("line 1")));

    // Text without Old Hungarian letters pastes as before, and clears the report.
    QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
    click(QStringLiteral("Select &All"));
    click(QStringLiteral("&Paste"));
    EXPECT_EQ(form.keyTextBox().text(), "ab");
    EXPECT_EQ(hooks.panelText(1), QString());
}

TEST_F(Form1Unicode, ExportWritesThePadsDrawingOrSaysWhyNot) {
    setText("Seretem a rovAst\r\n");
    const QString svg = dir.filePath("pad.svg");
    hooks.exportDialog = [&] { return Form1::ExportChoice{svg, false}; };
    click(QStringLiteral("Expo&rt..."));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("<path"));
    // Seretem, a and rovAst have 7 + 1 + 6 = 14 letters; the line break adds no cell.
    EXPECT_EQ(bytes.count("class=\"cell\""), 14); // the letters, blanks left out
    EXPECT_TRUE(recorder.asked.empty());

    hooks.exportDialog = [&] { return Form1::ExportChoice{dir.filePath("pad.jpg"), true}; };
    // The answer is queued before the click, because the message is asked while the export runs.
    recorder.answers = {QMessageBox::Ok};
    click(QStringLiteral("Expo&rt..."));
    ASSERT_EQ(recorder.asked.size(), 1u);
    EXPECT_EQ(recorder.asked[0].title, QStringLiteral("File/Drive Problem"));
    EXPECT_FALSE(QFile::exists(dir.filePath("pad.jpg")));
}

} // namespace
