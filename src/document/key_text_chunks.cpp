#include "document/key_text_chunks.h"

#include "document/byte_masks.h"
#include "document/text_wrap.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace key_text {

namespace {

// The start of the first CR LF after p (its LF beyond p), or n when there is none;
// `feeds` has given no LF at or after p yet.
qsizetype nextBreak(byte_masks::LineEnds& feeds, const char* d, qsizetype p, qsizetype n) {
    for (;;) {
        const qsizetype lf = feeds.next();
        if (lf == n)
            return n;
        if (lf > p && d[lf - 1] == '\r')
            return lf - 1;
    }
}

// Appends the display line starts of the paragraph [p, e) (e where its CR LF or the
// bytes end), relative to base.
void pushParagraph(const char* d, qsizetype p, qsizetype e, qsizetype base, int width,
                   std::vector<uint32_t>& starts) {
    starts.push_back(uint32_t(p - base));
    while (e - p > width) {
        p += text_wrap::firstLineLength(std::string_view(d + p, size_t(e - p)), width);
        starts.push_back(uint32_t(p - base));
    }
}

// The start of the display line after the one starting at o, or -1 when that line
// runs to the end of the bytes without a line break.
qsizetype nextLineStart(std::string_view d, qsizetype o, int width) {
    const auto n = static_cast<qsizetype>(d.size());
    // A CR LF starting within o .. o + width ends the line; its LF lies before limit.
    const qsizetype limit = std::min(n, o + width + 2);
    for (qsizetype from = o + 1; from < limit;) {
        const void* hit = std::memchr(d.data() + from, '\n', size_t(limit - from));
        if (hit == nullptr)
            break;
        const qsizetype lf = static_cast<const char*>(hit) - d.data();
        if (d[size_t(lf - 1)] == '\r')
            return lf + 1;
        from = lf + 1;
    }
    if (n - o <= width)
        return -1;
    return o + text_wrap::firstLineLength(d.substr(size_t(o), size_t(width) + 1), width);
}

// Adds `shift` to `count` line starts. Written four at a time so that the compiler
// makes it one vector addition each, as a keystroke moves every start after it.
void shiftStarts(uint32_t* starts, size_t count, uint32_t shift) {
    size_t k = 0;
    for (; k + 4 <= count; k += 4) {
        starts[k] += shift;
        starts[k + 1] += shift;
        starts[k + 2] += shift;
        starts[k + 3] += shift;
    }
    for (; k < count; ++k)
        starts[k] += shift;
}

} // namespace

void Chunk::own() {
    if (owned && store.isDetached())
        return;
    copyWithRoom(0);
    owned = true;
}

void Chunk::copyWithRoom(qsizetype room) {
    // Room for as many more edits as an eighth of the chunk before copying again.
    room += size / 8 + 16;
    QByteArray copy(room + size, Qt::Uninitialized);
    std::memcpy(copy.data() + room, data(), size_t(size));
    store = std::move(copy);
    offset = room;
}

void Chunk::replace(qsizetype at, qsizetype count, QByteArrayView text) {
    own();
    const qsizetype delta = text.size() - count;
    const char* begin = store.constData();
    const bool inStore =
        std::less_equal<>()(begin, text.data()) && std::less<>()(text.data(), begin + store.size());
    if (at < size - at - count && !inStore) {
        if (delta > offset)
            copyWithRoom(delta);
        char* bytes = store.data() + offset;
        std::memmove(bytes - delta, bytes, size_t(at));
        std::copy_n(text.data(), text.size(), bytes - delta + at);
        offset -= delta;
        size += delta;
        return;
    }
    store.replace(offset + at, count, text);
    size = store.size() - offset;
}

void ChunkIndex::rebuild(const std::vector<Chunk>& chunks) {
    const size_t n = chunks.size();
    tree_.assign(n + 1, Node{});
    totalSpan_ = totalLines_ = 0;
    for (size_t i = 1; i <= n; ++i) {
        tree_[i].span += chunks[i - 1].size;
        tree_[i].lines += chunks[i - 1].lines();
        totalSpan_ += chunks[i - 1].size;
        totalLines_ += chunks[i - 1].lines();
        const size_t parent = i + (i & (~i + 1));
        if (parent <= n) {
            tree_[parent].span += tree_[i].span;
            tree_[parent].lines += tree_[i].lines;
        }
    }
    top_ = std::bit_floor(n);
    hint_ = {};
    if (n > 0)
        hint_.own = {chunks.front().size, chunks.front().lines()};
}

void ChunkIndex::add(size_t chunk, qsizetype span, qsizetype lines) {
    totalSpan_ += span;
    totalLines_ += lines;
    if (chunk < hint_.found.chunk) {
        hint_.found.spanBefore += span;
        hint_.found.linesBefore += lines;
    } else if (chunk == hint_.found.chunk) {
        hint_.own.span += span;
        hint_.own.lines += lines;
    }
    for (size_t i = chunk + 1; i < tree_.size(); i += i & (~i + 1)) {
        tree_[i].span += span;
        tree_[i].lines += lines;
    }
}

