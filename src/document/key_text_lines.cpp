#include "document/key_text_lines.h"

#include "document/key_text_chunks.h"

#include <algorithm>

using key_text::Chunk;
using key_text::Paragraph;

namespace {

// Where a position or a display line lies: paragraph `para` of chunk `chunk`, which
// starts at character `start` and display line `line` of the text.
struct Place {
    size_t chunk = 0;
    size_t para = 0;
    qsizetype start = 0;
    qsizetype line = 0;
};

std::string_view view(QByteArrayView text) {
    return {text.data(), static_cast<size_t>(text.size())};
}

} // namespace

// The text is kept as its paragraphs, each with its own display lines, so an edit
// re-wraps only the paragraphs it touches. Paragraphs are grouped in chunks of at
// most `chunkSize`; the chunk index finds the chunk of a position or a line.
struct KeyTextLines::Impl {
    explicit Impl(int chunkSize) : chunkSize(std::max<size_t>(2, chunkSize)) {
        chunks.emplace_back().paragraphs.emplace_back();
        chunks.back().total();
        index.rebuild(chunks);
    }

    size_t chunkSize;
    int width = 1;
    std::vector<Chunk> chunks; // never empty, no chunk empty
    key_text::ChunkIndex index;

    qsizetype length() const { return index.totalSpan() - 2; }
    qsizetype lineCount() const { return index.totalLines(); }

    const Paragraph& at(const Place& p) const { return chunks[p.chunk].paragraphs[p.para]; }

    bool isLast(const Place& p) const {
        return p.chunk + 1 == chunks.size() && p.para + 1 == chunks[p.chunk].paragraphs.size();
    }

    // The paragraph holding character pos (0 <= pos <= length): its text or the CR
    // LF after it.
    Place placeOfChar(qsizetype pos) const {
        const auto found = index.chunkAtSpan(pos);
        Place place{found.chunk, 0, found.spanBefore, found.linesBefore};
        const auto& sizes = chunks[place.chunk].extents;
        while (place.para + 1 < sizes.size() && pos >= place.start + sizes[place.para].span) {
            place.start += sizes[place.para].span;
            place.line += sizes[place.para].lines;
            ++place.para;
        }
        return place;
    }

    // The paragraph holding display line n (0 <= n < lineCount()).
    Place placeOfLine(qsizetype n) const {
        const auto found = index.chunkAtLine(n);
        Place place{found.chunk, 0, found.spanBefore, found.linesBefore};
        const auto& sizes = chunks[place.chunk].extents;
        while (place.para + 1 < sizes.size() && n >= place.line + sizes[place.para].lines) {
            place.start += sizes[place.para].span;
            place.line += sizes[place.para].lines;
            ++place.para;
        }
        return place;
    }

    void setParagraphs(std::vector<Paragraph>&& paras) {
        chunks.clear();
        const size_t fill = std::max<size_t>(1, chunkSize * 3 / 4);
        for (size_t i = 0; i < paras.size(); i += fill) {
            Chunk& c = chunks.emplace_back();
            const size_t end = std::min(paras.size(), i + fill);
            c.paragraphs.assign(std::make_move_iterator(paras.begin() + i),
                                std::make_move_iterator(paras.begin() + end));
            c.total();
        }
        index.rebuild(chunks);
    }

