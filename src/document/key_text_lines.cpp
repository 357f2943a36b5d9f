#include "document/key_text_lines.h"

#include "document/key_text_chunks.h"

#include <algorithm>

using key_text::Chunk;

namespace {

// Display line `k` of chunk `chunk`, which starts at character `start` and display
// line `line` of the text.
struct Place {
    size_t chunk = 0;
    qsizetype start = 0;
    qsizetype line = 0;
    qsizetype k = 0;
};

} // namespace

// The chunk index finds the chunk of a position or a line; within a chunk, the line
// starts are searched or read directly.
struct KeyTextLines::Impl {
    explicit Impl(qsizetype chunkBytes) : chunkBytes(std::max<qsizetype>(1, chunkBytes)) {
        chunks.emplace_back();
        index.rebuild(chunks);
    }

    qsizetype chunkBytes;
    int width = 1;
    std::vector<Chunk> chunks; // never empty; only a sole chunk is empty
    key_text::ChunkIndex index;
    std::vector<uint32_t> rewrapped; // rewrapAfterEdit's scratch space

    qsizetype length() const { return index.totalSpan(); }
    qsizetype lineCount() const { return index.totalLines(); }
    bool isLast(size_t chunk) const { return chunk + 1 == chunks.size(); }

    // Display line n (0 <= n < lineCount()).
    Place placeOfLine(qsizetype n) const {
        const auto found = index.chunkAtLine(n);
        return {found.chunk, found.spanBefore, found.linesBefore, n - found.linesBefore};
    }

    // The display line holding character pos (0 <= pos <= length): its text or the
    // CR LF after it. A wrap boundary belongs to the later line.
    Place placeOfChar(qsizetype pos) const {
        const auto found = index.chunkAtSpan(pos);
        const auto& starts = chunks[found.chunk].starts;
        const auto k = std::upper_bound(starts.begin(), starts.end(), pos - found.spanBefore) -
                       starts.begin() - 1;
        return {found.chunk, found.spanBefore, found.linesBefore, k};
    }

    void setStore(const QByteArray& store) {
        chunks.clear();
        key_text::appendChunks(store, chunkBytes, width, true, chunks);
        index.rebuild(chunks);
    }

    // Puts the chunks cut from `region` in place of chunks first..last.
    void rebuild(size_t first, size_t last, const QByteArray& region) {
        std::vector<Chunk> fresh;
        key_text::appendChunks(region, chunkBytes, width, isLast(last), fresh);
        key_text::splice(chunks, first, last - first + 1, fresh);
        index.rebuild(chunks);
    }

    // The bytes of chunks first..last.
    QByteArray bytesOf(size_t first, size_t last) const {
        QByteArray out;
        qsizetype size = 0;
        for (size_t c = first; c <= last; ++c)
            size += chunks[c].size;
        out.reserve(size);
        for (size_t c = first; c <= last; ++c)
            out.append(chunks[c].data(), chunks[c].size);
        return out;
    }

    // After an edit inside chunk c that changed its size by delta: one grown past
    // twice the chunk size is cut again, one shrunk below a quarter joins a
    // neighbour (an emptied last chunk too: the empty line after a final CR LF
    // belongs to the chunk holding the last character). A chunk of one long paragraph cannot be
    // cut; it is tried again only when it gains a line break.
    void balance(size_t c, qsizetype delta, bool newBreak) {
        const qsizetype size = chunks[c].size;
        if (size > 2 * chunkBytes && (size - delta <= 2 * chunkBytes || newBreak)) {
            rebuild(c, c, bytesOf(c, c));
        } else if ((size == 0 || size < chunkBytes / 4) && chunks.size() > 1) {
            const size_t first = isLast(c) ? c - 1 : c;
            rebuild(first, first + 1, bytesOf(first, first + 1));
        }
    }

