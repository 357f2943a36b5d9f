#pragma once

#include "editor/commands.h"
#include "editor/layout_math.h"

#include <QImage>
#include <QString>

class KeyTextDocument;

// What the other windows (find, concordance, printing, keyboard, information) and
// the print loop may ask of the editor. The editor window implements it; a window
// is handed an EditorInterface& and never includes the editor window's header, so
// a test can give it a small fake instead.
//
// Only QtCore and QtGui types appear here, so widget-free code may take it too.
class EditorInterface {
public:
    virtual ~EditorInterface() = default;

    // The document: the text, selection, caret and view of the key-text box
    // `Text1`, as far as searching, printing and counting need them. The editor
    // follows every change made to it.
    virtual KeyTextDocument& document() = 0;

    // The pad grid of the current layout (CellPixels, LastColumn, LastRow).
    virtual const PadGrid& grid() const = 0;

    // Status panels 1..9 of the editor's status bar.
    virtual void setPanelText(int panel, const QString& text) = 0;

    // Redraws the page and inverts the cells of the box's selection that are in
    // view, as a mouse drag leaves them.
    virtual void showSelectionOnPads() = 0;

    // Menu items and toolbar buttons of a command (Find Next, Find Previous,
    // Replace Next, ...).
    virtual void setCommandEnabled(Command command, bool enabled) = 0;

    // The pictures the pads show now, without the caret mark (for printing and
    // export). Each is exactly the pad's back buffer.
    virtual QImage runicPadImage() = 0;
    virtual QImage hungarianPadImage() = 0;

    // The editor's progress bar, shown in front while a long operation (a print)
    // runs, and hidden again.
    virtual void showBusyProgress(qint64 /*value*/, qint64 /*maximum*/) {}
    virtual void hideBusyProgress() {}
};
