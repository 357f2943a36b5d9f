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

struct Chunk {
    std::vector<Paragraph> paragraphs;
    qsizetype span = 0;
    qsizetype lines = 0;

    void total() {
        span = lines = 0;
        for (const auto& p : paragraphs) {
            span += p.span();
            lines += p.lines();
        }
    }
};

// Prefix sums of the chunks' spans and line counts.
class ChunkIndex {
public:
    void rebuild(const std::vector<Chunk>& chunks);
    void add(size_t chunk, qsizetype span, qsizetype lines);
    qsizetype spanBefore(size_t chunk) const { return prefix(spans_, chunk); }
    qsizetype linesBefore(size_t chunk) const { return prefix(lines_, chunk); }
    // The chunk holding span offset `pos` (or display line `line`); the last chunk
    // for anything beyond the end.
    size_t chunkAtSpan(qsizetype pos) const { return search(spans_, pos); }
    size_t chunkAtLine(qsizetype line) const { return search(lines_, line); }

private:
    static qsizetype prefix(const std::vector<qsizetype>& tree, size_t count);
    size_t search(const std::vector<qsizetype>& tree, qsizetype value) const;

    std::vector<qsizetype> spans_{0}; // 1-based Fenwick trees
    std::vector<qsizetype> lines_{0};
};

// Splits text at every CR LF into wrapped paragraphs (at least one).
void appendParagraphs(std::string_view text, int width, std::vector<Paragraph>& out);
void wrap(Paragraph& paragraph, int width);

} // namespace key_text