void ChunkIndex::remember(const Found& found, qsizetype span, qsizetype lines) {
    hint_ = {found, {span, lines}};
}

ChunkIndex::Found ChunkIndex::find(qsizetype Node::*field, qsizetype value) const {
    const qsizetype before =
        field == &Node::span ? hint_.found.spanBefore : hint_.found.linesBefore;
    const qsizetype total = field == &Node::span ? totalSpan_ : totalLines_;
    value = std::min(value, total - 1); // beyond the end means the last chunk
    if (value >= before && value - before < hint_.own.*field)
        return hint_.found;
    return search(field, value);
}

ChunkIndex::Found ChunkIndex::search(qsizetype Node::*field, qsizetype value) const {
    const size_t n = tree_.size() - 1;
    Found found{0, 0, 0}; // found.chunk counts the chunks wholly before value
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

void appendChunks(const QByteArray& store, qsizetype chunkBytes, int width, bool last,
                  std::vector<Chunk>& out) {
    const char* d = store.constData();
    const qsizetype n = store.size();
    if (n == 0 && !last)
        return;
    const size_t firstNew = out.size();
    // The starts of the chunk being cut; each chunk gets a copy of just their size,
    // as a large text holds many chunks' starts.
    std::vector<uint32_t> starts;
    if (out.empty())
        out.reserve(size_t(n / chunkBytes) + 1);
    qsizetype begin = 0;
    auto close = [&](qsizetype end) {
        // A short remainder joins the chunk before it, so rebuilding a few chunks
        // does not leave a crumb behind.
        if (end == n && out.size() > firstNew && end - begin < chunkBytes / 4) {
            Chunk& before = out.back();
            for (const uint32_t s : starts)
                before.starts.push_back(uint32_t(s + before.size));
            before.starts.shrink_to_fit();
            before.size += end - begin;
        } else {
            out.push_back({store, begin, end - begin, false, {starts.begin(), starts.end()}});
        }
        starts.clear();
        begin = end;
    };
    byte_masks::LineEnds feeds(d, n);
    for (qsizetype p = 0;;) {
        const qsizetype e = nextBreak(feeds, d, p, n);
        pushParagraph(d, p, e, begin, width, starts);
        if (e == n) // a last paragraph without a line break
            break;
        p = e + 2;
        if (p == n) {
            if (last) // the empty line after a final CR LF
                starts.push_back(uint32_t(p - begin));
            break;
        }
        if (p - begin >= chunkBytes)
            close(p);
    }
    close(n);
}

void wrapChunk(Chunk& chunk, int width, bool last) {
    auto& starts = chunk.starts;
    starts.clear();
    const char* d = chunk.data();
    const qsizetype n = chunk.size;
    byte_masks::LineEnds feeds(d, n);
    for (qsizetype p = 0;;) {
        const qsizetype e = nextBreak(feeds, d, p, n);
        pushParagraph(d, p, e, 0, width, starts);
        if (e == n)
            return;
        p = e + 2;
        if (p == n) {
            if (last) // the empty line after a final CR LF
                starts.push_back(uint32_t(n));
            return;
        }
    }
}

qsizetype rewrapAfterEdit(Chunk& chunk, qsizetype at, qsizetype removed, qsizetype inserted,
                          int width, bool last, std::vector<uint32_t>& made) {
    auto& starts = chunk.starts;
    const std::string_view d = chunk.bytes();
    const qsizetype n = chunk.size;
    const qsizetype delta = inserted - removed;
    // A line's end depends on its first width + 2 characters only (the cut looks at
    // width + 1 of them, a CR LF ending it at width + 2), so lines that start that
    // far before the change keep their ends.
    const qsizetype safe = at - width - 2;
    size_t keep = std::upper_bound(starts.begin(), starts.end(), safe) - starts.begin();
    keep = std::max<size_t>(keep, 1); // the chunk's first line always starts at 0
    qsizetype offset = starts[keep - 1];
    made.clear();
    size_t resume = starts.size(); // the first old start that holds again after the change
    for (size_t old = keep;;) {
        const qsizetype next = nextLineStart(d, offset, width);
        if (next < 0 || (next == n && !last))
            break; // the text's end, or the next chunk's first line
        if (next >= at + inserted) {
            // Beyond the change the text is the old one shifted by delta: once a start
            // lands on an old one, all the old starts after it hold too.
            while (old < starts.size() && qsizetype(starts[old]) < next - delta)
                ++old;
            if (old < starts.size() && qsizetype(starts[old]) == next - delta) {
                resume = old;
                break;
            }
        }
        made.push_back(uint32_t(next));
        offset = next;
    }
    const auto before = static_cast<qsizetype>(starts.size());
    const auto shift = static_cast<uint32_t>(delta); // wraps round as the sum needs
    shiftStarts(starts.data() + resume, starts.size() - resume, shift);
    // Typing mostly moves line ends without adding or dropping a line.
    splice(starts, keep, resume - keep, made);
    return static_cast<qsizetype>(starts.size()) - before;
}

} // namespace key_text
