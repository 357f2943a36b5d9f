// Pictures of the two windows for the documentation.
#include "app/services.h"
#include "document/key_text_box.h"
#include "screenshots/screenshot_folder.h"
#include "support/test_support.h"
#include "translate/ui/frm_formator.h"
#include "translate/ui/frm_translator.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(TranslatorScreenshots, WaitingAndChoosingTheLayout) {
    const QString dir = screenshotFolder();
    KeyTextBox box;
    box.setWrapWidth(55);
    const Services services{};
    frmTranslator translator(box, services);
    // The chooser answers with the fixture's path at once, so no file dialog waits for a user.
    translator.setFileChooser(
        [](QWidget*) { return testing_support::testDataPath("translate/fixtures/sample.txt"); });
    bool saved = false;
    // Both timers are set before the step they watch: this one before run(), the inner one before
    // the click on cmdWait. They fire while that step is still waiting for input.
    QTimer::singleShot(300, &translator, [&] {
        EXPECT_TRUE(translator.grab().save(dir + "/translator.png"));
        QTimer::singleShot(300, &translator, [&] {
            auto* formator = qobject_cast<frmFormator*>(QApplication::activeModalWidget());
            // ASSERT leaves only this lambda, not the test. The saved flag then stays false, and
            // the check after run() reports it.
            ASSERT_NE(formator, nullptr);
            formator->findChild<QRadioButton*>("optWordBreakOnly")->click();
            EXPECT_TRUE(formator->grab().save(dir + "/translator_formator.png"));
            // Set before OK is clicked, so it is already true when run() returns.
            saved = true;
            formator->findChild<QPushButton*>("cmdOK")->click();
        });
        translator.findChild<QPushButton*>("cmdWait")->click();
    });
    EXPECT_TRUE(translator.run());
    EXPECT_TRUE(saved);
}

} // namespace
