#include "shell/no_display.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <cstdio>
#include <cstdlib>

namespace {

// A message handler is a plain function without a user pointer: this is how
// it finds the watch that installed it (only one watches, in main()).
PlatformStartWatch* activeWatch = nullptr;

bool namesPlatform(const QStringList& args) {
    for (qsizetype i = 0; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("-platform") || args[i] == QLatin1String("--platform"))
            return true;
    return false;
}

} // namespace

bool displayNamed(const QStringList& args, const QProcessEnvironment& env) {
    if (namesPlatform(args))
        return true;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
        if (!env.value(QLatin1String(name)).isEmpty())
            return true;
    return false;
}

QString noDisplayMessage() {
    return QCoreApplication::translate(
        "NoDisplay", "talverin: found no display to open its windows on; talverin-cli "
                     "does the same work in batch without one (talverin-cli --help)");
}

int reportNoDisplay() {
    std::fprintf(stderr, "%s\n", noDisplayMessage().toLocal8Bit().constData());
    std::fflush(stderr);
    return 1;
}

PlatformStartWatch::PlatformStartWatch() {
    activeWatch = this;
    watching_ = true;
    previous_ = qInstallMessageHandler(&PlatformStartWatch::handle);
}

PlatformStartWatch::~PlatformStartWatch() {
    stop();
}

void PlatformStartWatch::stop() {
    if (!watching_)
        return;
    watching_ = false;
    qInstallMessageHandler(previous_);
    activeWatch = nullptr;
    for (const HeldMessage& message : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous_(message.type, context, message.text);
    }
    held_.clear();
}

void PlatformStartWatch::handle(QtMsgType type, const QMessageLogContext& context,
                                const QString& text) {
    if (type == QtFatalMsg) {
        // Qt aborts when this returns: end first, with the exit status of a
        // start that could not be made, and nothing else run on the half-built
        // application object.
        reportNoDisplay();
        std::_Exit(1);
    }
    activeWatch->held_.push_back(
        {type, QByteArray(context.category ? context.category : "default"), text});
}
