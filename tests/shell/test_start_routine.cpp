// The start routine with its splash: the splash plays first, a key press ends it,
// and it is gone before the Hungarian sheets are built and the editor shows.
#include "editor/ui/form1.h"
#include "shell/font_chain.h"
#include "shell/start_routine.h"
#include "splash/ui/frm_fader.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

frmFader* openSplash() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<frmFader*>(w); splash && splash->isVisible())
            return splash;
    return nullptr;
}

TEST(StartRoutine, SplashPlaysUntilAKeyThenTheEditorComesUp) {
    bool splashSeen = false;
    bool endedByTheKey = false;
    QTimer::singleShot(300, [&] {
        if (frmFader* splash = openSplash()) {
            splashSeen = !splash->isFinished();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(splash, &press);
            // Told by the splash itself, not by a clock that a busy machine slows.
            endedByTheKey = splash->isFinished();
        }
    });
    Main({true});
    EXPECT_TRUE(splashSeen);
    EXPECT_TRUE(endedByTheKey) << "the key ended the splash at once";
    QApplication::processEvents();
    EXPECT_EQ(openSplash(), nullptr);
    ASSERT_NE(FontChain::instance().editor(), nullptr);
    EXPECT_TRUE(FontChain::instance().editor()->isVisible());
}

// The chain hands over after the runic sheets and before the editor is shown.
TEST(StartRoutine, SplashClosesBetweenTheTwoFontMakers) {
    bool called = false;
    bool editorShown = true;
    FontChain::instance().editor()->hide();
    FontChain::instance().startUp([&] {
        called = true;
        editorShown = FontChain::instance().editor()->isVisible();
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(editorShown);
    EXPECT_TRUE(FontChain::instance().editor()->isVisible());
}

} // namespace
