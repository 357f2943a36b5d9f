#pragma once

#include "editor/commands.h"
#include "editor/editor_interface.h"
#include "editor/glyph_sheets.h"
#include "editor/layout_math.h"

#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class KeyTextBox;
class PadWidget;
class QActionGroup;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QScrollBar;
class QToolBar;

// The editor window "EDITOR": the runic pad above the Hungarian pad, the key-text
// box (a model, no widget) behind them, menus, toolbar and a nine-panel status bar.
//
// The class is split by role: form1.cpp builds the window and runs the layout,
// form1_commands.cpp the menus, toolbar and command switches, form1_status.cpp the
// status bar; the pads, editing and file commands have files of their own.
class Form1 : public QMainWindow, public EditorInterface {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Runs the layout once if it has not run yet: maximizes the window and sets
    // CellPixels, LastColumn, LastRow and HalfCell in the shared state.
    void ensureLoaded();
    // The layout itself (also run by File New).
    void loadLayout();
    bool isLoaded() const { return loaded_; }

    // The font makers' OK hands their sheets over with these.
    void setRunicSheets(const QImage& rtl, const QImage& ltr);
    void setHungarianSheets(const QImage& letters, const QImage& notAlphaRu,
                            const QImage& notAlphaHu);
    void setRunicBackground(const QColor& color);
    void setHungarianBackground(const QColor& color);
    const GlyphSheets& sheets() const { return sheets_; }

    // Shows the window with both pads cleared and the caret mark drawn.
    void showEditor();

    KeyTextBox& text1() { return *Text1; }
    PadWidget* runicPad() const { return picRuWritePad; }
    PadWidget* hungarianPad() const { return picHuWritePad; }
    QScrollBar* scrollBar() const { return vsbHu; }
    QProgressBar* busyBar() const { return prbBusy; }
    const PadGrid& grid() const override { return grid_; }

    // Commands and switches.
    void runCommand(Command command);
    void TurnOn();
    void TurnOff();
    void EditEnables();
    void EditDisables();
    bool commandsOn() const { return CommandsOn; }
    QAction* menuAction(const QString& caption) const;   // by caption, "&" included
    QAction* toolButtonAction(const QString& key) const; // by key
    void setSearchFollowUpsEnabled(bool enabled);

    // Status panels 1..9.
    void setPanelText(int panel, const QString& text) override;
    QString panelText(int panel) const override;

    // The rest of the editor interface (form1_interface.cpp).
    KeyTextBox& keyTextBox() override { return *Text1; }
    bool leftToRight() const override;
    void showSelectionOnPads() override;
    void setCommandEnabled(Command command, bool enabled) override;
    bool isCommandEnabled(Command command) const override;
    QImage runicPadImage() override;
    QImage hungarianPadImage() override;

    // Runs when a window of a later part asks for a command that is not built yet.
    // Set by the start routine to open the other windows (find, concordance, ...).
    std::function<void(Command)> openWindow;

    // --- pads and typing (form1_pads.cpp)
public:
    // Called at the end of the layout, once the grid is known (the text is empty
    // then), and again whenever the window's size recuts the grid (the text stays;
    // the box has been told the new width and number of lines).
    void padsLaidOut();
    // Both pads cleared, the caret mark drawn.
    void clearPads() override;
    void RefreshWritePads() override;
    // The "{UP}" keystroke the layout, open and translate send.
    void sendUpKey();
    // Key events meant for the key-text box.
    bool handleKeyEvent(QKeyEvent* event);
    // A keystroke other parts send to the box and wait for ("{DOWN}", "{PGDN}" while
    // printing), as a direct call: Qt::Key_Down, Qt::Key_PageDown, ...
    void sendKey(int qtKey) override;
    // The pad drawing routines other parts call; each repaints what it changed.
    class WritePads& writePads();
    void CaretDrawer();
    void DrawOneBlock(QByteArrayView text, int row);
    void PageScroll(int& row, qsizetype start, qsizetype end);
    void ShifDown();
    void ShiftUp();
    // Shows the pixels the pads changed since the last showing (and alsoChanged).
    void showPadChanges(const QRect& alsoChanged = QRect());
    // Reads the caret state, status panels 2 to 4 and the scroll bar from the box and
    // redraws the page: for whoever moved the caret or the view without a key.
    void followCaret() override;

private:
    void ensurePads();
    void onScrollBarChanged(int value);
    void showKeyOutcome(const struct KeyOutcome& outcome);
    // Shared so that the window's destructor needs no complete type.
    std::shared_ptr<class WritePads> pads_;
    std::shared_ptr<class TypingController> typing_;
    // --- end pads and typing

