// The start routine with its splash: the splash plays first, a key press ends it,
// and it is gone before the Hungarian sheets are built and the editor shows.
#include "app/services.h"
#include "editor/ui/form1.h"
#include "shell/font_chain.h"
#include "shell/program.h"
#include "shell/start_routine.h"
#include "splash/ui/frm_fader.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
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
    const Services services{};
    FontChain chain{services};
    Main(chain, {true});
    EXPECT_TRUE(splashSeen);
    EXPECT_TRUE(endedByTheKey) << "the key ended the splash at once";
    QApplication::processEvents();
    EXPECT_EQ(openSplash(), nullptr);
    ASSERT_NE(chain.editor(), nullptr);
    EXPECT_TRUE(chain.editor()->isVisible());
}

// The chain hands over after the runic sheets and before the editor is shown.
TEST(StartRoutine, SplashClosesBetweenTheTwoFontMakers) {
    bool called = false;
    bool editorShown = true;
    const Services services{};
    FontChain chain{services};
    chain.startUp([&] {
        called = true;
        editorShown = chain.editor()->isVisible();
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(editorShown);
    EXPECT_TRUE(chain.editor()->isVisible());
}

// The visible windows of a class.
int shown(const char* className) {
    int count = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        count += int(w->isVisible() && w->inherits(className));
    return count;
}

// The program's objects go with it: its editor, the windows over it (the
// information window, one however often it is asked for) and the help viewer are
// deleted, not left to the end of the process.
TEST(StartRoutine, TheProgramTakesItsWindowsWithIt) {
    QPointer<Form1> editor;
    {
        Program program;
        program.start({false}, QString());
        editor = program.chain().editor();
        ASSERT_TRUE(editor);
        EXPECT_TRUE(editor->isVisible());
        for (const Command c : {Command::SunriseTab, Command::MoonriseTab, Command::SunriseTab})
            editor->runCommand(c);
        EXPECT_EQ(shown("frmTabs"), 1);
        editor->runCommand(Command::HelpContents);
        EXPECT_EQ(shown("HelpViewer"), 1);
    }
    EXPECT_TRUE(editor.isNull());
    QStringList left;
    for (const QWidget* w : QApplication::topLevelWidgets())
        left << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                    w->objectName();
    EXPECT_TRUE(left.isEmpty()) << left.join(QStringLiteral(", ")).toStdString();
}

} // namespace
