// Placeholder edit commands until selection and clipboard land.
#include "editor/ui/form1.h"

void Form1::editUndo() {}
void Form1::editCopy() {}
void Form1::editCut() {}
void Form1::editPaste() {}
void Form1::editDelete() {}
void Form1::editSelectScreen() {}
void Form1::editSelectAll() {}
void Form1::editUnselect() {}
void Form1::editCapture() {}
