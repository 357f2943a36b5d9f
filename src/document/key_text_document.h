#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

// The document as the windows that search, replace, count and print it see it: the
// key text, its display lines, the selection and the view, and the few changes they
// make. The key-text box implements it (positions, lines and wrapping as
// key_text_box.h tells them); the editor hands it to those windows, and a test may
// hand them a small fake instead.
class KeyTextDocument {
public:
    KeyTextDocument() = default;
    virtual ~KeyTextDocument() = default;
    KeyTextDocument(const KeyTextDocument&) = delete;
    KeyTextDocument& operator=(const KeyTextDocument&) = delete;

    // The text, and its length in characters (a CR LF counting two).
    virtual QByteArray text() const = 0;
    virtual qsizetype length() const = 0;

    // Display lines: how many, the first character of one, the one a position is in
    // (a wrap boundary belongs to the later line), and lines first .. last - 1 in
    // order without copies. Reading them from several threads at once is safe while
    // nothing changes the document.
    virtual qsizetype lineCount() const = 0;
    virtual qsizetype lineIndex(qsizetype line) const = 0;
    virtual qsizetype lineFromChar(qsizetype index) const = 0;
    virtual void forEachLine(qsizetype first, qsizetype last,
                             const std::function<void(QByteArrayView)>& visit) const = 0;

    // The selection: the caret is the end that moves. select leaves the caret at
    // start + length (a negative length puts it before the anchor); replaceSelection
    // puts text in place of the selection and the caret after it.
    virtual qsizetype selStart() const = 0;
    virtual qsizetype selLength() const = 0;
    virtual qsizetype caret() const = 0;
    virtual void select(qsizetype start, qsizetype length) = 0;
    virtual void replaceSelection(QByteArrayView text) = 0;

    // The view: its first display line, and the least scroll that shows the caret.
    virtual qsizetype firstVisibleLine() const = 0;
    virtual void setFirstVisibleLine(qsizetype line) = 0;
    virtual void scrollCaretIntoView() = 0;

    // While a batch lives, the document's changes are held back; when the outermost
    // batch ends, whoever follows the document hears them as one change.
    class ChangeBatch {
    public:
        explicit ChangeBatch(KeyTextDocument& document) : document_(document) {
            document_.holdChanges();
        }
        ~ChangeBatch() { document_.releaseChanges(); }
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        KeyTextDocument& document_;
    };

private:
    virtual void holdChanges() = 0;
    virtual void releaseChanges() = 0;
};
