// Placeholder file commands until document files land.
#include "editor/ui/form1.h"

#include <QApplication>

void Form1::fileNew() { loadLayout(); }
void Form1::fileOpen() {}
void Form1::fileSave() {}
void Form1::fileExit() { QApplication::quit(); }
