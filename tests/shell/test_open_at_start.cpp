// What the start does once the editor is up: the named document opens when the
// editor says it is shown, not before, however long the font makers take.
#include "document/key_text_box.h"
#include "editor/ui/form1.h"
#include "shell/open_at_start.h"
#include "support/message_recorder.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(OpenAtStart, TheNamedDocumentWaitsUntilTheEditorIsShown) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("letter.trd"));
    testing_support::writeFile(path, "hajnal\r\n");
    const testing_support::MessageRecorder messages{std::nullopt};
    GlyphLooks looks;
    Form1 editor{messages.services(), looks};
    continueWhenEditorIsUp(editor, path, messages.services());
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.keyTextBox().text(), "");

    editor.showEditor();
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.keyTextBox().text(), "hajnal\r\n");
    editor.showEditor(); // shown again after the font makers: opened once only
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.keyTextBox().text(), "hajnal\r\n");
}

} // namespace
