#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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
};

struct MenuItem {
    QString caption;  // "&" marks the access key
    QString shortcut; // portable text, e.g. "Ctrl+W"; empty for none
    Command command = Command::None;
    bool separatorAfter = false;
};

// A top menu: either a drop-down of items, or (no items) a command of its own.
struct Menu {
    QString caption;
    Command command = Command::None;
    QList<MenuItem> items;
};

struct ToolButton {
    QString key;
    QString tooltip;
    Command command;
};

// The menu bar, left to right.
const QList<Menu>& menuTable();

// The toolbar buttons, left to right.
const QList<ToolButton>& toolButtonTable();

// The command switches: which menu items (by caption) and toolbar buttons (by key)
// each one enables or disables.
struct CommandGroup {
    QStringList menuCaptions;
    QStringList buttonKeys;
};
const CommandGroup& documentCommands(); // TurnOn enables, TurnOff disables
const CommandGroup& editCommands();     // EditEnables enables, EditDisables disables

// Menu items disabled at every layout until a search has run.
const QStringList& searchFollowUpCaptions();
