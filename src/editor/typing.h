#pragma once

#include "app/beep.h"

#include <QRect>
#include <QString>
#include <Qt>
#include <functional>
#include <optional>

class KeyTextBox;
class WritePads;

// The keys typing treats apart, by the key codes the editor has always used for
// them; every other key is Other.
enum class PadKey {
    Other = 0,
    Backspace = 8,
    Enter = 13,
    CapsLock = 20,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
};

// One keystroke as the key-text box receives it: the key, the Ctrl state, the
// character it types (-1 for none; Enter types 13) and the Shift state. Shift with a
// movement key, Page Up or Page Down extends the selection; Ctrl with Left or Right
// moves by words, with Home or End to the start or end of the text.
struct Keystroke {
    PadKey key = PadKey::Other;
    bool ctrl = false;
    int character = -1;
    bool shift = false;
};

// The keystroke of a Qt key event: its key code, modifiers and text. A key with Alt
// or Meta held types nothing and moves nothing: it is a plain Other key.
Keystroke keystrokeFromQt(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// What the window shows after a key: status panels 2, 3 and 4, the scroll bar
// `vsbHu`, the command switches and the pad pixels to repaint.
struct KeyOutcome {
    enum class Commands { Keep, TurnOn, TurnOff };

    QString linePanel;   // panel 2: "Line: " n "/" the box's line count
    QString columnPanel; // panel 3: "Column: " n
    QString modePanel;   // panel 4: "Insert" or "Type-Over"
    qsizetype scrollMaximum = 0;
    // Set when the box's view moved: the scroll bar takes this value while
    // ScrollSync is False, so its change does not redraw the pads again.
    std::optional<qsizetype> scrollValue;
    Commands commands = Commands::Keep;
    QRect repaint; // pad pixels changed (the same on both pads)
    // The key made a selection from the keyboard: the edit commands are switched on.
    bool selectionMade = false;
    // The key neither typed, moved nor edited (Shift, Ctrl, a function key): the
    // window leaves the status bar, the scroll bar and the pads as they are, so a
    // selection's highlight stays for the Ctrl of Ctrl+C.
    bool nothingChanged = false;
};

// Typing around the key-text box `Text1`: the key down, character and key up
// handling that keeps the caret state, the status bar, the scroll bar and both
// write pads in step with the box, drawing the cheap cases incrementally.
// It works on the grid and in the direction the pads were given.
//
// After every keystroke the pads show exactly what RefreshWritePads would draw for
// the box's text, view and caret. Where the box's view has moved in a way the
// incremental drawing did not follow (End or Ctrl+Home scrolling, a caret out of
// view after the scroll bar moved), the key's release redraws the page.
//
// A key that extends the selection, or a word move, is followed by a page redraw
// that also shows the selection as inverted cells, as a mouse selection leaves it.
//
// Typed characters are Enter and printable ASCII; Backspace and Delete are keys
// only. A control character (Tab, Escape, Ctrl+letter) or a letter with an accent
// is refused with a beep and does not reach the key text. Backspace is refused only
// when there is nothing to delete: at the start of the text without a selection.
//
// The caret and the view are the box's alone. A change made to the box between keys
// by anyone else (a find, a paste, the scroll bar) makes the next key redraw the page
// instead of building on the pads, unless the pads followed it (follow).
class TypingController {
public:
    // beep is the refusal's sound.
    TypingController(KeyTextBox& text1, WritePads& pads, Beep beep);

    // The state a fresh layout starts with: insert mode, view at line 0.
    void resetForLayout();

    // One whole keystroke: key down, the character (if it types one), the box's own
    // action, key up. commandsOn is the window's CommandsOn.
    KeyOutcome keystroke(const Keystroke& key, bool commandsOn);

    // The "{UP}" keystroke sent after layout, open and translate, as a direct call.
    // The beep that Up refuses with on the first line is not sounded: nobody asked
    // to move.
    KeyOutcome sendUp(bool commandsOn);

    // The caret state, status and scroll bar read from the box as it stands and the
    // page redrawn: for a box changed without a key (a new grid, a find).
    KeyOutcome follow(bool commandsOn);

    // Change of `vsbHu` to value: scrolls the box there and, when scrollSync (the
    // window's ScrollSync) is True, redraws the pads without a caret mark. Returns
    // the pad pixels to repaint.
    QRect scrollBarChanged(qsizetype value, bool scrollSync);

    bool typeOver() const { return typeOver_; }
    qsizetype prevFirstVisibleLine() const { return prevFirstVisibleLine_; }
    // How many key releases had to redraw the page because the box's view had gone
    // where the incremental drawing did not follow.
    int viewCatchUps() const { return viewCatchUps_; }

    // The three events, apart, as the box raises them (keystroke runs them in turn).
    void keyDown(const Keystroke& key);
    void character(int charCode);
    KeyOutcome keyUp(const Keystroke& key, bool commandsOn);

private:
    void beep() const;
    int caretRow() const; // the caret's display line less the first visible one
    KeyOutcome readCaretState(bool commandsOn, qsizetype& line);
    void boxAction(const Keystroke& key);
    void refuseJump(const Keystroke& key);
    void redrawSteps(bool enter, qsizetype line);
    void refresh();
    bool padsInStep() const;
    bool wraps(qsizetype line) const; // the display line is cut by wrapping

    KeyTextBox& text1_;
    WritePads& pads_;
    Beep beep_;

    // Window-level values of the key handling.
    qsizetype keyColumn_ = 0;
    qsizetype keyFirstLine_ = 0;
    qsizetype keyLine_ = 0;
    qsizetype downLine_ = 0; // the caret's display line at key down
    qsizetype keySelLength_ = 0;
    bool atTextEnd_ = false;
    bool typedOnSelection_ = false; // the character replaced a selection
    bool rowRedrawNeeded_ = false;
    bool typeOver_ = false;
    qsizetype prevFirstVisibleLine_ = 0;
    bool refuseQuietly_ = false; // the "{UP}" call
    bool outOfStep_ = false;     // the pads did not show the box at key down
    bool viewLeftPads_ = false;  // ... because its view had moved away from them
    quint64 seenChanges_ = 0;    // the box's changeCount when the pads last showed it
    int viewCatchUps_ = 0;
};
