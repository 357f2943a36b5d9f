#pragma once

#include "document/key_text_change.h"
#include "editor/commands.h"
#include "editor/editor_interface.h"
#include "editor/glyph_looks.h"
#include "editor/glyph_sheet_receiver.h"
#include "editor/glyph_sheets.h"
#include "editor/layout_math.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class KeyTextBox;
enum class RtlMarks;
class PadWidget;
class RecoveryCopy;
struct Services;
class QActionGroup;
class QKeyEvent;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollBar;
class QToolBar;
class WritePads;

// The editor window "EDITOR": the runic pad above the Hungarian pad, the key-text
// box (a model, no widget) behind them, menus, toolbar and a nine-panel status bar.
//
// The class is split by role: form1.cpp builds the window and runs the layout,
// form1_commands.cpp the menus, toolbar and command switches, form1_status.cpp the
// status bar; the pads, editing and file commands have files of their own.
//
// The window listens to its key-text box: whatever changes the box outside the
// window's own drawing (a find, a print, Undo, Paste) is followed at once, so the
// status bar, the scroll bar and the pads show the box as it stands.
class Form1 : public QMainWindow,
              public EditorInterface,
              public GlyphSheetReceiver,
              private KeyTextListener {
    Q_OBJECT
public:
    enum class FileDialogKind { Open, Save };
    struct ExportChoice {
        QString path;
        bool hungarian = false; // the Hungarian pad, else the runic one
    };
    // What a test puts in place of a person and reads back, given to the
    // constructor. The window asks the first four instead of its dialogs, its
    // menus and ending the program whenever they are set, and fills in the rest.
    struct Hooks {
        // A document's name for Open or Save (empty: cancelled).
        std::function<QString(FileDialogKind)> fileDialog;
        // Where to export the pads' drawing and which pad (an empty path: cancelled).
        std::function<ExportChoice()> exportDialog;
        // Exit ends the program here instead.
        std::function<void()> endProgram;
        // The menu of a marked word, shown at a global position: the item chosen
        // (none when closed).
        std::function<QAction*(QMenu& menu, QPoint globalPos)> popupMenu;

        // Filled in by the window: its glyph sheets, whether the document commands
        // are on (there is text), whether a mouse drag is under way, whether the
        // caret mark stands on the pads (hidden during a drag), and the text of
        // status panel 1..9.
        std::function<const GlyphSheets&()> sheets;
        std::function<bool()> commandsOn;
        std::function<bool()> isDragging;
        std::function<bool()> caretMarkShown;
        std::function<QString(int panel)> panelText;
    };

    // `services`: the beep, the message boxes' answerer and the help of the Help
    // menu, which outlive the window.
    // `looks`: the glyphs' look the font makers choose (owned by the start chain, or
    // by a test); the layout cuts the cells at its FontSize, exports use its colours.
    Form1(const Services& services, const GlyphLooks& looks, QWidget* parent = nullptr,
          Hooks* hooks = nullptr);
    ~Form1() override;

    // The font makers' side (GlyphSheetReceiver). ensureLoaded runs the layout once
    // if it has not run yet: maximizes the window and cuts the pad grid.
    void ensureLoaded() override;
    void setRunicSheets(const QImage& rtl, const QImage& ltr) override;
    void setHungarianSheets(const QImage& letters, const QImage& notAlphaRu,
                            const QImage& notAlphaHu) override;
    void setRunicBackground(const QColor& color) override;
    void setHungarianBackground(const QColor& color) override;
    // Shows the window with both pads cleared and the caret mark drawn.
    void showEditor() override;
    int cellPixels() const override { return grid_.CellPixels; }
    int padHeightTwips() const override;
    bool isLoaded() const { return loaded_; }
    // The writing direction, true for left to right: so after every layout, switched
    // by the justify commands.
    bool leftToRight() const { return LeftToRight; }

    // A menu item or toolbar button's command, as a click on it runs it.
    void runCommand(Command command);
    // The Open command for a named document: the same questions and messages, no
    // file dialog.
    void openPath(const QString& path);
    // From now on keeps a recovery copy of the unsaved text in the user's state
    // folder (the start chain calls it once the editor is up), first offering to
    // bring back a copy an earlier run left. True when that text was brought back.
    // `clock` gives milliseconds of a steady clock (a test hands in its own);
    // empty means the system's.
    bool keepRecoveryCopy(std::function<qint64()> clock = {});

    // The key-text box `Text1` itself, for the translator's run.
    KeyTextBox& keyTextBox() { return *Text1; }

    // The editor interface.
    KeyTextDocument& document() override;
    const PadGrid& grid() const override { return grid_; }
    void setPanelText(int panel, const QString& text) override;
    void showSelectionOnPads() override;
    void setCommandEnabled(Command command, bool enabled) override;
    QImage runicPadImage() override;
    QImage hungarianPadImage() override;
    void showBusyProgress(qint64 value, qint64 maximum) override;
    void hideBusyProgress() override;

    // Runs for the commands that open another window (find, concordance, the
    // translator, ...) and for Fonts; set by the start chain, which opens them.
    // True when the window changed the document (the translator's run).
    std::function<bool(Command)> openWindow;

    // Spell checking (form1_spell.cpp). The dictionary is the system's Hungarian one
    // unless another .dic file is named here (tests, a dictionary of the user's).
    void setSpellDictionary(const QString& dicPath);
    bool spellCheckingOn() const;

signals:
    // The window is up: shown, laid out, its pads cleared (at the start and after
    // every run of the font makers).
    void editorShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // --- window, layout, menus, toolbar, status bar (form1.cpp, form1_commands.cpp,
    // form1_status.cpp)
    void createActions();
    void createMenuAction(const MenuItem& item);
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void createPads();
    // The layout itself (also run by File New).
    void loadLayout();
    void measureBars();
    void placePads();
    void updateClock();
    bool surelyFits(const QLabel* label, const QString& text);
    void fitStatusPanels();
    void updateCapsLock();
    void updateCapsLockFromKey(const QKeyEvent* event);
    void justify(bool leftToRight);
    void takeFocusBack();

    // The command switches.
    void TurnOn();
    void TurnOff();
    void EditEnables();
    void EditDisables();
    void setSearchFollowUpsEnabled(bool enabled);
    void applyGroup(const CommandGroup& group, bool enabled);
    void setMenuEnabled(Command command, bool enabled);
    void setButtonEnabled(Command command, bool enabled);
    void followHistoryAndClipboard();
    bool mayBeShortcut(const QKeyEvent* key) const;
    void clipboardChanged();

    void fillHooks();
    QString panelText(int panel) const;
    // Clears both pads and draws the screen page and the caret mark from the box.
    void RefreshWritePads();

    // --- pads and typing (form1_pads.cpp)
    // A change of the box made elsewhere: the caret, view and pads follow it.
    void keyTextChanged(const KeyTextChange& change) override;
    // Reads the caret and view from the box: status panels 2 to 4, the scroll bar
    // and the pads follow.
    void followCaret();
    // Both pads to their background with the caret mark drawn.
    void clearPads();
    // Called at the end of the layout, once the grid is known (the text is empty
    // then), and again whenever the window's size recuts the grid (the text stays;
    // the box has been told the new width and number of lines).
    void padsLaidOut();
    // The "{UP}" keystroke the layout, open and translate send.
    void sendUpKey();
    // Key events meant for the key-text box.
    bool handleKeyEvent(QKeyEvent* event);
    WritePads& writePads();
    // Shows the pixels the pads changed since the last showing (and alsoChanged).
    void showPadChanges(const QRect& alsoChanged = QRect());
    void ensurePads();
    void onScrollBarChanged(int value);
    void showKeyOutcome(const struct KeyOutcome& outcome);

    // --- selection and clipboard (form1_edit.cpp)
    void editUndo();
    void editRedo();
    void editCopy();
    void editCut();
    void editPaste();
    // form1_unicode.cpp: the selection (or all text) as Unicode Old Hungarian, the
    // key text of pasted Old Hungarian text, and the export of the pads' drawing.
    void editCopyUnicode();
    RtlMarks chosenUnicodeMarks() const;
    QByteArray keyTextOfPasted(const QString& pasted);
    void fileExport();
    ExportChoice askExportChoice();
    void editDelete();
    void editSelectScreen();
    void editSelectAll();
    void editUnselect();
    void editCapture();
    // The mouse on either pad, in its client pixels (any button).
    void connectSelectionMouse();
    void padMousePress(QPoint pixel);
    void padMouseMove(QPoint pixel);
    void padMouseRelease(QPoint pixel);
    // Pad drawing of the selection: a cell inverted on both pads, the caret mark
    // hidden or put into a cell, the pads repainted.
    void invertCell(int row, int padColumn);
    void hideCaretMark();
    void showCaretMarkAt(int row, int padColumn);
    void repaintPads();

    // --- document files (form1_files.cpp)
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileExit();
    // Translate: the translator's run fills the key text, then the editor takes over.
    void fileTranslate();
    // Asks for a file name and writes the key text; true when it was written.
    bool SaveDocument();
    // Before the text is replaced: asks whether to save it (when it holds more than
    // one character) and saves on Yes. False when that save was cancelled or failed.
    bool offerToSave();
    // Asks for a file name and appends the file's lines to the key text; true when
    // text was appended.
    bool OpenDocument();
    QString askFileName(FileDialogKind kind);
    void showFileProblem(const QString& description);
    // After Open or a recovery: scroll bar, pads and commands for the new text.
    void showReadText();

    // --- spell checking (form1_spell.cpp)
    struct Spelling;
    void createSpelling();
    void openDictionary();
    void setSpellChecking(bool on);
    void checkSpelling();
    void nextMisspelling();
    // The marks of the misspelled words in view onto both pads, when the text, the
    // view, the grid or the direction changed since they were last drawn.
    void updateSpellMarks();
    // A key typed or deleted at the caret: the word it is in is not asked about
    // while the caret stays there.
    void noteTyping(const struct KeyTextChange& change);
    // Asks the dictionary about the words in view it has not answered yet, a few
    // milliseconds' worth at a time, and marks them.
    void askUnaskedWords();
    // A right click at a pad pixel: the menu of the marked word there. False when
    // no marked word is there.
    bool spellMenuAt(const PadWidget* pad, QPoint pixel);
    void replaceWord(qsizetype start, qsizetype end, const QByteArray& keys);

    // --- the recovery copy (form1_recovery.cpp)
    bool bringBackRecoveryCopy();
    void writeRecoveryCopyWhenDue();
    // The text as it stands needs no recovery copy (saved, emptied, or the end).
    void dropRecoveryCopy();
    // The text holds changes made since the last Open, New or Save.
    bool textIsUnsaved() const;

    const Services& services_;
    const GlyphLooks& looks_;
    Hooks* hooks_ = nullptr;
    std::optional<QString> openPathAnswer_; // openPath's answer to the Open dialog
    std::unique_ptr<KeyTextBox> Text1;
    GlyphSheets sheets_;
    PadGrid grid_{18, 0, 0, 0}; // the pad grid's one home, cut by placePads
    bool loaded_ = false;
    bool LeftToRight = true;
    // A maximized window's toolbar height and status-bar top in twips, measured by
    // the first layout (0 before it).
    int ToolbarHeight = 0;
    int StatusTop = 0;
    QByteArray textAcrossLayout_;      // the key text the next layout puts back (Fonts)
    bool unsavedAcrossLayout_ = false; // and it held changes not yet saved
    bool CommandsOn = false;
    bool reading_ = false; // an Open is letting events through
    // False while the editor itself moves the scroll bar: its change does not redraw.
    bool ScrollSync = true;
    // False while the window changes the box and draws the result itself (typing,
    // the mouse, the scroll bar, a new text), so the change is not followed twice.
    bool followsBox_ = true;

    // Shared so that the window's destructor needs no complete type.
    std::shared_ptr<WritePads> pads_;
    std::shared_ptr<class TypingController> typing_;

    std::shared_ptr<class MouseSelection> mouse_;

    QWidget* editArea_ = nullptr; // holds the pads; takes the keyboard focus
    PadWidget* picRuWritePad = nullptr;
    PadWidget* picHuWritePad = nullptr;
    QScrollBar* vsbHu = nullptr;
    QProgressBar* prbBusy = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QActionGroup* justifyGroup_ = nullptr;
    QList<QLabel*> panels_; // status panels 1..9 at index 0..8
    // The widths panels 2..9 take when the bar has room; a panel's grows with its text.
    std::vector<int> panelWidths_;
    // The advance of every printable ASCII character in panelFont_, the panels' font.
    QFont panelFont_;
    std::array<qreal, 95> panelAdvances_{};
    // Menus and menu items, and toolbar buttons, by their command.
    QHash<Command, QAction*> menuActions_;
    QHash<Command, QAction*> toolActions_;
    // The keys of the actions' shortcuts that take no Ctrl, Alt or Meta (F1, F7):
    // any other such key is the pads' own, never a shortcut.
    std::vector<int> plainShortcutKeys_;
    std::unique_ptr<RecoveryCopy> recovery_;
    std::function<qint64()> recoveryClock_;
    QString recoveryError_;     // the last write failure shown, so it is told once
    bool capsFromKeys_ = false; // Caps Lock as seen from key presses, where no LED can be read
    bool clipboardHoldsText_ = false;
    std::unique_ptr<Spelling> spelling_;
};
