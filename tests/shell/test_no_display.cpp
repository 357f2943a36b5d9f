/*
 * Checks how the start decides whether a display is named, what it says when none is, and what
 * becomes of Qt's messages meanwhile. The decision is tested as a table of arguments and
 * environments built by hand, so the machine's own display plays no part. The message test puts a
 * recording handler beneath PlatformStartWatch and compares what reaches it before and after
 * stop().
 */
#include "shell/no_display.h"

#include <QLoggingCategory>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// One row of the table: args leave out the program's name, and named is the answer expected from
// displayNamed.
struct DisplayCase {
    const char* name;
    QStringList args;
    QStringList variables; // NAME=value
    bool named;
};

TEST(NoDisplay, ADisplayIsNamedByTheCommandLineOrTheEnvironment) {
    const DisplayCase cases[] = {
        {"nothing", {}, {}, false},
        {"empty variables name nothing",
         {},
         {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="},
         false},
        {"unrelated variables", {"doc.trd"}, {"TERM=xterm", "XDG_SESSION_TYPE=tty"}, false},
        {"X11", {}, {"DISPLAY=:0"}, true},
        {"Wayland", {}, {"WAYLAND_DISPLAY=wayland-0"}, true},
        {"a Wayland socket handed over", {}, {"WAYLAND_SOCKET=5"}, true},
        {"a platform in the environment", {}, {"QT_QPA_PLATFORM=offscreen"}, true},
        {"-platform", {"-platform", "offscreen"}, {}, true},
        {"--platform", {"--platform", "wayland"}, {}, true},
        {"-platform without its name", {"-platform"}, {}, false},
        {"a document after the option's name", {"-platform", "xcb", "x.trd"}, {}, true},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env;
        // Cut at the first equals sign: "DISPLAY=:0" becomes DISPLAY with the value ":0".
        // "DISPLAY=" puts in a variable that is present but empty, which must count like an absent
        // one.
        for (const QString& variable : c.variables)
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        EXPECT_EQ(displayNamed(c.args, env), c.named);
    }
}

TEST(NoDisplay, TheMessageIsOneLineNamingTheBatchTool) {
    const QString message = noDisplayMessage();
    EXPECT_FALSE(message.contains('\n'));
    EXPECT_TRUE(message.contains("talverin-cli"));
}

Q_LOGGING_CATEGORY(qpaTest, "qt.qpa.test")

std::vector<QString>* seen = nullptr;

// Qt takes a plain function pointer as its handler, so the list is reached through the global seen
// instead of a capture.
void recordMessage(QtMsgType, const QMessageLogContext& context, const QString& text) {
    seen->push_back(QString::fromLatin1(context.category) + ": " + text);
}

// Qt's warnings while the platform starts (a missing font, a theme) are not lost:
// they come out, in order and with their category, once the start succeeded.
TEST(NoDisplay, MessagesHeldDuringTheStartArePassedOnAfterIt) {
    std::vector<QString> messages;
    seen = &messages;
    // Installed before the watch is made, so that the messages the watch lets go arrive here.
    const QtMessageHandler before = qInstallMessageHandler(recordMessage);
    {
        PlatformStartWatch watch;
        qWarning("first");
        qCWarning(qpaTest) << "second";
        EXPECT_TRUE(messages.empty()) << "held while watching";
        watch.stop();
        qWarning("after");
    }
    // The old handler goes back before seen is cleared, as recordMessage would otherwise write
    // through a null pointer.
    qInstallMessageHandler(before);
    seen = nullptr;
    const std::vector<QString> expected = {"default: first", "qt.qpa.test: second",
                                           "default: after"};
    EXPECT_EQ(messages, expected);
}

} // namespace
