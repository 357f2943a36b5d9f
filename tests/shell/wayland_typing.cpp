// The editor on a Wayland desktop: run by run_under_weston.sh inside a headless
// weston, on Qt's wayland platform plugin. The keys go in as the plugin hands a
// compositor's keys on (to the window, which gives them to its focus), and the
// pads must follow.
#include "app/services.h"
#include "editor/ui/form1.h"
#include "shell/app_identity.h"
#include "shell/font_chain.h"
#include "shell/start_routine.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

QImage padPicture(Form1& editor, const char* name) {
    QWidget* pad = editor.findChild<QWidget*>(QLatin1String(name));
    return pad ? pad->grab().toImage() : QImage();
}

TEST(Wayland, TheEditorComesUpAndItsPadsFollowTheKeys) {
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("wayland"))
        << "run by run_under_weston.sh, with QT_QPA_PLATFORM=wayland";
    setAppIdentity();
    const Services services{};
    FontChain chain{services};
    Main(chain, {false});
    Form1* editor = chain.editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    // Exposed only once the compositor has configured the window and taken a frame.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor, 20000)) << "weston never showed the editor";

    const QImage runicBefore = padPicture(*editor, "picRuWritePad");
    const QImage hungarianBefore = padPicture(*editor, "picHuWritePad");
    ASSERT_FALSE(runicBefore.isNull());
    ASSERT_FALSE(hungarianBefore.isNull());
    for (const char key : {'t', 'a', 'l', 'v', 'e', 'r', 'i', 'n'})
        QTest::keyClick(editor->windowHandle(), key);
    QApplication::processEvents();
    EXPECT_TRUE(padPicture(*editor, "picRuWritePad") != runicBefore) << "the runic pad";
    EXPECT_TRUE(padPicture(*editor, "picHuWritePad") != hungarianBefore) << "the Hungarian pad";
}

} // namespace
