#include "editor/commands.h"

const QList<Menu>& menuTable() {
    using C = Command;
    static const QList<Menu> menus = {
        {"&File",
         C::FileMenu,
         {{"&New", "Ctrl+W", C::New},
          {"&Open", "Ctrl+O", C::Open},
          {"&Save", "Ctrl+V", C::Save, true},
          {"&Print", "", C::Print},
          {"Expo&rt...", "", C::Export, true},
          {"&Translate", "Ctrl+T", C::Translate, true},
          {"E&xit", "Ctrl+X", C::Exit}}},
        {"F&onts", C::Fonts, {}},
        {"&Justify",
         C::JustifyMenu,
         {{"&Left to Right Justify", "", C::JustifyLeft},
          {"&Right to Left Justify", "", C::JustifyRight}}},
        {"F&ind",
         C::FindMenu,
         {{"&Find...", "", C::Find},
          {"Find &Next", "", C::FindNext},
          {"Find &Previous", "", C::FindPrevious}}},
        {"&Count", C::Count, {}},
        {"&Replace",
         C::ReplaceMenu,
         {{"&Replace...", "", C::Replace}, {"Replace &Next", "", C::ReplaceNext}}},
        {"&Edit",
         C::EditMenu,
         {{"&Undo", "Ctrl+Z", C::Undo},
          {"R&edo", "Ctrl+Y", C::Redo, true, "Ctrl+Shift+Z"},
          {"&Copy", "Ctrl+C", C::Copy},
          {"Copy as Unicode Ro&vás", "", C::CopyUnicode},
          {"Unicode Rovás Mar&ks", "", C::UnicodeMarks},
          {"C&ut", "Ctrl+U", C::Cut},
          {"&Paste", "Ctrl+P", C::Paste},
          {"&Delete", "", C::Delete, true},
          {"Select Sc&reen", "Ctrl+S", C::SelectScreen},
          {"Select &All", "Ctrl+A", C::SelectAll, true},
          {"Unselec&t", "Ctrl+N", C::Unselect, true},
          {"Refresh &Write Pads", "Ctrl+R", C::Refresh, true},
          {"Capture &Runic Write Pad", "", C::Capture, true},
          {"Check &Spelling", "F7", C::CheckSpelling},
          {"Next &Misspelling", "Shift+F7", C::NextMisspelling}}},
        {"&Key Board", C::KeyBoard, {}},
        {"Concord&ance", C::Concordance, {}},
        {"&Help",
         C::HelpMenu,
         {{"Help Inde&x", "F1", C::HelpContents},
          {"Search &Help", "", C::HelpSearch},
          {"&Using Help", "", C::HelpOnHelp, true},
          {"&System", "", C::SystemTab, true},
          {"S&unrise", "", C::SunriseTab},
          {"Mo&onrise", "", C::MoonriseTab, true},
          {"&About", "", C::AboutTab}}},
    };
    return menus;
}

const QList<MenuItem>* subMenuItems(Command command) {
    using C = Command;
    static const QList<MenuItem> marks = {{"&No Marks", "", C::MarksNone},
                                          {"Right-to-Left &Marks", "", C::MarksRlm},
                                          {"Right-to-Left &Embedding", "", C::MarksEmbed}};
    return command == C::UnicodeMarks ? &marks : nullptr;
}

const QList<ToolButton>& toolButtonTable() {
    using C = Command;
    static const QList<ToolButton> buttons = {
        {"New", "New", C::New},
        {"Open", "Open File", C::Open},
        {"Save", "Save File", C::Save, true},
        {"Print", "Print ", C::Print, true},
        {"Font", "WYSWYG Font Select", C::Fonts},
        {"Translate", "Translate", C::Translate, true},
        {"LeftToRight", "Text Justify Left-To-Right", C::JustifyLeft, false, true},
        {"RightToLeft", "Right-To-Left JustifyText", C::JustifyRight, true, true},
        {"Find", "Find Text", C::Find},
        {"Count", "Count Text Occurances", C::Count},
        {"Replace", "Replace Text", C::Replace, true},
        {"Copy", "Copy Selected Text", C::Copy},
        {"Cut", "Cut Selected Text", C::Cut},
        {"Paste", "Paste From Clipboard", C::Paste},
        {"Delete", "Delete Selected Text", C::Delete, true},
        {"Refresh", "Refresh Write Pads", C::Refresh, true},
        {"KeyBoard", "Show Keyboard Layout", C::KeyBoard},
        {"Concordance", "Concordance and Statisistics", C::Concordance, true},
        {"System", "System Resources", C::SystemTab},
        {"Sunrise", "Sunrise/Set Times", C::SunriseTab},
        {"Moonrise", "Moonrise/Set Times", C::MoonriseTab, true},
        {"Capture", "Capture Runic Write-pad", C::Capture},
        {"Help", "Help", C::HelpContents},
    };
    return buttons;
}

const CommandGroup& documentCommands() {
    using C = Command;
    static const CommandGroup group = {{C::EditMenu, C::FindMenu, C::ReplaceMenu, C::Print,
                                        C::Export, C::Save, C::Count, C::Concordance},
                                       {C::Save, C::Print, C::Find, C::Count, C::Replace, C::Copy,
                                        C::Cut, C::Delete, C::Refresh, C::Concordance}};
    return group;
}

const CommandGroup& editCommands() {
    using C = Command;
    static const CommandGroup group = {{C::Copy, C::Cut, C::Delete, C::Unselect},
                                       {C::Copy, C::Cut, C::Delete}};
    return group;
}

const QList<Command>& searchFollowUps() {
    using C = Command;
    static const QList<Command> commands = {C::FindNext, C::FindPrevious, C::ReplaceNext, C::Count};
    return commands;
}
