/*
 * Finds words in the text box for marking, for a look-up at one position and for a forward search.
 * Each of these reads a span of display lines through LineReader and lets forEachKeyWord cut it
 * into words, whose positions come back as document positions because the span carries its own
 * base. The span can be wider than the lines asked for, so the callbacks filter the words by line
 * or position. No state is kept here between calls; the verdicts stay in the checker.
 */
#include "spell/document_spelling.h"

#include "document/key_text_box.h"
#include "spell/key_words.h"
#include "spell/spell_checker.h"

namespace {

// Display lines first..last of the box as one text, with the line breaks between
// paragraphs, and what the word scan needs to know of where it begins.
struct LineSpan {
    qsizetype first = 0;
    qsizetype last = 0;
    QByteArray text;
    KeyWordScan scan;
};

class LineReader {
public:
    explicit LineReader(const KeyTextBox& box) : box_(box), count_(box.lineCount()) {}

    qsizetype count() const { return count_; }

    bool endsWithBreak(qsizetype line) const {
        return line + 1 < count_ &&
               box_.lineIndex(line + 1) > box_.lineIndex(line) + box_.lineLength(line);
    }

    // A word may run on from the end of `line` into the next line.
    bool mayRunOn(qsizetype line) const {
        // span() asks about line -1 when it already stands on the first line.
        if (line < 0 || line + 1 >= count_)
            return false;
        const QByteArray a = box_.getLine(line);
        const QByteArray b = box_.getLine(line + 1);
        // This does not tell a fold from a paragraph's end. A line too many costs only reading, as
        // forEachKeyWord decides whether the word really goes on.
        return !a.isEmpty() && !b.isEmpty() && isLetterKey(a.back()) && isLetterKey(b.front());
    }

    // Lines first..last, widened on both sides while a word may cross the edge and
    // the widening stays within the longest word the checker looks up.
    LineSpan span(qsizetype first, qsizetype last) const {
        const qsizetype reach = SpellChecker::kMaxWordKeys + box_.wrapWidth();
        LineSpan s;
        // The callers return early on a box without lines, since the upper bound here would be -1.
        s.first = std::clamp<qsizetype>(first, 0, count_ - 1);
        s.last = std::clamp<qsizetype>(last, s.first, count_ - 1);
        // The length is tested before each line is added, so the last one may overshoot the reach.
        for (qsizetype added = 0; added < reach && mayRunOn(s.first - 1); --s.first)
            added += box_.lineLength(s.first - 1);
        for (qsizetype added = 0; added < reach && mayRunOn(s.last); ++s.last)
            added += box_.lineLength(s.last + 1);
        for (qsizetype line = s.first; line <= s.last; ++line) {
            s.text += box_.getLine(line);
            if (endsWithBreak(line))
                s.text += "\r\n";
        }
        s.scan.rowWidth = box_.wrapWidth();
        s.scan.base = box_.lineIndex(s.first);
        // A piece of a wrapped paragraph: that paragraph is longer than a row.
        if (s.first > 0 && !endsWithBreak(s.first - 1))
            s.scan.leadIn = box_.wrapWidth() + 1;
        return s;
    }

private:
    // The box must outlive the reader and stay unchanged meanwhile, because the line count is
    // taken once at construction.
    const KeyTextBox& box_;
    qsizetype count_;
};

// Copies the keys, since those of a folded word lie in a buffer that the scan reuses.
FoundWord found(const KeyWord& word) {
    return {word.start, word.end, word.keys.toByteArray()};
}

} // namespace

std::vector<MisspeltCells> misspeltCells(const KeyTextBox& box, SpellChecker& checker,
                                         qsizetype firstLine, qsizetype lastLine,
                                         std::vector<QByteArray>* unasked, qsizetype typing) {
    std::vector<MisspeltCells> out;
    const LineReader reader(box);
    if (reader.count() == 0 || lastLine < firstLine)
        return out;
    const LineSpan span = reader.span(firstLine, lastLine);
    forEachKeyWord(span.text, span.scan, [&](const KeyWord& word) {
        if (unasked) {
            const std::optional<bool> known = checker.knownVerdict(word.keys);
            // A caret right behind the last key still counts as inside: for a word at 10 to 14,
            // typing 14 makes it wait. The default -1 lies before every word. A word that occurs
            // twice is listed twice.
            if (!known && (typing < word.start || typing > word.end))
                unasked->push_back(word.keys.toByteArray());
            // A word without a verdict passes as correct here and gets no mark.
            if (known.value_or(true))
                return;
        } else if (checker.isCorrect(word.keys)) {
            return;
        }
        const qsizetype last = std::min(lastLine, reader.count() - 1);
        // Begins at the word's own line, which may lie above firstLine after widening; such lines
        // are passed over below.
        for (qsizetype line = box.lineFromChar(word.start); line <= last; ++line) {
            const qsizetype lineStart = box.lineIndex(line);
            if (lineStart >= word.end)
                break;
            // Cuts the word to this line. A word at 50 to 58 over wrapped lines starting at 0 and
            // 54 gives cells 50 to 53 and then 0 to 3.
            const qsizetype from = std::max(word.start, lineStart);
            const qsizetype to = std::min(word.end, lineStart + box.lineLength(line));
            if (line >= firstLine && to > from)
                out.push_back({line, int(from - lineStart), int(to - 1 - lineStart)});
        }
    });
    return out;
}

std::optional<FoundWord> wordAt(const KeyTextBox& box, qsizetype position) {
    const LineReader reader(box);
    if (reader.count() == 0 || position < 0 || position >= box.length())
        return std::nullopt;
    const qsizetype line = box.lineFromChar(position);
    const LineSpan span = reader.span(line, line);
    std::optional<FoundWord> hit;
    forEachKeyWord(span.text, span.scan, [&](const KeyWord& word) {
        // The end is exclusive, so a position just behind a word does not find it.
        if (!hit && word.start <= position && position < word.end)
            hit = found(word);
    });
    return hit;
}

std::optional<FoundWord> nextMisspelling(const KeyTextBox& box, SpellChecker& checker,
                                         qsizetype position) {
    constexpr qsizetype kBlockLines = 512;
    const LineReader reader(box);
    if (reader.count() == 0 || position >= box.length())
        return std::nullopt;
    for (qsizetype line = box.lineFromChar(std::max<qsizetype>(position, 0)); line < reader.count();
         line += kBlockLines) {
        const LineSpan span = reader.span(line, line + kBlockLines - 1);
        std::optional<FoundWord> hit;
        forEachKeyWord(span.text, span.scan, [&](const KeyWord& word) {
            // A word that began before position is skipped even if it reaches past it. Once there
            // is a hit the checker is not asked again, though the scan runs on.
            if (!hit && word.start >= position && !checker.isCorrect(word.keys))
                hit = found(word);
        });
        if (hit)
            return hit;
        // Makes the loop's step land behind the widened span: a block 0 to 511 widened to 513 sets
        // line to 2, and adding 512 gives 514.
        line = span.last + 1 - kBlockLines;
    }
    return std::nullopt;
}
