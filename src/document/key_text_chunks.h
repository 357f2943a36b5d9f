#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <cstdint>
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
};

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
    Found chunkAtSpan(qsizetype pos) const { return search(&Node::span, pos); }
    Found chunkAtLine(qsizetype line) const { return search(&Node::lines, line); }

private:
    struct Node {
        qsizetype span = 0;
        qsizetype lines = 0;
    };
    Found search(qsizetype Node::*field, qsizetype value) const;

    std::vector<Node> tree_{Node{}}; // 1-based Fenwick tree; one pass finds both sums
    size_t top_ = 0;                 // the highest power of two <= the chunk count
    qsizetype totalSpan_ = 0;
    qsizetype totalLines_ = 0;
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
// the chunk's line count.
qsizetype rewrapAfterEdit(Chunk& chunk, qsizetype at, qsizetype removed, qsizetype inserted,
                          int width, bool last);

} // namespace key_text
