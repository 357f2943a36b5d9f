#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

// Building blocks of the key-text document: the text cut into chunks of whole
// paragraphs, each chunk holding its bytes (CR LF included) and the offsets of its
// display lines, with a Fenwick tree over the chunks' sizes so that a position or a
// display line is found, and a change is accounted, in logarithmic time.
namespace key_text {

// A run of whole paragraphs: every chunk but the last ends with a CR LF, so a line
// break never straddles two chunks. The bytes may be a slice of a buffer other
// chunks (or the undo history) share; an edit first copies this chunk's own slice.
struct Chunk {
    QByteArray store;
    qsizetype offset = 0; // where the chunk's bytes start in store
    qsizetype size = 0;
    // The store is this chunk's own copy, its bytes running to the store's end:
    // what lies before offset is free, room for edits near the chunk's start.
    bool owned = false;
    // Display line starts relative to the chunk, the first 0. The last chunk of a text
    // that ends in CR LF also holds the start of the empty line after it (== size).
    std::vector<uint32_t> starts{0};

    const char* data() const { return store.constData() + offset; }
    std::string_view bytes() const { return {data(), static_cast<size_t>(size)}; }
    qsizetype lines() const { return static_cast<qsizetype>(starts.size()); }
    qsizetype lineStart(qsizetype k) const { return starts[size_t(k)]; }
    // Where line k ends, its CR LF included.
    qsizetype lineEnd(qsizetype k) const {
        return k + 1 < lines() ? qsizetype(starts[size_t(k) + 1]) : size;
    }
    // True when line k ends with a CR LF.
    bool endsInBreak(qsizetype k) const {
        const qsizetype end = lineEnd(k);
        return end - lineStart(k) >= 2 && data()[end - 2] == '\r' && data()[end - 1] == '\n';
    }
    // Line k's length without its CR LF.
    qsizetype lineLength(qsizetype k) const {
        return lineEnd(k) - lineStart(k) - (endsInBreak(k) ? 2 : 0);
    }
    // Makes the bytes this chunk's alone, so that changing them copies no more.
    void own();
    // Replaces `count` bytes at `at` by `text` (line starts are the caller's): moves
    // the shorter side, the bytes before them (into the room before the chunk) or
    // the bytes after.
    void replace(qsizetype at, qsizetype count, QByteArrayView text);

private:
    // Copies the bytes into a store of their own with at least `room` bytes free
    // before them.
    void copyWithRoom(qsizetype room);
};

// Puts the elements of `fresh` in place of `count` elements of `v` from `first`:
// the ones the numbers have in common are overwritten, so only a difference in
// number moves the elements after them.
template <typename T>
void splice(std::vector<T>& v, size_t first, size_t count, std::vector<T>& fresh) {
    const size_t common = std::min(count, fresh.size());
    const auto at = v.begin() + qsizetype(first);
    std::move(fresh.begin(), fresh.begin() + qsizetype(common), at);
    if (count > common)
        v.erase(at + qsizetype(common), at + qsizetype(count));
    else
        v.insert(at + qsizetype(common), std::make_move_iterator(fresh.begin() + qsizetype(common)),
                 std::make_move_iterator(fresh.end()));
}

// Prefix sums of the chunks' sizes and line counts.
class ChunkIndex {
public:
    // A chunk with the size and the lines of all chunks before it.
    struct Found {
        size_t chunk;
        qsizetype spanBefore;
        qsizetype linesBefore;
    };

    void rebuild(const std::vector<Chunk>& chunks);
    void add(size_t chunk, qsizetype span, qsizetype lines);
    qsizetype totalSpan() const { return totalSpan_; }
    qsizetype totalLines() const { return totalLines_; }
    // The chunk holding character `pos` (or display line `line`); the last chunk for
    // anything beyond the end.
    Found chunkAtSpan(qsizetype pos) const { return find(&Node::span, pos); }
    Found chunkAtLine(qsizetype line) const { return find(&Node::lines, line); }
    // The chunk an edit just changed, now `span` characters and `lines` display lines
    // long: typing goes on there, so it is looked at before the tree. Kept by edits
    // only, so that readers on several threads may look up at once.
    void remember(const Found& found, qsizetype span, qsizetype lines);

private:
    struct Node {
        qsizetype span = 0;
        qsizetype lines = 0;
    };
    Found find(qsizetype Node::*field, qsizetype value) const;
    Found search(qsizetype Node::*field, qsizetype value) const;

    // The remembered chunk with its own size; chunk 0 when there is none, whose
    // place is always right.
    struct Hint {
        Found found{0, 0, 0};
        Node own;
    };

    std::vector<Node> tree_{Node{}}; // 1-based Fenwick tree; one pass finds both sums
    size_t top_ = 0;                 // the highest power of two <= the chunk count
    qsizetype totalSpan_ = 0;
    qsizetype totalLines_ = 0;
    Hint hint_;
};

// Cuts `store` (all of it: a whole text, or the chunks an edit rebuilt) into chunks
// of about `chunkBytes` each, cut after a CR LF, and appends them to `out`, their
// display lines wrapped at `width`. The chunks share `store`; nothing is copied, and
// the lines are found in one pass over the bytes. `last` tells whether the text ends
// with these bytes (its end is then the end of the last display line).
void appendChunks(const QByteArray& store, qsizetype chunkBytes, int width, bool last,
                  std::vector<Chunk>& out);

// Recomputes every display line start of a chunk at a new width; `last` as above.
void wrapChunk(Chunk& chunk, int width, bool last);

// Re-wraps a chunk whose bytes had `removed` characters at `at` replaced by
// `inserted` ones: from the first display line the change can reach, and only until
// the new line starts fall in step with the old ones again. Returns the change in
// the chunk's line count. `made` is scratch space, kept by the caller so that a
// keystroke allocates nothing.
qsizetype rewrapAfterEdit(Chunk& chunk, qsizetype at, qsizetype removed, qsizetype inserted,
                          int width, bool last, std::vector<uint32_t>& made);

} // namespace key_text
