#include "editor/ui/form1.h"

#include "editor/key_text_box.h"

Form1::Form1(QWidget* parent) : QMainWindow(parent) {}
Form1::~Form1() = default;
void Form1::ensureLoaded() {}
void Form1::setRunicSheets(const QImage& rtl, const QImage& ltr) {
    sheets_.picRuLensRTL = rtl;
    sheets_.picRuLensLTR = ltr;
}
void Form1::setHungarianSheets(const QImage& letters, const QImage& notAlphaRu,
                               const QImage& notAlphaHu) {
    sheets_.picHuLens = letters;
    sheets_.picNotAlphaRu = notAlphaRu;
    sheets_.picHuNotAlphaHu = notAlphaHu;
}
void Form1::setRunicBackground(const QColor&) {}
void Form1::setHungarianBackground(const QColor&) {}
void Form1::showEditor() { show(); }
