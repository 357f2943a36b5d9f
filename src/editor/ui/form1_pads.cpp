// The editor window's side of the write pads and typing: key events into the
// typing handling, its results onto the status bar, the scroll bar and the screen.
#include "app/services.h"
#include "document/key_text_box.h"
#include "editor/typing.h"
#include "editor/ui/form1.h"
#include "editor/ui/pad_widget.h"
#include "editor/write_pads.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <climits>

namespace {

int scrollInt(qsizetype value) {
    return int(std::clamp<qsizetype>(value, 0, INT_MAX));
}

} // namespace

void Form1::ensurePads() {
    if (pads_)
        return;
    pads_ = std::make_shared<WritePads>(*Text1, services_.beep);
    typing_ = std::make_shared<TypingController>(*Text1, *pads_, services_.beep);
    picRuWritePad->setBuffer(&pads_->runicPad());
    picHuWritePad->setBuffer(&pads_->hungarianPad());
    connect(vsbHu, &QScrollBar::valueChanged, this, &Form1::onScrollBarChanged);
}

WritePads& Form1::writePads() {
    ensurePads();
    return *pads_;
}

void Form1::padsLaidOut() {
    ensurePads();
    const QScopedValueRollback quiet(followsBox_, false);
    pads_->setSheets(sheets_);
    pads_->setBackgrounds(looks_.runic.RuBackColor, looks_.hungarian.HuBackColor);
    pads_->setGrid(grid_);
    pads_->setLeftToRight(LeftToRight);
    pads_->resize(picRuWritePad->clientSize());
    // The layout empties the text and starts in insert mode; a new grid for the same
    // text (the window resized) keeps the mode.
    if (Text1->length() == 0)
        typing_->resetForLayout();
    showKeyOutcome(typing_->follow(CommandsOn));
}

void Form1::clearPads() {
    ensurePads();
    pads_->setSheets(sheets_);
    pads_->setBackgrounds(looks_.runic.RuBackColor, looks_.hungarian.HuBackColor);
    pads_->setGrid(grid_);
    pads_->setLeftToRight(LeftToRight);
    pads_->resize(picRuWritePad->clientSize()); // new sheets may bring a new cell size
    pads_->clear();
    pads_->showCaret();
    showPadChanges();
}

void Form1::RefreshWritePads() {
    ensurePads();
    pads_->RefreshWritePads();
    showPadChanges();
}

void Form1::showPadChanges(const QRect& alsoChanged) {
    if (!pads_)
        return;
    updateSpellMarks();
    const QRect region = pads_->takeRepaintRegion() | alsoChanged;
    if (region.isEmpty())
        return;
    const qreal dpr = pads_->runicPad().devicePixelRatio();
    const QRect logical =
        dpr == 1.0 ? region
                   : QRect(QPoint(int(region.left() / dpr), int(region.top() / dpr)),
                           QPoint(int(region.right() / dpr) + 1, int(region.bottom() / dpr) + 1));
    for (PadWidget* pad : {picRuWritePad, picHuWritePad})
        pad->update(logical.translated(pad->contentsRect().topLeft()));
}

void Form1::keyTextChanged(const KeyTextChange& change) {
    noteTyping(change);
    if (followsBox_ && loaded_)
        followCaret();
}

void Form1::followCaret() {
    ensurePads();
    const QScopedValueRollback quiet(followsBox_, false);
    showKeyOutcome(typing_->follow(CommandsOn));
}

void Form1::sendUpKey() {
    ensurePads();
    const QScopedValueRollback quiet(followsBox_, false);
    showKeyOutcome(typing_->sendUp(CommandsOn));
}

bool Form1::handleKeyEvent(QKeyEvent* event) {
    if (!loaded_)
        return false;
    ensurePads();
    // The whole keystroke (key down, character, the box's action, key up) runs on
    // the press; the release has nothing left to do.
    if (event->type() != QEvent::KeyPress)
        return false;
    const Keystroke key = keystrokeFromQt(event->key(), event->modifiers(), event->text());
    const QScopedValueRollback quiet(followsBox_, false);
    showKeyOutcome(typing_->keystroke(key, CommandsOn));
    return true;
}

void Form1::showKeyOutcome(const KeyOutcome& out) {
    if (out.nothingChanged)
        return;
    if (out.commands == KeyOutcome::Commands::TurnOn)
        TurnOn();
    else if (out.commands == KeyOutcome::Commands::TurnOff)
        TurnOff();
    setPanelText(4, out.modePanel);
    setPanelText(2, out.linePanel);
    setPanelText(3, out.columnPanel);
    if (out.selectionMade)
        EditEnables();

    // The editor moves the scroll bar itself: its change must not redraw the pads.
    ScrollSync = false;
    vsbHu->setMaximum(scrollInt(out.scrollMaximum));
    if (out.scrollValue)
        vsbHu->setValue(scrollInt(*out.scrollValue));
    ScrollSync = true;
    showPadChanges(out.repaint);
}

void Form1::onScrollBarChanged(int value) {
    ensurePads();
    const QScopedValueRollback quiet(followsBox_, false);
    const QRect changed = typing_->scrollBarChanged(value, ScrollSync);
    editArea_->setFocus();
    showPadChanges(changed);
}