    // Replaces paragraphs first..last (inclusive, possibly in different chunks) by
    // `fresh`, keeping chunks between a quarter full and full.
    void splice(const Place& first, const Place& last, std::vector<Paragraph>&& fresh) {
        if (first.chunk == last.chunk && first.para == last.para && fresh.size() == 1) {
            const auto change = chunks[first.chunk].replace(first.para, std::move(fresh[0]));
            index.add(first.chunk, change.span, change.lines);
            return;
        }
        size_t from = first.chunk;
        size_t to = last.chunk; // inclusive
        std::vector<Paragraph> merged;
        auto& head = chunks[from].paragraphs;
        auto& tail = chunks[to].paragraphs;
        merged.reserve(first.para + fresh.size() + tail.size() - last.para - 1);
        std::move(head.begin(), head.begin() + first.para, std::back_inserter(merged));
        std::move(fresh.begin(), fresh.end(), std::back_inserter(merged));
        std::move(tail.begin() + last.para + 1, tail.end(), std::back_inserter(merged));
        // A short remainder joins a neighbour, so chunks cannot dwindle to crumbs.
        if (merged.size() < chunkSize / 4) {
            if (to + 1 < chunks.size()) {
                ++to;
                auto& next = chunks[to].paragraphs;
                std::move(next.begin(), next.end(), std::back_inserter(merged));
            } else if (from > 0) {
                --from;
                auto& prev = chunks[from].paragraphs;
                merged.insert(merged.begin(), std::make_move_iterator(prev.begin()),
                              std::make_move_iterator(prev.end()));
            }
        }
        const size_t pieces = (merged.size() + chunkSize - 1) / chunkSize;
        std::vector<Chunk> made(pieces);
        for (size_t k = 0, i = 0; k < pieces; ++k) {
            const size_t end = merged.size() * (k + 1) / pieces;
            made[k].paragraphs.assign(std::make_move_iterator(merged.begin() + i),
                                      std::make_move_iterator(merged.begin() + end));
            made[k].total();
            i = end;
        }
        if (pieces == to - from + 1) {
            for (size_t k = 0; k < pieces; ++k) {
                index.add(from + k, made[k].span - chunks[from + k].span,
                          made[k].lines - chunks[from + k].lines);
                chunks[from + k] = std::move(made[k]);
            }
            return;
        }
        chunks.erase(chunks.begin() + from, chunks.begin() + to + 1);
        chunks.insert(chunks.begin() + from, std::make_move_iterator(made.begin()),
                      std::make_move_iterator(made.end()));
        index.rebuild(chunks);
    }

    // The paragraph after `place`, which must not be the last.
    Place next(Place place) const {
        place.start += at(place).span();
        place.line += at(place).lines();
        if (++place.para == chunks[place.chunk].paragraphs.size()) {
            place.para = 0;
            ++place.chunk;
        }
        return place;
    }

    // Appends the characters [pos, pos + count) starting in paragraph `place`.
    void copy(Place place, qsizetype pos, qsizetype count, std::string& out) const {
        qsizetype offset = pos - place.start;
        while (count > 0) {
            const Paragraph& p = at(place);
            const qsizetype size = static_cast<qsizetype>(p.text.size());
            if (offset < size) {
                const qsizetype n = std::min(count, size - offset);
                out.append(p.text, offset, n);
                count -= n;
                offset += n;
            }
            if (count > 0) { // the CR LF, or its second half
                const qsizetype n = std::min(count, size + 2 - offset);
                out.append(&"\r\n"[offset - size], n);
                count -= n;
                place.para++;
                if (place.para == chunks[place.chunk].paragraphs.size()) {
                    place.para = 0;
                    place.chunk++;
                }
                offset = 0;
            }
        }
    }
};

KeyTextLines::KeyTextLines(int chunkSize) : d(std::make_unique<Impl>(chunkSize)) {}
KeyTextLines::~KeyTextLines() = default;

void KeyTextLines::setWidth(int width) {
    width = std::max(1, width);
    if (width == d->width)
        return;
    d->width = width;
    for (auto& chunk : d->chunks) {
        for (auto& p : chunk.paragraphs)
            key_text::wrap(p, d->width);
        chunk.total();
    }
    d->index.rebuild(d->chunks);
}

int KeyTextLines::width() const {
    return d->width;
}

void KeyTextLines::setText(QByteArrayView text) {
    std::vector<Paragraph> paras;
    paras.reserve(static_cast<size_t>(text.size() / 64 + 1));
    key_text::appendParagraphs(view(text), d->width, paras);
    d->setParagraphs(std::move(paras));
}

QByteArray KeyTextLines::text() const {
    QByteArray out;
    out.reserve(d->length());
    bool first = true;
    for (const auto& chunk : d->chunks) {
        for (const auto& p : chunk.paragraphs) {
            if (!first)
                out.append("\r\n", 2);
            out.append(p.text.data(), static_cast<qsizetype>(p.text.size()));
            first = false;
        }
    }
    return out;
}

qsizetype KeyTextLines::length() const {
    return d->length();
}

