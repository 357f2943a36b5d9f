#pragma once

#include "editor/ui/form1.h"
#include "editor/ui/pad_widget.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollBar>
#include <gtest/gtest.h>

// For window tests: the editor window reached as a person reaches it, by the
// captions of its menus, the pictures of its buttons, its pads and its keyboard.
namespace testing_support {

// The action of that caption among these and the items of their menus, at any depth.
inline QAction* findMenuAction(const QList<QAction*>& actions, const QString& caption) {
    for (QAction* action : actions) {
        if (action->text() == caption)
            return action;
        if (const QMenu* menu = action->menu())
            if (QAction* found = findMenuAction(menu->actions(), caption))
                return found;
    }
    return nullptr;
}

// A top menu or a menu item (of a submenu too) by its caption ("&" included); fails
// the test when there is none.
inline QAction* menuAction(const Form1& form, const QString& caption) {
    if (QAction* found = findMenuAction(form.menuBar()->actions(), caption))
        return found;
    ADD_FAILURE() << "no menu " << caption.toStdString();
    static QAction none;
    return &none;
}

// A toolbar button by its picture's name.
inline QAction* toolButton(const Form1& form, const QString& key) {
    if (QAction* action = form.findChild<QAction*>(key))
        return action;
    ADD_FAILURE() << "no toolbar button " << key.toStdString();
    static QAction none;
    return &none;
}

inline PadWidget* runicPad(const Form1& form) {
    return form.findChild<PadWidget*>(QStringLiteral("picRuWritePad"));
}
inline PadWidget* hungarianPad(const Form1& form) {
    return form.findChild<PadWidget*>(QStringLiteral("picHuWritePad"));
}
inline QScrollBar* scrollBar(const Form1& form) {
    return form.findChild<QScrollBar*>(QStringLiteral("vsbHu"));
}
inline QProgressBar* busyBar(const Form1& form) {
    return form.findChild<QProgressBar*>(QStringLiteral("prbBusy"));
}

// The cell the caret mark stands in on the runic pad, as x = pad column and y =
// row; (-1, -1) when no mark is shown.
inline QPoint caretMarkCell(Form1& form) {
    const QImage bare = form.runicPadImage();
    const QImage& shown = *runicPad(form)->buffer();
    const int cell = form.cellPixels();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != bare.pixel(x, y))
                return {x / cell, y / cell};
    return {-1, -1};
}

// The mouse on the Hungarian pad, in the pad's client pixels.
inline void pressOnPad(const Form1& form, QPoint pixel) {
    emit hungarianPad(form)->mousePressed(pixel, Qt::LeftButton);
}
inline void moveOnPad(const Form1& form, QPoint pixel) {
    emit hungarianPad(form)->mouseMoved(pixel, Qt::LeftButton);
}
inline void releaseOnPad(const Form1& form, QPoint pixel) {
    emit hungarianPad(form)->mouseReleased(pixel, Qt::LeftButton);
}

// A key event into the pads, where the keyboard focus of the editor is.
inline void sendKeyEvent(Form1& form, QKeyEvent& event) {
    QCoreApplication::sendEvent(form.centralWidget(), &event);
}

} // namespace testing_support