    // --- selection and clipboard (form1_edit.cpp)
public:
    void editUndo();
    void editCopy();
    void editCut();
    void editPaste();
    void editDelete();
    void editSelectScreen();
    void editSelectAll();
    void editUnselect();
    void editCapture();
    // The mouse on the Hungarian pad, in its client pixels (any button).
    // connectSelectionMouse wires the pad's signals to these.
    void connectSelectionMouse();
    void padMousePress(QPoint pixel);
    void padMouseMove(QPoint pixel);
    void padMouseRelease(QPoint pixel);
    bool isDragging() const { return Dragging; }

private:
    // Pad drawing of the selection: a cell inverted on both pads, the caret mark
    // hidden or put into a cell, the pads repainted, the runic pad's picture.
    void invertCell(int row, int padColumn);
    void hideCaretMark();
    void showCaretMarkAt(int row, int padColumn);
    void repaintPads();
    bool Dragging = false;
    int DragRow = 0;
    int DragColumn = 0;
    qsizetype DragLine = 0;
    qsizetype AnchorIndex = 0;
    qsizetype EndIndex = 0;
    // --- end selection and clipboard

    // --- document files (form1_files.cpp)
public:
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileExit();
    // Translate: the translator's run fills the key text, then the editor takes over.
    void fileTranslate();
    // Asks for a file name and writes the key text; true when it was written.
    bool SaveDocument();
    // Asks for a file name and appends the file's lines to the key text; true when
    // text was appended.
    bool OpenDocument();
    // The Open command for a named document: the same questions and messages, no
    // file dialog.
    void openPath(const QString& path);
    // Asks for a document's name (empty when cancelled). Tests give a path here.
    enum class FileDialogKind { Open, Save };
    std::function<QString(FileDialogKind)> fileDialog;
    // Ends the program (Exit). Tests record it here.
    std::function<void()> endProgram;

private:
    QString askFileName(FileDialogKind kind);
    void showFileProblem(const QString& description);
    bool reading_ = false; // an Open is letting events through
    // --- end document files

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void createPads();
    void measureBars();
    void placePads();
    void updateClock();
    void updateCapsLock();
    void updateCapsLockFromKey(const QKeyEvent* event);
    void justify(bool leftToRight);
    void openFind(const QString& mode);
    void applyGroup(const CommandGroup& group, bool menus, bool buttons, bool enabled);
    void keepUndoReachable();
    void takeFocusBack();

    std::unique_ptr<KeyTextBox> Text1;
    GlyphSheets sheets_;
    PadGrid grid_;
    bool loaded_ = false;
    bool CommandsOn = false;

    QWidget* editArea_ = nullptr; // holds the pads; takes the keyboard focus
    PadWidget* picRuWritePad = nullptr;
    PadWidget* picHuWritePad = nullptr;
    QScrollBar* vsbHu = nullptr;
    QProgressBar* prbBusy = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QActionGroup* justifyGroup_ = nullptr;
    QList<QLabel*> panels_; // status panels 1..9 at index 0..8
    QHash<QString, QAction*> menuActions_;
    QHash<QString, QAction*> toolActions_;
    bool capsFromKeys_ = false; // Caps Lock as seen from key presses, where no LED can be read
};
