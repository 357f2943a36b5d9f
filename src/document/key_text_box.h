#pragma once

#include "document/key_text_change.h"
#include "document/key_text_document.h"

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <memory>

// The key-text box: the editor's document and its view, as a multi-line edit box
// with word wrap would keep them, but without a window.
//
// The text is a byte string (key text is ASCII, but any byte may be stored); lines
// are separated by CR LF. Wrapping follows one fixed rule at a row width W: a
// paragraph of at most W characters is one display line; a longer one is cut into
// display lines, each the longest prefix of at most W characters that ends just
// after or just before a blank, or exactly W characters where no such place exists.
// Every character belongs to exactly one display line. All positions count
// characters, a CR LF counting two.
//
// The box is the one holder of the text, the caret and the view: whoever shows
// them listens to its changes (KeyTextListener) instead of keeping a copy. The
// windows that search and print it see only its KeyTextDocument side.
class KeyTextBox final : public KeyTextDocument {
public:
    enum class Key {
        Left,
        Right,
        Up,
        Down,
        Home,
        End,
        PageUp,
        PageDown,
        CtrlHome,
        CtrlEnd,
        WordLeft,  // to the start of this word or the one before
        WordRight, // to the start of the next word
        Backspace,
        Delete,
        Enter,
    };

    KeyTextBox();
    ~KeyTextBox() override;
    KeyTextBox(const KeyTextBox&) = delete;
    KeyTextBox& operator=(const KeyTextBox&) = delete;

    // Row width W (LastColumn + 1) and the number of display lines in view
    // (LastRow + 1). Changing the width re-wraps the whole text.
    void setWrapWidth(int width);
    int wrapWidth() const;
    void setVisibleLines(int count);
    int visibleLines() const;

    // The whole text. setText clears the undo and redo history, the selection (caret at 0)
    // and the view (first visible line 0).
    void setText(QByteArrayView text);
    // The same, keeping `text`'s own bytes rather than a copy (a file just read).
    void setSharedText(const QByteArray& text);
    QByteArray text() const override;
    qsizetype length() const override;
    // Moves on with every change to the text (edits, undo, setText), so a watcher
    // can tell that the text changed without comparing it.
    quint64 revision() const;
    // Moves on with every change listeners are told of (text, caret, view), so a
    // controller can tell whether anyone changed the box since it last looked.
    quint64 changeCount() const;

    // Display lines.
    qsizetype lineCount() const override;
    qsizetype lineIndex(qsizetype line) const override; // first character of the line
    qsizetype lineLength(qsizetype line) const;         // without its line break
    // The line a position is in; a wrap boundary belongs to the later line.
    qsizetype lineFromChar(qsizetype index) const override;
    QByteArray getLine(qsizetype line) const; // "" beyond the last line
    // Display lines first .. last - 1 in order, without copies (see KeyTextLines).
    void forEachLine(qsizetype first, qsizetype last,
                     const std::function<void(QByteArrayView)>& visit) const override;

    // The view.
    qsizetype firstVisibleLine() const override;
    void lineScroll(qsizetype lines); // clamped to 0 .. lineCount() - 1
    void setFirstVisibleLine(qsizetype line) override;

    // Selection and caret. The caret is the end that moves; the anchor the end
    // that stays. With no selection both are the caret.
    qsizetype selStart() const override;
    qsizetype selLength() const override;
    qsizetype caret() const override;
    void select(qsizetype start, qsizetype length) override; // caret at start + length
    // The display line of the selection's start and its column there: the cell the
    // caret mark stands in.
    qsizetype selStartLine() const;
    qsizetype selStartColumn() const;
    QByteArray selectedText() const;

    // Editing, as typing does it: replaces the selection (or inserts at the caret),
    // leaves the caret after the new text and scrolls the least that shows it.
    void replaceSelection(QByteArrayView text) override;
    void typeChar(char ch); // a run of typed characters undoes as one step
    // Caret keys and Backspace, Delete, Enter. With extend (Shift held) a caret key
    // moves only the caret and the anchor stays, so the selection grows or shrinks.
    // Words are separated by blanks and line breaks.
    void pressKey(Key key, bool extend = false);

    // The undo history keeps at most this many bytes of replaced text beyond the
    // document's own length, forgetting the oldest steps first (the newest stays).
    static constexpr qsizetype UndoByteBudget = qsizetype(64) * 1024 * 1024;

    bool canUndo() const;
    void undo();
    // Redo takes the last undo back, leaving the caret after the edit's new text.
    // Any edit clears what there was to redo; moving the caret does not.
    bool canRedo() const;
    void redo();
    qsizetype undoSteps() const;
    void clearUndo(); // and the redo steps with it

    // Scrolls the least that keeps the caret's display line in view.
    void scrollCaretIntoView() override;

    // Listeners are told of every change after it is made, and only of real ones.
    // The box does not own them: a listener removes itself before it goes.
    void addListener(KeyTextListener* listener);
    void removeListener(KeyTextListener* listener);

    // A KeyTextDocument::ChangeBatch (also KeyTextBox::ChangeBatch) holds the
    // box's changes back; its listeners hear them as one change when it ends.

    // The display lines (first..last, inclusive, as the text stands now) a text
    // change wrapped again: the paragraphs from the one it starts in to the one its
    // new text ends in. Every display line when the change rewrapped the text.
    struct LineRange {
        qsizetype first = 0;
        qsizetype last = 0;
    };
    LineRange changedLines(const KeyTextChange& change) const;

private:
    void holdChanges() override;
    void releaseChanges() override;

    class Notice;
    struct Impl;
    std::unique_ptr<Impl> d;
};
