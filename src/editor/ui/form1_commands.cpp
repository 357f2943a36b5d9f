// The editor's menus, toolbar, command dispatch and command switches.
#include "app/app_state.h"
#include "app/help_topics.h"
#include "app/ui/help.h"
#include "editor/key_text_box.h"
#include "editor/ui/form1.h"
#include "editor/ui/toolbar_icons.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QToolBar>

void Form1::createActions() {
    for (const Menu& menu : menuTable()) {
        for (const MenuItem& item : menu.items) {
            auto* action = new QAction(item.caption, this);
            if (!item.shortcut.isEmpty())
                action->setShortcut(QKeySequence(item.shortcut, QKeySequence::PortableText));
            const Command command = item.command;
            connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
            menuActions_.insert(item.caption, action);
        }
    }
    justifyGroup_ = new QActionGroup(this);
    for (const ToolButton& button : toolButtonTable()) {
        auto* action = new QAction(toolbarIcon(button.key), button.tooltip, this);
        action->setObjectName(button.key);
        action->setToolTip(button.tooltip);
        const Command command = button.command;
        if (button.key == QLatin1String("LeftToRight") ||
            button.key == QLatin1String("RightToLeft")) {
            action->setCheckable(true);
            justifyGroup_->addAction(action);
        }
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        toolActions_.insert(button.key, action);
    }
    toolActions_.value(QStringLiteral("LeftToRight"))->setChecked(true);
}

void Form1::createMenus() {
    for (const Menu& menu : menuTable()) {
        if (menu.items.isEmpty()) {
            // A top menu that is a command of its own.
            QAction* action = menuBar()->addAction(menu.caption);
            const Command command = menu.command;
            connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
            menuActions_.insert(menu.caption, action);
            continue;
        }
        QMenu* drop = menuBar()->addMenu(menu.caption);
        menuActions_.insert(menu.caption, drop->menuAction());
        for (const MenuItem& item : menu.items) {
            drop->addAction(menuActions_.value(item.caption));
            if (item.separatorAfter)
                drop->addSeparator();
        }
        if (menu.caption == QLatin1String("&Edit")) {
            // Undo is offered only when there is something to undo.
            connect(drop, &QMenu::aboutToShow, this, [this] {
                menuActions_.value(QStringLiteral("&Undo"))->setEnabled(Text1->canUndo());
            });
        }
    }
}

void Form1::createToolBar() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(24, 24));
    // Separators between the groups of buttons.
    static const QStringList groupEnds = {"Save",        "Print",       "Translate",
                                          "RightToLeft", "Replace",     "Delete",
                                          "Refresh",     "Concordance", "Moonrise"};
    for (const ToolButton& button : toolButtonTable()) {
        Toolbar1->addAction(toolActions_.value(button.key));
        if (groupEnds.contains(button.key))
            Toolbar1->addSeparator();
    }
}

QAction* Form1::menuAction(const QString& caption) const {
    return menuActions_.value(caption);
}

QAction* Form1::toolButtonAction(const QString& key) const {
    return toolActions_.value(key);
}

void Form1::applyGroup(const CommandGroup& group, bool menus, bool buttons, bool enabled) {
    if (menus) {
        for (const QString& caption : group.menuCaptions)
            menuActions_.value(caption)->setEnabled(enabled);
    }
    if (buttons) {
        for (const QString& key : group.buttonKeys)
            toolActions_.value(key)->setEnabled(enabled);
    }
}

void Form1::TurnOn() {
    applyGroup(documentCommands(), true, true, true);
    CommandsOn = true;
}

void Form1::TurnOff() {
    applyGroup(documentCommands(), true, true, false);
    EditDisables();
    menuActions_.value(QStringLiteral("Replace &Next"))->setEnabled(false);
    CommandsOn = false;
    keepUndoReachable();
}

// Deleting or cutting the whole text switches the document commands off; the Edit
// menu stays open for Undo while there is something to undo, so that text is
// never beyond recall.
void Form1::keepUndoReachable() {
    const bool canUndo = Text1->canUndo();
    menuActions_.value(QStringLiteral("&Undo"))->setEnabled(canUndo);
    if (canUndo)
        menuActions_.value(QStringLiteral("&Edit"))->setEnabled(true);
}

void Form1::EditEnables() {
    applyGroup(editCommands(), true, true, true);
}

void Form1::EditDisables() {
    applyGroup(editCommands(), true, true, false);
}

void Form1::setSearchFollowUpsEnabled(bool enabled) {
    for (const QString& caption : searchFollowUpCaptions())
        menuActions_.value(caption)->setEnabled(enabled);
}

void Form1::justify(bool leftToRight) {
    toolActions_.value(leftToRight ? QStringLiteral("LeftToRight") : QStringLiteral("RightToLeft"))
        ->setChecked(true);
    appState().LeftToRight = leftToRight;
    RefreshWritePads();
}

void Form1::openFind(const QString& mode) {
    const qsizetype start = Text1->selStart();
    appState().SearchStart = start == 0 ? 1 : start;
    appState().FindMode = mode;
}

// After a file dialog or a message box the editor is the active window again, with
// the keyboard in the key-text box, also where no window manager hands it back.
void Form1::takeFocusBack() {
    if (!isVisible())
        return;
    activateWindow();
    editArea_->setFocus();
}

void Form1::runCommand(Command command) {
    using C = Command;
    switch (command) {
    case C::New:
        fileNew();
        takeFocusBack();
        return;
    case C::Open:
        fileOpen();
        takeFocusBack();
        return;
    case C::Save:
        fileSave();
        takeFocusBack();
        return;
    case C::Exit:
        fileExit();
        takeFocusBack();
        return;
    case C::Translate:
        fileTranslate();
        takeFocusBack();
        return;
    case C::JustifyLeft:
        justify(true);
        return;
    case C::JustifyRight:
        justify(false);
        return;
    case C::Refresh:
        RefreshWritePads();
        return;
    case C::Undo:
        editUndo();
        return;
    case C::Copy:
        editCopy();
        return;
    case C::Cut:
        editCut();
        return;
    case C::Paste:
        editPaste();
        return;
    case C::Delete:
        editDelete();
        return;
    case C::SelectScreen:
        editSelectScreen();
        return;
    case C::SelectAll:
        editSelectAll();
        return;
    case C::Unselect:
        editUnselect();
        return;
    case C::Capture:
        editCapture();
        return;
    case C::HelpContents:
        ShowHelp(HelpCommand::Context, 0);
        return;
    case C::HelpSearch:
        ShowHelp(HelpCommand::PartialKey, 0);
        return;
    case C::HelpOnHelp:
        ShowHelpOnHelp();
        return;
    case C::Find:
    case C::FindNext:
    case C::FindPrevious:
        openFind(QStringLiteral("Find"));
        break;
    case C::Count:
        openFind(QStringLiteral("Count"));
        break;
    case C::Replace:
    case C::ReplaceNext:
        openFind(QStringLiteral("Replace"));
        break;
    case C::Fonts:
        // The font makers lead back to a freshly laid-out, empty editor.
        hide();
        Text1->setText(QByteArray());
        loaded_ = false;
        break;
    default:
        break;
    }
    // The other windows are opened by whoever set openWindow.
    if (openWindow)
        openWindow(command);
}
