/*
 * Keeps two parallel Fenwick trees up to date and cuts text into wrapped paragraphs. rebuild sizes
 * the trees from the chunk list, add changes one chunk's share in place, and prefix and search
 * read the result. A change in the number of chunks therefore needs rebuild, while a change of
 * sizes needs just add with the differences.
 */
#include "editor/key_text_chunks.h"

#include "editor/text_wrap.h"

#include <bit>

namespace key_text {

void ChunkIndex::rebuild(const std::vector<Chunk>& chunks) {
    const size_t n = chunks.size();
    spans_.assign(n + 1, 0);
    lines_.assign(n + 1, 0);
    for (size_t i = 1; i <= n; ++i) {
        spans_[i] += chunks[i - 1].span;
        lines_[i] += chunks[i - 1].lines;
        // i & (~i + 1) is the lowest set bit: 6 (binary 110) gives 2, so its parent is 8. Node i
        // is complete by now, because its children have smaller numbers.
        const size_t parent = i + (i & (~i + 1));
        if (parent <= n) {
            spans_[parent] += spans_[i];
            lines_[parent] += lines_[i];
        }
    }
}

void ChunkIndex::add(size_t chunk, qsizetype span, qsizetype lines) {
    for (size_t i = chunk + 1; i < spans_.size(); i += i & (~i + 1)) {
        spans_[i] += span;
        lines_[i] += lines;
    }
}

qsizetype ChunkIndex::prefix(const std::vector<qsizetype>& tree, size_t count) {
    qsizetype sum = 0;
    for (size_t i = count; i > 0; i -= i & (~i + 1))
        sum += tree[i];
    return sum;
}

size_t ChunkIndex::search(const std::vector<qsizetype>& tree, qsizetype value) const {
    const size_t n = tree.size() - 1;
    size_t index = 0; // chunks wholly before value
    for (size_t step = std::bit_floor(n); step > 0; step >>= 1) {
        // The <= sends a position at a chunk's end to the next chunk: with spans 5 and 3, value 5
        // finds chunk 1.
        if (index + step <= n && tree[index + step] <= value) {
            index += step;
            value -= tree[index];
        }
    }
    return index < n ? index : n - 1;
}

void wrap(Paragraph& paragraph, int width) {
    paragraph.rows.clear();
    text_wrap::appendLineStarts(paragraph.text, width, paragraph.rows);
}

void appendParagraphs(std::string_view text, int width, std::vector<Paragraph>& out) {
    size_t begin = 0;
    for (;;) {
        // Text that ends in CR LF yields an empty last paragraph.
        const size_t brk = text.find("\r\n", begin);
        const size_t end = brk == std::string_view::npos ? text.size() : brk;
        Paragraph& p = out.emplace_back();
        p.text.assign(text.substr(begin, end - begin));
        wrap(p, width);
        if (brk == std::string_view::npos)
            return;
        begin = end + 2;
    }
}

} // namespace key_text
