#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

class QProcessEnvironment;

// Started where there is no display (a console, an ssh session, a service), the
// editor says so in one line that points to talverin-cli and exits 1, instead of
// Qt's abort that blames the installation.

// True when the command line (-platform NAME) or the environment
// (QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, WAYLAND_SOCKET) names somewhere to
// open windows; an empty variable names nothing. `args` are those after the
// program's name (programArguments).
bool displayNamed(const QStringList& args, const QProcessEnvironment& env);

// The one line, without its line break.
QString noDisplayMessage();

// Writes noDisplayMessage() to standard error and returns the exit status, 1.
int reportNoDisplay();

// Watches the application object's construction, the one moment Qt opens its
// platform: if that fails (a display named but not reachable, a platform
// plugin missing), Qt's fatal message becomes reportNoDisplay() and the
// program exits 1 there and then. Qt's messages meanwhile are held back, so
// that failure prints only the one line; stop() (or the end of the watch)
// passes them on as they came.
class PlatformStartWatch {
public:
    PlatformStartWatch();
    ~PlatformStartWatch();
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

    void stop();

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler previous_ = nullptr;
    std::vector<HeldMessage> held_;
    bool watching_ = false;
};
