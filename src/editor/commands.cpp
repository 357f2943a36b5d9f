/*
 * Holds the editor's menus, sub-menu, tool buttons and command groups as constant tables built
 * around Command values. The same value stands for an action wherever it appears, so the menu item
 * and the button for Save share one. Each table is a static inside its function, built on the
 * first call and the same object afterwards, so references and pointers to it stay good while the
 * program runs. The texts are only marked for translation here: whoever shows them has to look
 * them up in the context "Form1".
 */
#include "editor/commands.h"

#include <QCoreApplication>

// A menu with items has a separate command for its title, such as FileMenu. Fonts, Count, KeyBoard
// and Concordance have no items, and there the title itself carries the command.
const QList<Menu>& menuTable() {
    using C = Command;
    // Several shortcuts differ from the usual ones: Ctrl+V is Save, Ctrl+P is Paste, Ctrl+X is
    // Exit, Ctrl+U is Cut and Ctrl+S is Select Screen. No shortcut occurs twice, Redo's second one
    // included, so check the whole table before giving out another. In the texts, & stands before
    // the access key; the ten menu titles use ten different letters.
    static const QList<Menu> menus = {
        {QT_TRANSLATE_NOOP("Form1", "&File"),
         C::FileMenu,
         {{QT_TRANSLATE_NOOP("Form1", "&New"), "Ctrl+W", C::New},
          {QT_TRANSLATE_NOOP("Form1", "&Open"), "Ctrl+O", C::Open},
          {QT_TRANSLATE_NOOP("Form1", "&Save"), "Ctrl+V", C::Save, true},
          {QT_TRANSLATE_NOOP("Form1", "&Print"), "", C::Print},
          {QT_TRANSLATE_NOOP("Form1", "Expo&rt..."), "", C::Export, true},
          {QT_TRANSLATE_NOOP("Form1", "&Translate"), "Ctrl+T", C::Translate, true},
          {QT_TRANSLATE_NOOP("Form1", "E&xit"), "Ctrl+X", C::Exit}}},
        {QT_TRANSLATE_NOOP("Form1", "F&onts"), C::Fonts, {}},
        {QT_TRANSLATE_NOOP("Form1", "&Justify"),
         C::JustifyMenu,
         {{QT_TRANSLATE_NOOP("Form1", "&Left to Right Justify"), "", C::JustifyLeft},
          {QT_TRANSLATE_NOOP("Form1", "&Right to Left Justify"), "", C::JustifyRight}}},
        {QT_TRANSLATE_NOOP("Form1", "F&ind"),
         C::FindMenu,
         {{QT_TRANSLATE_NOOP("Form1", "&Find..."), "", C::Find},
          {QT_TRANSLATE_NOOP("Form1", "Find &Next"), "", C::FindNext},
          {QT_TRANSLATE_NOOP("Form1", "Find &Previous"), "", C::FindPrevious}}},
        {QT_TRANSLATE_NOOP("Form1", "&Count"), C::Count, {}},
        {QT_TRANSLATE_NOOP("Form1", "&Replace"),
         C::ReplaceMenu,
         {{QT_TRANSLATE_NOOP("Form1", "&Replace..."), "", C::Replace},
          {QT_TRANSLATE_NOOP("Form1", "Replace &Next"), "", C::ReplaceNext}}},
        {QT_TRANSLATE_NOOP("Form1", "&Edit"),
         C::EditMenu,
         {{QT_TRANSLATE_NOOP("Form1", "&Undo"), "Ctrl+Z", C::Undo},
          {QT_TRANSLATE_NOOP("Form1", "R&edo"), "Ctrl+Y", C::Redo, true, "Ctrl+Shift+Z"},
          {QT_TRANSLATE_NOOP("Form1", "&Copy"), "Ctrl+C", C::Copy},
          {QT_TRANSLATE_NOOP("Form1", "Copy as Unicode Ro&vás"), "", C::CopyUnicode},
          {QT_TRANSLATE_NOOP("Form1", "Unicode Rovás Mar&ks"), "", C::UnicodeMarks},
          {QT_TRANSLATE_NOOP("Form1", "C&ut"), "Ctrl+U", C::Cut},
          {QT_TRANSLATE_NOOP("Form1", "&Paste"), "Ctrl+P", C::Paste},
          {QT_TRANSLATE_NOOP("Form1", "&Delete"), "", C::Delete, true},
          {QT_TRANSLATE_NOOP("Form1", "Select Sc&reen"), "Ctrl+S", C::SelectScreen},
          {QT_TRANSLATE_NOOP("Form1", "Select &All"), "Ctrl+A", C::SelectAll, true},
          {QT_TRANSLATE_NOOP("Form1", "Unselec&t"), "Ctrl+N", C::Unselect, true},
          {QT_TRANSLATE_NOOP("Form1", "Refresh &Write Pads"), "Ctrl+R", C::Refresh, true},
          {QT_TRANSLATE_NOOP("Form1", "Capture &Runic Write Pad"), "", C::Capture, true},
          {QT_TRANSLATE_NOOP("Form1", "Check &Spelling"), "F7", C::CheckSpelling},
          {QT_TRANSLATE_NOOP("Form1", "Next &Misspelling"), "Shift+F7", C::NextMisspelling}}},
        {QT_TRANSLATE_NOOP("Form1", "&Key Board"), C::KeyBoard, {}},
        {QT_TRANSLATE_NOOP("Form1", "Concord&ance"), C::Concordance, {}},
        {QT_TRANSLATE_NOOP("Form1", "&Help"),
         C::HelpMenu,
         {{QT_TRANSLATE_NOOP("Form1", "Help Inde&x"), "F1", C::HelpContents},
          {QT_TRANSLATE_NOOP("Form1", "Search &Help"), "", C::HelpSearch},
          {QT_TRANSLATE_NOOP("Form1", "&Using Help"), "", C::HelpOnHelp, true},
          {QT_TRANSLATE_NOOP("Form1", "&System"), "", C::SystemTab, true},
          {QT_TRANSLATE_NOOP("Form1", "S&unrise"), "", C::SunriseTab},
          {QT_TRANSLATE_NOOP("Form1", "Mo&onrise"), "", C::MoonriseTab, true},
          {QT_TRANSLATE_NOOP("Form1", "&About"), "", C::AboutTab}}},
    };
    return menus;
}

