/*
 * Creates the editor once, sets the shared font defaults and shows the editor. Start-up and the
 * Fonts command both pass through runicDone() to hungarianDone().
 */
#include "app/ui/font_chain.h"

#include "app/app_state.h"
#include "editor/ui/form1.h"

#include <QApplication>

FontChain& FontChain::instance() {
    static FontChain chain;
    return chain;
}

void FontChain::startUp() {
    if (!editor_) {
        editor_ = new Form1;
        editor_->openWindow = [this](Command c) { openWindow(c); };
    }
    AppState& s = appState();
    s.RuBackColor = Qt::white;
    s.RuForeColor = Qt::black;
    s.FontSize = 274;
    s.FontWeight = 1;
    s.LeftToRight = true;
    runicDone(true);
}

void FontChain::rerunFonts() { runicDone(false); }

void FontChain::runicDone(bool) {
    AppState& s = appState();
    // Set on every pass, so the Fonts command also puts these three values back.
    s.HuFontIndex = 0;
    s.HuForeColor = QColor(0, 0, 128);
    s.HuBackColor = Qt::white;
    hungarianDone();
}

// editor_ is made in startUp(), which therefore has to run before rerunFonts().
void FontChain::hungarianDone() { editor_->showEditor(); }

void FontChain::openWindow(Command command) {
    if (command == Command::Fonts)
        rerunFonts();
}
