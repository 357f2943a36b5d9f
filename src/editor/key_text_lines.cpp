/*
 * Answers questions about display lines from three parallel arrays holding each line's start,
 * length and whether it wraps. setWidth, setText and replace change the input and then call
 * rewrap, which refills the arrays together; the other methods just look things up. Any new way to
 * change the text or width must also end in rewrap, or the arrays describe the old text.
 */
#include "editor/key_text_lines.h"

#include "editor/text_wrap.h"

#include <algorithm>
#include <vector>

// First version: keeps the whole text in one array and re-wraps it from scratch
// after every change.
struct KeyTextLines::Impl {
    int width = 1;
    QByteArray text;
    // One empty line, matching the empty text, so lookups work before the first rewrap.
    std::vector<qsizetype> starts{0};
    std::vector<qsizetype> lengths{0};
    std::vector<bool> wraps{false};

    void rewrap() {
        starts.clear();
        lengths.clear();
        wraps.clear();
        const std::string_view all(text.constData(), static_cast<size_t>(text.size()));
        qsizetype begin = 0;
        for (;;) {
            auto brk = all.find("\r\n", static_cast<size_t>(begin));
            const qsizetype end =
                brk == std::string_view::npos ? text.size() : static_cast<qsizetype>(brk);
            // The first row's 0 is put in here because appendLineStarts adds just the later
            // starts.
            std::vector<qsizetype> rows{0};
            text_wrap::appendLineStarts(all.substr(begin, end - begin), width, rows);
            for (size_t r = 0; r < rows.size(); ++r) {
                const bool last = r + 1 == rows.size();
                starts.push_back(begin + rows[r]);
                // A row ends where the next starts, the last one at the CR LF or the text's end.
                // If "abcdef" wraps after 4 characters, the lengths are 4 and 2 and the wrap flags
                // true and false.
                lengths.push_back((last ? end - begin : rows[r + 1]) - rows[r]);
                wraps.push_back(!last);
            }
            if (brk == std::string_view::npos)
                break;
            begin = end + 2;
        }
    }
};

KeyTextLines::KeyTextLines() : d(std::make_unique<Impl>()) {}
KeyTextLines::~KeyTextLines() = default;

void KeyTextLines::setWidth(int width) {
    d->width = std::max(1, width);
    d->rewrap();
}

int KeyTextLines::width() const {
    return d->width;
}

void KeyTextLines::setText(QByteArrayView text) {
    d->text = text.toByteArray();
    d->rewrap();
}

QByteArray KeyTextLines::text() const {
    return d->text;
}
qsizetype KeyTextLines::length() const {
    return d->text.size();
}

// pos is limited first, so that count can then be limited to what remains after it.
QByteArray KeyTextLines::mid(qsizetype pos, qsizetype count) const {
    pos = std::clamp<qsizetype>(pos, 0, d->text.size());
    count = std::clamp<qsizetype>(count, 0, d->text.size() - pos);
    return d->text.mid(pos, count);
}

bool KeyTextLines::breakAt(qsizetype pos) const {
    return pos >= 0 && pos + 1 < d->text.size() && d->text[pos] == '\r' && d->text[pos + 1] == '\n';
}

// pos and count are passed on unclamped, unlike in mid, so the caller gives a range inside the
// text.
void KeyTextLines::replace(qsizetype pos, qsizetype count, QByteArrayView text) {
    d->text.replace(pos, count, text.toByteArray());
    d->rewrap();
}

qsizetype KeyTextLines::lineCount() const {
    return static_cast<qsizetype>(d->starts.size());
}

// -1 marks a line that does not exist, since 0 is a valid start.
qsizetype KeyTextLines::lineIndex(qsizetype line) const {
    return line >= 0 && line < lineCount() ? d->starts[line] : -1;
}

qsizetype KeyTextLines::lineLength(qsizetype line) const {
    return line >= 0 && line < lineCount() ? d->lengths[line] : 0;
}

qsizetype KeyTextLines::lineFromChar(qsizetype index) const {
    index = std::clamp<qsizetype>(index, 0, d->text.size());
    auto it = std::upper_bound(d->starts.begin(), d->starts.end(), index);
    return static_cast<qsizetype>(it - d->starts.begin()) - 1;
}

QByteArray KeyTextLines::line(qsizetype line) const {
    if (line < 0 || line >= lineCount())
        return {};
    return d->text.mid(d->starts[line], d->lengths[line]);
}

bool KeyTextLines::lineWraps(qsizetype line) const {
    return line >= 0 && line < lineCount() && d->wraps[line];
}
