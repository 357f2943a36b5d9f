// The editor's menus, toolbar, command dispatch and command switches.
#include "app/help_topics.h"
#include "app/services.h"
#include "app/ui/help.h"
#include "document/key_text_box.h"
#include "editor/ui/form1.h"
#include "editor/ui/toolbar_icons.h"
#include "editor/write_pads.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QToolBar>
#include <algorithm>

namespace {

// The modifiers of the window's shortcuts and the menu bar's access keys.
constexpr Qt::KeyboardModifiers CommandModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

bool Form1::mayBeShortcut(const QKeyEvent* key) const {
    return (key->modifiers() & CommandModifiers) ||
           std::find(plainShortcutKeys_.begin(), plainShortcutKeys_.end(), key->key()) !=
               plainShortcutKeys_.end();
}

void Form1::createMenuAction(const MenuItem& item) {
    auto* action = new QAction(tr(qUtf8Printable(item.caption)), this);
    QList<QKeySequence> keys;
    for (const QString& key : {item.shortcut, item.otherShortcut})
        if (!key.isEmpty())
            keys << QKeySequence(key, QKeySequence::PortableText);
    action->setShortcuts(keys);
    const Command command = item.command;
    connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
    menuActions_.insert(item.command, action);
}

void Form1::createActions() {
    for (const Menu& menu : menuTable()) {
        for (const MenuItem& item : menu.items) {
            const QList<MenuItem>* sub = subMenuItems(item.command);
            if (!sub) {
                createMenuAction(item);
                continue;
            }
            // A submenu is one choice; its own action is the submenu's (createMenus).
            auto* choice = new QActionGroup(this);
            for (const MenuItem& subItem : *sub) {
                createMenuAction(subItem);
                QAction* action = menuActions_.value(subItem.command);
                action->setCheckable(true);
                choice->addAction(action);
            }
            choice->actions().first()->setChecked(true);
        }
    }
    justifyGroup_ = new QActionGroup(this);
    for (const ToolButton& button : toolButtonTable()) {
        const QString tooltip = tr(qUtf8Printable(button.tooltip));
        auto* action = new QAction(toolbarIcon(button.key), tooltip, this);
        action->setObjectName(button.key);
        action->setToolTip(tooltip);
        const Command command = button.command;
        if (button.checkable) {
            action->setCheckable(true);
            justifyGroup_->addAction(action);
        }
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        toolActions_.insert(button.command, action);
    }
    toolActions_.value(Command::JustifyLeft)->setChecked(true);
    for (const QHash<Command, QAction*>* actions : {&menuActions_, &toolActions_})
        for (const QAction* action : *actions)
            for (const QKeySequence& keys : action->shortcuts())
                if (!keys.isEmpty() && !(keys[0].keyboardModifiers() & CommandModifiers))
                    plainShortcutKeys_.push_back(keys[0].key());
    const QClipboard* clipboard = QGuiApplication::clipboard();
    connect(clipboard, &QClipboard::dataChanged, this, &Form1::clipboardChanged);
    clipboardChanged();
}

// Asked once a change rather than at every key: another program's clipboard is
// fetched over the display connection.
void Form1::clipboardChanged() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    clipboardHoldsText_ = data && data->hasText();
    followHistoryAndClipboard();
}

void Form1::createMenus() {
    for (const Menu& menu : menuTable()) {
        if (menu.items.isEmpty()) {
            // A top menu that is a command of its own.
            QAction* action = menuBar()->addAction(tr(qUtf8Printable(menu.caption)));
            const Command command = menu.command;
            connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
            menuActions_.insert(menu.command, action);
            continue;
        }
        QMenu* drop = menuBar()->addMenu(tr(qUtf8Printable(menu.caption)));
        menuActions_.insert(menu.command, drop->menuAction());
        for (const MenuItem& item : menu.items) {
            if (const QList<MenuItem>* sub = subMenuItems(item.command)) {
                QMenu* subMenu = drop->addMenu(tr(qUtf8Printable(item.caption)));
                menuActions_.insert(item.command, subMenu->menuAction());
                for (const MenuItem& subItem : *sub)
                    subMenu->addAction(menuActions_.value(subItem.command));
            } else {
                drop->addAction(menuActions_.value(item.command));
            }
            if (item.separatorAfter)
                drop->addSeparator();
        }
        if (menu.command == Command::EditMenu) {
            // Undo and Redo are offered only when there is something to undo or redo.
            connect(drop, &QMenu::aboutToShow, this, &Form1::followHistoryAndClipboard);
        }
    }
}

