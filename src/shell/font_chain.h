#pragma once

#include "app/chart_font.h"
#include "editor/commands.h"
#include "editor/glyph_looks.h"

#include <QPointer>
#include <functional>
#include <memory>

class FindCommand;
class Form1;
class frmConc;
class frmHuFontMaker;
class frmRuFonts;
class frmTabs;
struct Services;

// The program's windows and the chain of font makers that leads to the editor:
// the runic font maker, then the Hungarian font maker, then the editor. At start-up
// the chain runs without user input; after the Fonts command the user works each
// maker and its OK leads on.
class FontChain {
public:
    // `services`: the beep and the answerers (message boxes, the font makers'
    // colours) of every window, which outlive the chain.
    explicit FontChain(const Services& services);
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // Start-up: the start-up looks, both font makers run through, the editor shown.
    // `afterRunicSheets` runs once the runic font maker's OK is done, before the
    // Hungarian sheets are built (the start routine closes its splash there).
    void startUp(const std::function<void()>& afterRunicSheets = {});

    // The Fonts command: the runic font maker is shown for the user.
    void rerunFonts();

    // Made by the start (null before it); the font makers and the other windows are
    // its children, gone with the chain.
    Form1* editor() const { return editor_.get(); }

private:
    void makeEditor();
    void openRunicMaker();
    void openHungarianMaker();
    // Opens the window of a command; true when it changed the document.
    bool openWindow(Command command);

    const Services& services_;
    // The glyphs' look the font makers choose and the editor draws with; before the
    // editor, which reads it to its end.
    GlyphLooks looks_;
    // The font the Hungarian font maker and the windows drawing rotated labels share;
    // before the editor, so it outlives the windows that let go of it as they go.
    SharedFontSlot chartFont_;
    std::unique_ptr<Form1> editor_; // before the windows that use it, so they go first
    QPointer<frmRuFonts> runic_;
    QPointer<frmHuFontMaker> hungarian_;
    QPointer<frmConc> concordance_;
    QPointer<frmTabs> info_;
    std::unique_ptr<FindCommand> find_; // keeps the find window between showings
    bool startingUp_ = false;
};
