// Test main for windows: a widget application on the offscreen platform, with
// state, settings and data folders of its own, so that no test reads or leaves a
// recovery copy, a setting or a personal word list in the user's.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir state;
    for (const char* folder : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        const QString path = state.path() + '/' + folder;
        if (qgetenv(folder).isEmpty() && state.isValid() && QDir().mkpath(path))
            qputenv(folder, path.toLocal8Bit());
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
