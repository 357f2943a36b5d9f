#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

// Building blocks of the key-text document: wrapped paragraphs, grouped in chunks,
// with a Fenwick tree over the chunks' sizes so that a position or a display line
// is found, and a change is accounted, in logarithmic time.
namespace key_text {

struct Paragraph {
    std::string text;            // without its CR LF
    std::vector<qsizetype> rows; // offsets of the display lines after the first

    qsizetype lines() const { return static_cast<qsizetype>(rows.size()) + 1; }
    // Characters with the CR LF that follows; the text's last paragraph has none,
    // which the document accounts for once rather than here.
    qsizetype span() const { return static_cast<qsizetype>(text.size()) + 2; }
    qsizetype rowStart(qsizetype row) const { return row == 0 ? 0 : rows[row - 1]; }
    qsizetype rowEnd(qsizetype row) const {
        return row + 1 < lines() ? rows[row] : static_cast<qsizetype>(text.size());
    }
};

// Paragraphs kept together, with their sizes in a compact array of their own, so
// that finding a paragraph in the chunk reads a few cache lines, not the paragraphs.
struct Chunk {
    struct Extent {
        qsizetype span;
        qsizetype lines;
    };
    std::vector<Paragraph> paragraphs;
    std::vector<Extent> extents; // one per paragraph
    qsizetype span = 0;
    qsizetype lines = 0;

    // Recomputes the extents and the totals from the paragraphs.
    void total() {
        span = lines = 0;
        extents.clear();
        extents.reserve(paragraphs.size());
        for (const auto& p : paragraphs) {
            extents.push_back({p.span(), p.lines()});
            span += p.span();
            lines += p.lines();
        }
    }

    // Takes in a change made to paragraph i in place.
    Extent refresh(size_t i) {
        const Paragraph& p = paragraphs[i];
        const Extent change{p.span() - extents[i].span, p.lines() - extents[i].lines};
        extents[i] = {p.span(), p.lines()};
        span += change.span;
        lines += change.lines;
        return change;
    }

    // Puts `p` in place of paragraph i; returns the change of span and lines.
    Extent replace(size_t i, Paragraph&& p) {
        const Extent change{p.span() - extents[i].span, p.lines() - extents[i].lines};
        paragraphs[i] = std::move(p);
        extents[i] = {paragraphs[i].span(), paragraphs[i].lines()};
        span += change.span;
        lines += change.lines;
        return change;
    }
};

// Prefix sums of the chunks' spans and line counts.
class ChunkIndex {
public:
    // A chunk with the span and the lines of all chunks before it.
    struct Found {
        size_t chunk;
        qsizetype spanBefore;
        qsizetype linesBefore;
    };

    void rebuild(const std::vector<Chunk>& chunks);
    void add(size_t chunk, qsizetype span, qsizetype lines);
    qsizetype totalSpan() const { return totalSpan_; }
    qsizetype totalLines() const { return totalLines_; }
    // The chunk holding span offset `pos` (or display line `line`); the last chunk
    // for anything beyond the end.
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

// Splits text at every CR LF into wrapped paragraphs (at least one).
void appendParagraphs(std::string_view text, int width, std::vector<Paragraph>& out);
void wrap(Paragraph& paragraph, int width);

// Re-wraps a paragraph whose text had `removed` characters at `at` replaced by
// `inserted` ones: from the first display line the change can reach, and only until
// the new line starts fall in step with the old ones again.
void rewrapAfterEdit(Paragraph& paragraph, qsizetype at, qsizetype removed, qsizetype inserted,
                     int width);

} // namespace key_text
