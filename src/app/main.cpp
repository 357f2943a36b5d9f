#include "app/ui/start_routine.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talverin"));
    Main();
    return QApplication::exec();
}
