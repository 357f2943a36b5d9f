#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <memory>

// The key-text box's document: the text and its display lines at one row width.
// Positions count characters, a CR LF counting two. Paragraphs are the pieces
// between CR LF; each is wrapped on its own by the rule in text_wrap.h.
//
// The text costs about its own size: its bytes lie in chunks of whole paragraphs
// with a 4-byte offset per display line, so a paragraph holds less than 4 GiB. An
// edit changes one chunk unless it joins or parts two.
class KeyTextLines {
public:
    // Small enough that a keystroke moves little of its chunk (the bytes after it and
    // their line starts), large enough that the chunks of a big text cost next to
    // nothing beside it (about 2%).
    static constexpr qsizetype DefaultChunkBytes = qsizetype(4) * 1024;

    // chunkBytes: the size chunks are cut at; small values only make tests reach the
    // chunk boundaries with small texts.
    explicit KeyTextLines(qsizetype chunkBytes = DefaultChunkBytes);
    ~KeyTextLines();
    KeyTextLines(const KeyTextLines&) = delete;
    KeyTextLines& operator=(const KeyTextLines&) = delete;

    void setWidth(int width); // a new width re-wraps everything; width < 1 counts as 1
    int width() const;

    void setText(QByteArrayView text);
    // The same, keeping `text`'s own bytes rather than a copy (a file just read).
    void setSharedText(const QByteArray& text);
    QByteArray text() const;
    // The text as one buffer that the document then shares: whoever keeps it (the
    // undo history, for a whole-text replace) holds no second copy.
    QByteArray sharedText();
    qsizetype length() const;
    QByteArray mid(qsizetype pos, qsizetype count) const; // clipped to the text

    // True when a CR LF line break starts at pos.
    bool breakAt(qsizetype pos) const;

    // Replaces count characters at pos with text (0 <= pos, pos + count <= length()).
    void replace(qsizetype pos, qsizetype count, QByteArrayView text);

    qsizetype lineCount() const;
    qsizetype lineIndex(qsizetype line) const;     // -1 outside 0 .. lineCount() - 1
    qsizetype lineLength(qsizetype line) const;    // 0 outside; never counts the break
    qsizetype lineFromChar(qsizetype index) const; // index clipped to 0 .. length()
    QByteArray line(qsizetype line) const;         // "" outside
    bool lineWraps(qsizetype line) const; // the line is cut by wrapping, not by CR LF or the end

    // Hands display lines first .. last - 1 (clipped to the text) to `visit` in order,
    // as line() gives them but without a copy: for whoever reads a whole document.
    void forEachLine(qsizetype first, qsizetype last,
                     const std::function<void(QByteArrayView)>& visit) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