// Returns null for every command but UnicodeMarks, so callers have to test the pointer. Another
// sub-menu needs a list of its own and a further case in the return.
const QList<MenuItem>* subMenuItems(Command command) {
    using C = Command;
    // One entry for each value of RtlMarks. A new value there needs an entry here before it can be
    // picked from this menu.
    static const QList<MenuItem> marks = {
        {QT_TRANSLATE_NOOP("Form1", "&No Marks"), "", C::MarksNone},
        {QT_TRANSLATE_NOOP("Form1", "Right-to-Left &Marks"), "", C::MarksRlm},
        {QT_TRANSLATE_NOOP("Form1", "Right-to-Left &Embedding"), "", C::MarksEmbed}};
    return command == C::UnicodeMarks ? &marks : nullptr;
}

// Every command here is in menuTable too, so a button adds no action of its own. Find and Replace
// name the item inside their menu and not its title command, while Fonts, Count, KeyBoard and
// Concordance name a title without items.
const QList<ToolButton>& toolButtonTable() {
    using C = Command;
    // The first text of an entry is a fixed name, not marked for translation; the second is
    // marked. A translation is found by its exact source text, down to the blank at the end of
    // "Print ", so changing a second text leaves its translations unused until they are updated
    // too.
    static const QList<ToolButton> buttons = {
        {"New", QT_TRANSLATE_NOOP("Form1", "New"), C::New},
        {"Open", QT_TRANSLATE_NOOP("Form1", "Open File"), C::Open},
        {"Save", QT_TRANSLATE_NOOP("Form1", "Save File"), C::Save, true},
        {"Print", QT_TRANSLATE_NOOP("Form1", "Print "), C::Print, true},
        {"Font", QT_TRANSLATE_NOOP("Form1", "WYSWYG Font Select"), C::Fonts},
        {"Translate", QT_TRANSLATE_NOOP("Form1", "Translate"), C::Translate, true},
        {"LeftToRight", QT_TRANSLATE_NOOP("Form1", "Text Justify Left-To-Right"), C::JustifyLeft,
         false, true},
        {"RightToLeft", QT_TRANSLATE_NOOP("Form1", "Right-To-Left JustifyText"), C::JustifyRight,
         true, true},
        {"Find", QT_TRANSLATE_NOOP("Form1", "Find Text"), C::Find},
        {"Count", QT_TRANSLATE_NOOP("Form1", "Count Text Occurances"), C::Count},
        {"Replace", QT_TRANSLATE_NOOP("Form1", "Replace Text"), C::Replace, true},
        {"Copy", QT_TRANSLATE_NOOP("Form1", "Copy Selected Text"), C::Copy},
        {"Cut", QT_TRANSLATE_NOOP("Form1", "Cut Selected Text"), C::Cut},
        {"Paste", QT_TRANSLATE_NOOP("Form1", "Paste From Clipboard"), C::Paste},
        {"Delete", QT_TRANSLATE_NOOP("Form1", "Delete Selected Text"), C::Delete, true},
        {"Refresh", QT_TRANSLATE_NOOP("Form1", "Refresh Write Pads"), C::Refresh, true},
        {"KeyBoard", QT_TRANSLATE_NOOP("Form1", "Show Keyboard Layout"), C::KeyBoard},
        {"Concordance", QT_TRANSLATE_NOOP("Form1", "Concordance and Statisistics"), C::Concordance,
         true},
        {"System", QT_TRANSLATE_NOOP("Form1", "System Resources"), C::SystemTab},
        {"Sunrise", QT_TRANSLATE_NOOP("Form1", "Sunrise/Set Times"), C::SunriseTab},
        {"Moonrise", QT_TRANSLATE_NOOP("Form1", "Moonrise/Set Times"), C::MoonriseTab, true},
        {"Capture", QT_TRANSLATE_NOOP("Form1", "Capture Runic Write-pad"), C::Capture},
        {"Help", QT_TRANSLATE_NOOP("Form1", "Help"), C::HelpContents},
    };
    return buttons;
}