void Form1::createToolBar() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(24, 24));
    for (const ToolButton& button : toolButtonTable()) {
        Toolbar1->addAction(toolActions_.value(button.command));
        if (button.separatorAfter)
            Toolbar1->addSeparator();
    }
}

void Form1::setMenuEnabled(Command command, bool enabled) {
    if (QAction* action = menuActions_.value(command))
        action->setEnabled(enabled);
}

void Form1::setButtonEnabled(Command command, bool enabled) {
    if (QAction* action = toolActions_.value(command))
        action->setEnabled(enabled);
}

void Form1::applyGroup(const CommandGroup& group, bool enabled) {
    for (Command command : group.menus)
        setMenuEnabled(command, enabled);
    for (Command command : group.buttons)
        setButtonEnabled(command, enabled);
}

void Form1::TurnOn() {
    applyGroup(documentCommands(), true);
    CommandsOn = true;
    followHistoryAndClipboard();
}

void Form1::TurnOff() {
    applyGroup(documentCommands(), false);
    EditDisables();
    setMenuEnabled(Command::ReplaceNext, false);
    CommandsOn = false;
    followHistoryAndClipboard();
}

// Undo and Redo follow the box's history, Paste the clipboard (it inserts at the
// caret when nothing is selected, into an empty document too). With no text the
// Edit menu stays open while any of them can run: deleting or cutting the whole
// text never puts it beyond recall.
void Form1::followHistoryAndClipboard() {
    const bool canUndo = Text1->canUndo();
    const bool canRedo = Text1->canRedo();
    setMenuEnabled(Command::Undo, canUndo);
    setMenuEnabled(Command::Redo, canRedo);
    setCommandEnabled(Command::Paste, clipboardHoldsText_);
    setMenuEnabled(Command::EditMenu, CommandsOn || canUndo || canRedo || clipboardHoldsText_);
}

void Form1::EditEnables() {
    applyGroup(editCommands(), true);
}

void Form1::EditDisables() {
    applyGroup(editCommands(), false);
}

void Form1::setSearchFollowUpsEnabled(bool enabled) {
    for (Command command : searchFollowUps())
        setMenuEnabled(command, enabled);
}

void Form1::justify(bool leftToRight) {
    toolActions_.value(leftToRight ? Command::JustifyLeft : Command::JustifyRight)
        ->setChecked(true);
    LeftToRight = leftToRight;
    writePads().setLeftToRight(leftToRight);
    RefreshWritePads();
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
    case C::Redo:
        editRedo();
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
    case C::CopyUnicode:
        editCopyUnicode();
        return;
    case C::CheckSpelling:
        checkSpelling();
        return;
    case C::NextMisspelling:
        nextMisspelling();
        return;
    case C::MarksNone:
    case C::MarksRlm:
    case C::MarksEmbed:
        return; // a choice the next Copy as Unicode Rovás reads
    case C::Export:
        fileExport();
        takeFocusBack();
        return;
    case C::HelpContents:
        if (services_.help)
            services_.help->ShowHelp(HelpCommand::Context, 0);
        return;
    case C::HelpSearch:
        if (services_.help)
            services_.help->ShowHelp(HelpCommand::PartialKey, 0);
        return;
    case C::HelpOnHelp:
        if (services_.help)
            services_.help->ShowHelpOnHelp();
        return;
    case C::Fonts:
        // The font makers lead back to a freshly laid-out editor; the key text is
        // kept for it and wrapped anew at the grid the new cell size gives.
        textAcrossLayout_ = Text1->text();
        unsavedAcrossLayout_ = textIsUnsaved();
        hide();
        Text1->setText(QByteArray());
        loaded_ = false;
        break;
    default:
        break;
    }
    // The other windows are opened by whoever set openWindow.
    if (openWindow) {
        openWindow(command);
        // A modal window that has closed leaves no window active where no window
        // manager hands the keyboard back: typing still reaches the key-text box, but
        // the menus' shortcuts would stay dead. A window left open keeps the keyboard.
        const QWidget* active = QApplication::activeWindow();
        if (!active || !active->isVisible())
            takeFocusBack();
    }
}