    // Replaces [pos, pos + count) inside the chunk found, whose final CR LF it leaves
    // alone.
    void editChunk(const key_text::ChunkIndex::Found& found, qsizetype pos, qsizetype count,
                   QByteArrayView text) {
        const size_t c = found.chunk;
        Chunk& chunk = chunks[c];
        const qsizetype at = pos - found.spanBefore;
        const qsizetype inserted = text.size();
        const bool newBreak = text.contains('\n'); // text may lie in the bytes replaced
        chunk.replace(at, count, text);
        const qsizetype lines =
            key_text::rewrapAfterEdit(chunk, at, count, inserted, width, isLast(c), rewrapped);
        index.add(c, inserted - count, lines);
        index.remember(found, chunk.size, chunk.lines());
        balance(c, inserted - count, newBreak);
    }

    // Replaces [pos, pos + count) where it makes or breaks a line break between
    // chunks: the chunks it touches are joined, edited and cut again.
    void editAcross(qsizetype pos, qsizetype count, QByteArrayView text) {
        const auto first = index.chunkAtSpan(pos);
        const auto tail = index.chunkAtSpan(pos + count);
        size_t last = tail.chunk;
        qsizetype regionEnd = tail.spanBefore + chunks[last].size;
        // An end inside a chunk's final CR LF takes in the chunk after the break.
        if (!isLast(last) && pos + count > regionEnd - 2)
            regionEnd += chunks[++last].size;
        size_t from = first.chunk;
        qsizetype regionStart = first.spanBefore;
        // Nothing left but a final empty line joins the chunk before, which holds the
        // last character.
        if (from > 0 && regionEnd - regionStart - count + text.size() == 0) {
            --from;
            regionStart -= chunks[from].size;
        }
        QByteArray region;
        region.reserve(regionEnd - regionStart - count + text.size());
        appendRange(from, regionStart, regionStart, pos - regionStart, region);
        region.append(text);
        appendRange(tail.chunk, tail.spanBefore, pos + count, regionEnd - pos - count, region);
        rebuild(from, last, region);
    }

    // Appends count characters from pos, which lies in chunk c starting at start.
    void appendRange(size_t c, qsizetype start, qsizetype pos, qsizetype count,
                     QByteArray& out) const {
        while (count > 0) {
            const Chunk& chunk = chunks[c];
            const qsizetype offset = pos - start;
            const qsizetype n = std::min(count, chunk.size - offset);
            out.append(chunk.data() + offset, n);
            count -= n;
            pos += n;
            start += chunk.size;
            ++c;
        }
    }

    // The text as the one buffer its chunks share in order, when they do (a text as
    // it was set, unedited): then it needs no copy.
    const QByteArray* wholeStore() const {
        const QByteArray& store = chunks.front().store;
        qsizetype next = 0;
        for (const Chunk& c : chunks) {
            if (c.store.constData() != store.constData() || c.offset != next)
                return nullptr;
            next += c.size;
        }
        return next == store.size() ? &store : nullptr;
    }
};

KeyTextLines::KeyTextLines(qsizetype chunkBytes) : d(std::make_unique<Impl>(chunkBytes)) {}
KeyTextLines::~KeyTextLines() = default;

void KeyTextLines::setWidth(int width) {
    width = std::max(1, width);
    if (width == d->width)
        return;
    d->width = width;
    for (size_t c = 0; c < d->chunks.size(); ++c)
        key_text::wrapChunk(d->chunks[c], width, d->isLast(c));
    d->index.rebuild(d->chunks);
}

int KeyTextLines::width() const {
    return d->width;
}

void KeyTextLines::setText(QByteArrayView text) {
    d->setStore(text.toByteArray());
}

void KeyTextLines::setSharedText(const QByteArray& text) {
    d->setStore(text);
}

QByteArray KeyTextLines::text() const {
    if (const QByteArray* whole = d->wholeStore())
        return *whole;
    return d->bytesOf(0, d->chunks.size() - 1);
}