// The first list of the group names entries of menuTable, whole menus by their title command; the
// second names commands that have a button in toolButtonTable.
const CommandGroup& documentCommands() {
    using C = Command;
    // Where the first list has a whole menu, the second names single buttons: Copy, Cut, Delete
    // and Refresh for EditMenu, Find for FindMenu, Replace for ReplaceMenu. Export has no button
    // and so is in the first list only.
    static const CommandGroup group = {{C::EditMenu, C::FindMenu, C::ReplaceMenu, C::Print,
                                        C::Export, C::Save, C::Count, C::Concordance},
                                       {C::Save, C::Print, C::Find, C::Count, C::Replace, C::Copy,
                                        C::Cut, C::Delete, C::Refresh, C::Concordance}};
    return group;
}

// Split in two like documentCommands. Unselect has no button and is in the first list only. The
// buttons for Copy, Cut and Delete belong to both groups, so code that sets the state of one group
// has to allow for the other.
const CommandGroup& editCommands() {
    using C = Command;
    static const CommandGroup group = {{C::Copy, C::Cut, C::Delete, C::Unselect},
                                       {C::Copy, C::Cut, C::Delete}};
    return group;
}

// One plain list, not split as the groups are. Of the four, Count alone is also a menu title and a
// button, and it is in both lists of documentCommands as well.
const QList<Command>& searchFollowUps() {
    using C = Command;
    static const QList<Command> commands = {C::FindNext, C::FindPrevious, C::ReplaceNext, C::Count};
    return commands;
}
