#include "editor/commands.h"

const QList<Menu>& menuTable() {
    using C = Command;
    static const QList<Menu> menus = {
        {"&File",
         C::None,
         {{"&New", "Ctrl+W", C::New},
          {"&Open", "Ctrl+O", C::Open},
          {"&Save", "Ctrl+V", C::Save, true},
          {"&Print", "", C::Print, true},
          {"&Translate", "Ctrl+T", C::Translate, true},
          {"E&xit", "Ctrl+X", C::Exit}}},
        {"F&onts", C::Fonts, {}},
        {"&Justify",
         C::None,
         {{"&Left to Right Justify", "", C::JustifyLeft},
          {"&Right to Left Justify", "", C::JustifyRight}}},
        {"F&ind",
         C::None,
         {{"&Find...", "", C::Find},
          {"Find &Next", "", C::FindNext},
          {"Find &Previous", "", C::FindPrevious}}},
        {"&Count", C::Count, {}},
        {"&Replace",
         C::None,
         {{"&Replace...", "", C::Replace}, {"Replace &Next", "", C::ReplaceNext}}},
        {"&Edit",
         C::None,
         {{"&Undo", "Ctrl+Z", C::Undo, true},
          {"&Copy", "Ctrl+C", C::Copy},
          {"C&ut", "Ctrl+U", C::Cut},
          {"&Paste", "Ctrl+P", C::Paste},
          {"&Delete", "", C::Delete, true},
          {"Select Sc&reen", "Ctrl+S", C::SelectScreen},
          {"Select &All", "Ctrl+A", C::SelectAll, true},
          {"Unselec&t", "Ctrl+N", C::Unselect, true},
          {"Refresh &Write Pads", "Ctrl+R", C::Refresh, true},
          {"Capture &Runic Write Pad", "", C::Capture}}},
        {"&Key Board", C::KeyBoard, {}},
        {"Concord&ance", C::Concordance, {}},
        {"&Help",
         C::None,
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

const QList<ToolButton>& toolButtonTable() {
    using C = Command;
    static const QList<ToolButton> buttons = {
        {"New", "New", C::New},
        {"Open", "Open File", C::Open},
        {"Save", "Save File", C::Save},
        {"Print", "Print ", C::Print},
        {"Font", "WYSWYG Font Select", C::Fonts},
        {"Translate", "Translate", C::Translate},
        {"LeftToRight", "Text Justify Left-To-Right", C::JustifyLeft},
        {"RightToLeft", "Right-To-Left JustifyText", C::JustifyRight},
        {"Find", "Find Text", C::Find},
        {"Count", "Count Text Occurances", C::Count},
        {"Replace", "Replace Text", C::Replace},
        {"Copy", "Copy Selected Text", C::Copy},
        {"Cut", "Cut Selected Text", C::Cut},
        {"Paste", "Paste From Clipboard", C::Paste},
        {"Delete", "Delete Selected Text", C::Delete},
        {"Refresh", "Refresh Write Pads", C::Refresh},
        {"KeyBoard", "Show Keyboard Layout", C::KeyBoard},
        {"Concordance", "Concordance and Statisistics", C::Concordance},
        {"System", "System Resources", C::SystemTab},
        {"Sunrise", "Sunrise/Set Times", C::SunriseTab},
        {"Moonrise", "Moonrise/Set Times", C::MoonriseTab},
        {"Capture", "Capture Runic Write-pad", C::Capture},
        {"Help", "Help", C::HelpContents},
    };
    return buttons;
}

const CommandGroup& documentCommands() {
    static const CommandGroup group = {
        {"&Edit", "F&ind", "&Replace", "&Print", "&Save", "&Count", "Concord&ance"},
        {"Save", "Print", "Find", "Count", "Replace", "Copy", "Cut", "Paste", "Delete", "Refresh",
         "Concordance"}};
    return group;
}

const CommandGroup& editCommands() {
    static const CommandGroup group = {{"&Copy", "C&ut", "&Paste", "&Delete", "Unselec&t"},
                                       {"Copy", "Cut", "Paste", "Delete"}};
    return group;
}

const QStringList& searchFollowUpCaptions() {
    static const QStringList captions = {"Find &Next", "Find &Previous", "Replace &Next", "&Count"};
    return captions;
}
