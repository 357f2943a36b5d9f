// Placeholder wiring of the pads until the pad drawing and typing land.
#include "editor/ui/form1.h"

#include <QKeyEvent>

void Form1::padsLaidOut() {}
void Form1::clearPads() {}
void Form1::RefreshWritePads() {}
void Form1::sendUpKey() {}
bool Form1::handleKeyEvent(QKeyEvent*) { return false; }
