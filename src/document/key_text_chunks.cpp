#include "document/key_text_chunks.h"

#include "document/text_wrap.h"

#include <algorithm>
#include <bit>

namespace key_text {

void ChunkIndex::rebuild(const std::vector<Chunk>& chunks) {
    const size_t n = chunks.size();
    tree_.assign(n + 1, Node{});
    totalSpan_ = totalLines_ = 0;
    for (size_t i = 1; i <= n; ++i) {
        tree_[i].span += chunks[i - 1].span;
        tree_[i].lines += chunks[i - 1].lines;
        totalSpan_ += chunks[i - 1].span;
        totalLines_ += chunks[i - 1].lines;
        const size_t parent = i + (i & (~i + 1));
        if (parent <= n) {
            tree_[parent].span += tree_[i].span;
            tree_[parent].lines += tree_[i].lines;
        }
    }
    top_ = std::bit_floor(n);
}

void ChunkIndex::add(size_t chunk, qsizetype span, qsizetype lines) {
    totalSpan_ += span;
    totalLines_ += lines;
    for (size_t i = chunk + 1; i < tree_.size(); i += i & (~i + 1)) {
        tree_[i].span += span;
        tree_[i].lines += lines;
    }
}

ChunkIndex::Found ChunkIndex::search(qsizetype Node::*field, qsizetype value) const {
    const size_t n = tree_.size() - 1;
    const qsizetype total = field == &Node::span ? totalSpan_ : totalLines_;
    value = std::min(value, total - 1); // beyond the end means the last chunk
    Found found{0, 0, 0};               // found.chunk counts the chunks wholly before value
    for (size_t step = top_; step > 0; step >>= 1) {
        const size_t next = found.chunk + step;
        if (next <= n && tree_[next].*field <= value) {
            found.chunk = next;
            value -= tree_[next].*field;
            found.spanBefore += tree_[next].span;
            found.linesBefore += tree_[next].lines;
        }
    }
    return found;
}

void wrap(Paragraph& paragraph, int width) {
    paragraph.rows.clear();
    text_wrap::appendLineStarts(paragraph.text, width, paragraph.rows);
}

void rewrapAfterEdit(Paragraph& paragraph, qsizetype at, qsizetype removed, qsizetype inserted,
                     int width) {
    auto& rows = paragraph.rows;
    const std::string_view text = paragraph.text;
    const auto size = static_cast<qsizetype>(text.size());
    const qsizetype delta = inserted - removed;
    // A line's cut depends on its first width + 1 characters only, so lines that
    // start more than width characters before the change keep their cuts.
    const qsizetype safe = std::max<qsizetype>(0, at - width - 1);
    const auto keep = std::upper_bound(rows.begin(), rows.end(), safe) - rows.begin();
    qsizetype offset = keep == 0 ? 0 : rows[keep - 1];
    std::vector<qsizetype> made;
    auto resume = rows.end(); // the first old start that holds again after the change
    while (size - offset > width) {
        offset += text_wrap::firstLineLength(text.substr(offset), width);
        if (offset >= at + inserted) {
            // Beyond the change the text is the old one shifted by delta: once a cut
            // lands on an old start, all the old cuts after it hold too.
            const auto old = std::lower_bound(rows.begin() + keep, rows.end(), offset - delta);
            if (old != rows.end() && *old == offset - delta) {
                resume = old;
                break;
            }
        }
        made.push_back(offset);
    }
    const auto tail = resume - rows.begin();
    for (auto it = resume; it != rows.end(); ++it)
        *it += delta;
    rows.erase(rows.begin() + keep, rows.begin() + tail);
    rows.insert(rows.begin() + keep, made.begin(), made.end());
}

void appendParagraphs(std::string_view text, int width, std::vector<Paragraph>& out) {
    size_t begin = 0;
    for (;;) {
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