QByteArray KeyTextLines::mid(qsizetype pos, qsizetype count) const {
    pos = std::clamp<qsizetype>(pos, 0, d->length());
    count = std::clamp<qsizetype>(count, 0, d->length() - pos);
    std::string out;
    out.reserve(static_cast<size_t>(count));
    d->copy(d->placeOfChar(pos), pos, count, out);
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

bool KeyTextLines::breakAt(qsizetype pos) const {
    if (pos < 0 || pos >= d->length())
        return false;
    const Place place = d->placeOfChar(pos);
    return pos - place.start == static_cast<qsizetype>(d->at(place).text.size()) &&
           !d->isLast(place);
}

void KeyTextLines::replace(qsizetype pos, qsizetype count, QByteArrayView text) {
    const Place first = d->placeOfChar(pos);
    Place last = count == 0 ? first : d->placeOfChar(pos + count);
    // An end inside a CR LF (undoing an edit that joined a CR to an LF) takes in the
    // paragraph after the break.
    if (pos + count - last.start > static_cast<qsizetype>(d->at(last).text.size()))
        last = d->next(last);
    if (first.chunk == last.chunk && first.para == last.para) {
        // Within one paragraph the text is changed in place; unless the change makes
        // a CR LF, the paragraph stays one and only the lines near the change move.
        Chunk& chunk = d->chunks[first.chunk];
        Paragraph& p = chunk.paragraphs[first.para];
        const qsizetype at = pos - first.start;
        p.text.replace(static_cast<size_t>(at), static_cast<size_t>(count), view(text));
        const qsizetype from = std::max<qsizetype>(0, at - 1);
        const qsizetype to = std::min<qsizetype>(p.text.size(), at + text.size() + 1);
        if (std::string_view(p.text).substr(from, to - from).find("\r\n") ==
            std::string_view::npos) {
            key_text::rewrapAfterEdit(p, at, count, text.size(), d->width);
            const auto change = chunk.refresh(first.para);
            d->index.add(first.chunk, change.span, change.lines);
            return;
        }
        std::vector<Paragraph> fresh;
        key_text::appendParagraphs(p.text, d->width, fresh);
        d->splice(first, last, std::move(fresh));
        return;
    }
    // The touched paragraphs as one string, edited, then split again: the edit may
    // make or break CR LF pairs anywhere inside it, but never across its ends, which
    // are the text's ends or whole CR LF.
    std::string region;
    const qsizetype end = last.start + static_cast<qsizetype>(d->at(last).text.size());
    d->copy(first, first.start, end - first.start, region);
    region.replace(static_cast<size_t>(pos - first.start), static_cast<size_t>(count), view(text));
    std::vector<Paragraph> fresh;
    key_text::appendParagraphs(region, d->width, fresh);
    d->splice(first, last, std::move(fresh));
}

qsizetype KeyTextLines::lineCount() const {
    return d->lineCount();
}

qsizetype KeyTextLines::lineIndex(qsizetype line) const {
    if (line < 0 || line >= d->lineCount())
        return -1;
    const Place place = d->placeOfLine(line);
    return place.start + d->at(place).rowStart(line - place.line);
}

qsizetype KeyTextLines::lineLength(qsizetype line) const {
    if (line < 0 || line >= d->lineCount())
        return 0;
    const Place place = d->placeOfLine(line);
    const Paragraph& p = d->at(place);
    return p.rowEnd(line - place.line) - p.rowStart(line - place.line);
}

qsizetype KeyTextLines::lineFromChar(qsizetype index) const {
    index = std::clamp<qsizetype>(index, 0, d->length());
    const Place place = d->placeOfChar(index);
    const auto& rows = d->at(place).rows;
    return place.line +
           (std::upper_bound(rows.begin(), rows.end(), index - place.start) - rows.begin());
}

QByteArray KeyTextLines::line(qsizetype line) const {
    if (line < 0 || line >= d->lineCount())
        return {};
    const Place place = d->placeOfLine(line);
    const Paragraph& p = d->at(place);
    const qsizetype row = line - place.line;
    return QByteArray(p.text.data() + p.rowStart(row), p.rowEnd(row) - p.rowStart(row));
}

void KeyTextLines::forEachLine(qsizetype first, qsizetype last,
                               const std::function<void(QByteArrayView)>& visit) const {
    first = std::max<qsizetype>(first, 0);
    last = std::min(last, d->lineCount());
    if (first >= last)
        return;
    Place place = d->placeOfLine(first);
    qsizetype row = first - place.line;
    for (qsizetype n = first; n < last; ++n) {
        const Paragraph* p = &d->at(place);
        if (row == p->lines()) {
            if (++place.para == d->chunks[place.chunk].paragraphs.size()) {
                ++place.chunk;
                place.para = 0;
            }
            p = &d->at(place);
            row = 0;
        }
        const qsizetype start = p->rowStart(row);
        visit(QByteArrayView(p->text.data() + start, p->rowEnd(row) - start));
        ++row;
    }
}

bool KeyTextLines::lineWraps(qsizetype line) const {
    if (line < 0 || line >= d->lineCount())
        return false;
    const Place place = d->placeOfLine(line);
    return line - place.line + 1 < d->at(place).lines();
}