QByteArray KeyTextLines::sharedText() {
    if (const QByteArray* whole = d->wholeStore())
        return *whole;
    QByteArray whole = d->bytesOf(0, d->chunks.size() - 1);
    qsizetype offset = 0;
    for (Chunk& c : d->chunks) {
        c.store = whole;
        c.offset = offset;
        c.owned = false;
        offset += c.size;
    }
    return whole;
}

qsizetype KeyTextLines::length() const {
    return d->length();
}

QByteArray KeyTextLines::mid(qsizetype pos, qsizetype count) const {
    pos = std::clamp<qsizetype>(pos, 0, d->length());
    count = std::clamp<qsizetype>(count, 0, d->length() - pos);
    if (pos == 0 && count == d->length())
        return text();
    QByteArray out;
    out.reserve(count);
    const auto found = d->index.chunkAtSpan(pos);
    d->appendRange(found.chunk, found.spanBefore, pos, count, out);
    return out;
}

bool KeyTextLines::breakAt(qsizetype pos) const {
    if (pos < 0 || pos + 1 >= d->length())
        return false;
    // A CR LF never straddles two chunks.
    const auto found = d->index.chunkAtSpan(pos);
    const Chunk& c = d->chunks[found.chunk];
    const qsizetype at = pos - found.spanBefore;
    return at + 1 < c.size && c.data()[at] == '\r' && c.data()[at + 1] == '\n';
}

void KeyTextLines::replace(qsizetype pos, qsizetype count, QByteArrayView text) {
    const auto found = d->index.chunkAtSpan(pos);
    const size_t c = found.chunk;
    const qsizetype end = found.spanBefore + d->chunks[c].size - (d->isLast(c) ? 0 : 2);
    if (pos + count <= end)
        d->editChunk(found, pos, count, text);
    else
        d->editAcross(pos, count, text);
}

qsizetype KeyTextLines::lineCount() const {
    return d->lineCount();
}

qsizetype KeyTextLines::lineIndex(qsizetype line) const {
    if (line < 0 || line >= d->lineCount())
        return -1;
    const Place place = d->placeOfLine(line);
    return place.start + d->chunks[place.chunk].lineStart(place.k);
}

qsizetype KeyTextLines::lineLength(qsizetype line) const {
    if (line < 0 || line >= d->lineCount())
        return 0;
    const Place place = d->placeOfLine(line);
    return d->chunks[place.chunk].lineLength(place.k);
}

qsizetype KeyTextLines::lineFromChar(qsizetype index) const {
    index = std::clamp<qsizetype>(index, 0, d->length());
    const Place place = d->placeOfChar(index);
    return place.line + place.k;
}

QByteArray KeyTextLines::line(qsizetype line) const {
    if (line < 0 || line >= d->lineCount())
        return {};
    const Place place = d->placeOfLine(line);
    const Chunk& c = d->chunks[place.chunk];
    return QByteArray(c.data() + c.lineStart(place.k), c.lineLength(place.k));
}

void KeyTextLines::forEachLine(qsizetype first, qsizetype last,
                               const std::function<void(QByteArrayView)>& visit) const {
    first = std::max<qsizetype>(first, 0);
    last = std::min(last, d->lineCount());
    if (first >= last)
        return;
    Place place = d->placeOfLine(first);
    for (qsizetype n = first; n < last; ++n) {
        if (place.k == d->chunks[place.chunk].lines()) {
            ++place.chunk;
            place.k = 0;
        }
        const Chunk& c = d->chunks[place.chunk];
        visit(QByteArrayView(c.data() + c.lineStart(place.k), c.lineLength(place.k)));
        ++place.k;
    }
}

bool KeyTextLines::lineWraps(qsizetype line) const {
    if (line < 0 || line >= d->lineCount())
        return false;
    const Place place = d->placeOfLine(line);
    const Chunk& c = d->chunks[place.chunk];
    return place.k + 1 < c.lines() && !c.endsInBreak(place.k);
}
