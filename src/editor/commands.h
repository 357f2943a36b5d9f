#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

// The editor's commands and how the menus and the toolbar reach them.
enum class Command {
    None,
    New,
    Open,
    Save,
    Print,
    Translate,
    Exit,
    Fonts,
    JustifyLeft,
    JustifyRight,
    Find,
    FindNext,
    FindPrevious,
    Count,
    Replace,
    ReplaceNext,
    Undo,
    Redo,
    Copy,
    Cut,
    Paste,
    Delete,
    SelectScreen,
    SelectAll,
    Unselect,
    Refresh,
    Capture,
    KeyBoard,
    Concordance,
    HelpContents,
    HelpSearch,
    HelpOnHelp,
    SystemTab,
    SunriseTab,
    MoonriseTab,
    AboutTab,
    Export,      // the pads' drawing into an SVG, PDF or PNG file
    CopyUnicode, // the key text as Unicode Old Hungarian letters
    // The submenu of the direction marks CopyUnicode writes into right-to-left text,
    // and its three choices.
    UnicodeMarks,
    MarksNone,
    MarksRlm,
    MarksEmbed,
    CheckSpelling,   // marks the misspelled words on both pads (a toggle)
    NextMisspelling, // selects the next marked word after the caret
    // The drop-down menus of the menu bar: they open their items and run nothing.
    FileMenu,
    JustifyMenu,
    FindMenu,
    ReplaceMenu,
    EditMenu,
    HelpMenu,
};

// Commands as keys of a QHash.
inline size_t qHash(Command command, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(command), seed);
}

struct MenuItem {
    QString caption;  // English source text, shown through tr() in context Form1; "&" marks the
                      // access key
    QString shortcut; // portable text, e.g. "Ctrl+W"; empty for none
    Command command = Command::None;
    bool separatorAfter = false;
    QString otherShortcut = {}; // a second key for the same item (Redo's Ctrl+Shift+Z)
};

// A top menu: either a drop-down of items (its command one of the ...Menu ones), or
// (no items) a command of its own.
struct Menu {
    QString caption;
    Command command = Command::None;
    QList<MenuItem> items;
};

struct ToolButton {
    QString key;     // the picture's name and the action's object name
    QString tooltip; // English source text, shown through tr() in context Form1
    Command command;
    bool separatorAfter = false; // the last button of its group
    bool checkable = false;      // the two justify buttons, which form a group
};

// The menu bar, left to right.
const QList<Menu>& menuTable();

// The items of a submenu inside a drop-down menu (UnicodeMarks's), nullptr for a
// command that opens none. A submenu's items are one choice: exactly one of them is
// checked, the first at start.
const QList<MenuItem>* subMenuItems(Command command);

// The toolbar buttons, left to right.
const QList<ToolButton>& toolButtonTable();

// The command switches: which menus and menu items, and which toolbar buttons, each
// one enables or disables. The two lists differ: Find and Replace are switched as
// whole menus, Copy and Refresh only on the toolbar, and so on. Undo, Redo and
// Paste are in no group: they follow the history and the clipboard.
struct CommandGroup {
    QList<Command> menus;
    QList<Command> buttons;
};
const CommandGroup& documentCommands(); // TurnOn enables, TurnOff disables
const CommandGroup& editCommands();     // EditEnables enables, EditDisables disables

// Menu items disabled at every layout until a search has run.
const QList<Command>& searchFollowUps();
