#include "app/ui/start_routine.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talverin"));
    // The font makers close themselves while the editor is hidden; the program
    // ends only through the Exit command (or closing the editor, which asks it).
    QApplication::setQuitOnLastWindowClosed(false);
    Main();
    return QApplication::exec();
}
