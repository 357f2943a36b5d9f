#include "translate/translation_run.h"

#include "translate/input_statistics.h"
#include "translate/raw_scan.h"
#include "translate/spelling.h"

#include <QCoreApplication>
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

QString breakModeName(BreakMode mode) {
    switch (mode) {
    case BreakMode::Packed:
        return QStringLiteral("Packed");
    case BreakMode::WordBreakOnly:
        return QStringLiteral("WordBreakOnly");
    case BreakMode::LineBreakOnly:
        return QStringLiteral("LineBreakOnly");
    case BreakMode::WordAndLineBreak:
        return QStringLiteral("WordAndLineBreak");
    }
    return {};
}

std::optional<BreakMode> breakModeFromName(QStringView name) {
    for (BreakMode mode : {BreakMode::Packed, BreakMode::WordBreakOnly, BreakMode::LineBreakOnly,
                           BreakMode::WordAndLineBreak}) {
        if (name == breakModeName(mode))
            return mode;
    }
    return std::nullopt;
}

QString lineSpacingName(LineSpacing spacing) {
    return spacing == LineSpacing::Double ? QStringLiteral("Double") : QStringLiteral("Single");
}

std::optional<LineSpacing> lineSpacingFromName(QStringView name) {
    if (name == u"Single")
        return LineSpacing::Single;
    if (name == u"Double")
        return LineSpacing::Double;
    return std::nullopt;
}

QString remainingText(int percent) {
    return QCoreApplication::translate("TranslationRun", " Remaining:  %1%").arg(percent);
}

namespace {

// The text a run scans, as it stands, with zeros after its end: a step may look
// past the end (a block of plain steps up to 16 characters) without counting, and
// finds there no character that joins it. Reused from line to line.
class WorkingText {
public:
    static constexpr qsizetype Padding = 24;

    const char16_t* data() const { return chars_.data(); }
    qsizetype size() const { return size_; }

    void append(QStringView piece) {
        std::copy_n(piece.utf16(), piece.size(), room(piece.size()));
        grown(piece.size());
    }
    // Drops the characters before p (the scanned ones), keeping the rest.
    void keepFrom(qsizetype p) {
        std::memmove(chars_.data(), chars_.data() + p, size_t(size_ - p) * sizeof(char16_t));
        size_ -= p;
        grown(0);
    }
    void clear() {
        size_ = 0;
        grown(0);
    }

private:
    // Where `more` characters are written at the end, before grown(more).
    char16_t* room(qsizetype more) {
        const auto needed = size_t(size_ + more + Padding);
        if (chars_.size() < needed)
            chars_.resize(std::max(needed, chars_.size() * 2));
        return chars_.data() + size_;
    }
    void grown(qsizetype count) {
        size_ += count;
        std::fill_n(chars_.data() + size_, Padding, u'\0');
    }

    std::vector<char16_t> chars_ = std::vector<char16_t>(256);
    qsizetype size_ = 0;
};

// Writes the 16 keys of a block to d; gives a bit for each blank among them.
Q_ALWAYS_INLINE unsigned storeKeys(char8_t* d, const PlainBlock& block) {
#ifdef __SSE2__
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), block.keys);
    return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block.keys, _mm_set1_epi8(' '))));
#else
    unsigned blanks = 0;
    for (size_t i = 0; i < 16; ++i) {
        d[i] = char8_t(block.keys[i]);
        blanks |= block.keys[i] == ' ' ? 1u << i : 0u;
    }
    return blanks;
#endif
}

// The row being collected. There is always room for two more characters, so a
// piece is written whole and the size advanced by its length. The characters are
// kept as char8_t, which unlike char aliases nothing else, so storing one does not
// make the compiler reload the run's state.
class RowBuffer {
public:
    RowBuffer() : chars_(256), room_(qsizetype(chars_.size())) {}

    Q_ALWAYS_INLINE void append(Piece piece) {
        if (size_ + 2 > room_) {
            chars_.resize(chars_.size() * 2);
            room_ = qsizetype(chars_.size());
        }
        chars_[size_] = char8_t(piece.first());
        chars_[size_ + 1] = char8_t(piece.second());
        size_ += piece.size();
    }
    // Appends the keys of the first count (at most 16) steps of a block; gives the
    // position of the last blank among them in the row, -1 for none.
    Q_ALWAYS_INLINE qsizetype appendKeys(const PlainBlock& block, qsizetype count) {
        if (size_ + 16 > room_) {
            chars_.resize(chars_.size() * 2);
            room_ = qsizetype(chars_.size());
        }
        const unsigned blanks = storeKeys(chars_.data() + size_, block) & ((1u << count) - 1);
        const qsizetype at = size_;
        size_ += count;
        return blanks == 0 ? -1 : at + (31 - std::countl_zero(blanks));
    }
    qsizetype size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const {
        return std::string_view(reinterpret_cast<const char*>(chars_.data()), size_t(size_));
    }
    void clear() { size_ = 0; }
    void popBack() { --size_; }
    void dropFront(qsizetype count) {
        std::memmove(chars_.data(), chars_.data() + count, size_t(size_ - count));
        size_ -= count;
    }

private:
    std::vector<char8_t> chars_;
    qsizetype room_; // chars_.size(), kept at hand for the check on every piece
    qsizetype size_ = 0;
};

} // namespace

namespace translation_detail {

class TranslationRun {
public:
    TranslationRun(const FormatSettings& settings, const TranslationProgress* progress)
        : settings_(settings), lastColumn_(std::max(1, settings.lastColumn)), progress_(progress) {}

    QByteArray run(std::span<const QStringView> lines) {
        qsizetype characters = 0;
        for (QStringView line : lines)
            characters += line.size() + 2;
        output_.reserve(characters + characters / 8 + 16);
        if (settings_.breakMode == BreakMode::Packed ||
            settings_.breakMode == BreakMode::WordBreakOnly)
            runWithoutLineBreaks(lines);
        else
            runWithLineBreaks(lines);
        return std::move(output_);
    }

private:
    bool doubleSpaced() const { return settings_.lineSpacing == LineSpacing::Double; }

    void startPhase(qint64 maximum) {
        maximum_ = maximum;
        lastPercent_ = -1;
        nextPercentStep_ = 0;
        if (progress_ && progress_->setMaximum)
            progress_->setMaximum(maximum);
    }

    // The remaining percentage, 100 - floor(step / maximum * 100); the callback
    // hears of it only when it changes. Steps only grow within a phase, so the next
    // step at which the value can change is worked out once per change.
    void PercentRemains(qint64 step) {
        if (step < nextPercentStep_ || maximum_ <= 0)
            return;
        const qint64 done = step * 100 / maximum_;
        nextPercentStep_ = ((done + 1) * maximum_ + 99) / 100;
        const int percent = int(100 - done);
        if (percent == lastPercent_)
            return;
        lastPercent_ = percent;
        if (progress_ && progress_->percentChanged)
            progress_->percentChanged(std::min(step, maximum_), percent);
    }

    // A row and its CR LF, made room for at once (a row is only a few dozen bytes,
    // so two appends would cost twice the bookkeeping).
    void emitRow(std::string_view row) {
        const qsizetype at = output_.size();
        const auto length = qsizetype(row.size());
        output_.resize(at + length + 2);
        const std::span<char> room(output_.data() + at, size_t(length + 2));
        std::copy(row.begin(), row.end(), room.begin());
        room[size_t(length)] = '\r';
        room[size_t(length) + 1] = '\n';
    }

    // The path without line breaks: the non-empty lines, each with one blank and
    // CR LF after it, form one working text that is cut into rows.
    void runWithoutLineBreaks(std::span<const QStringView> lines) {
        startPhase(qint64(lines.size()));
        qint64 workingLength = 0;
        for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
            PercentRemains(i + 1);
            if (!lines[i].isEmpty())
                workingLength += lines[i].size() + 3;
        }
        startPhase(workingLength);
        // No piece spans a blank or a line end, so each line's share of the working
        // text converts on its own.
        qint64 position = 0;
        for (QStringView line : lines) {
            if (line.isEmpty())
                continue;
            working_.clear();
            working_.append(line);
            working_.append(u" \r\n");
            // The CR LF has no key and joins nothing: it only counts for the progress.
            const qsizetype size = working_.size();
            scanWorking<true>(size - 2, position);
            PercentRemains(position + size - 2);
            PercentRemains(position + size - 1);
            position += size;
        }
        if (!PendingRow_.empty())
            emitSpacedRow(PendingRow_.view());
    }

    // Without line breaks, Double puts one empty line before every row.
    void emitSpacedRow(std::string_view row) {
        if (doubleSpaced())
            output_.append("\r\n", 2);
        emitRow(row);
    }

    void appendToPendingRow(const Piece& piece) {
        PendingRow_.append(piece);
        lastBlank_ = piece.isBlank() ? PendingRow_.size() - 1 : lastBlank_;
    }

    bool rowIsShort() const { return PendingRow_.size() < lastColumn_; }

    void clearPendingRow() {
        PendingRow_.clear();
        lastBlank_ = -1;
    }

    // Emits the characters before the row's last blank and keeps those after it
    // (which hold no blank) as the next row; the blank itself is dropped.
    void cutAtLastBlank() {
        emitSpacedRow(PendingRow_.view().substr(0, size_t(lastBlank_)));
        PendingRow_.dropFront(lastBlank_ + 1);
        lastBlank_ = -1;
    }

    // Adds one piece of the working text to the row being collected; p is the
    // position of the last character the piece consumed.
    void AssembleLine(const Piece& piece, qsizetype p) {
        if (piece.isEmpty())
            return;
        if (piece.isBlank() && PendingRow_.empty())
            return; // no row starts with a blank
        appendToPendingRow(piece);
        if (rowIsShort())
            return;
        if (settings_.breakMode == BreakMode::Packed) {
            emitSpacedRow(PendingRow_.view());
            clearPendingRow();
            return;
        }
        // Word break only: wait for the blank that ends this word, then cut there.
        if (working_.data()[p + 1] == u' ') // at the end, a zero
            return;
        if (lastBlank_ < 0)
            return; // a word longer than a row grows until a blank arrives
        if (lastBlank_ == 0) {
            emitSpacedRow(PendingRow_.view());
            clearPendingRow();
            return;
        }
        cutAtLastBlank();
    }

    // The path with line breaks: every input line starts a row of its own.
    void runWithLineBreaks(std::span<const QStringView> lines) {
        startPhase(qint64(lines.size()));
        clearPendingRow();
        qint64 lineNumber = 0;
        for (QStringView line : lines) {
            working_.clear();
            working_.append(line);
            PercentRemains(++lineNumber);
            scanWorking<false>(working_.size(), 0);
            endInputLine();
        }
    }

    // One piece of a line in the path with line breaks.
    Q_ALWAYS_INLINE void addWithLineBreaks(const Piece& piece, bool wordBreaks) {
        if (piece.isBlank() && PendingRow_.empty())
            return;
        appendToPendingRow(piece);
        if (rowIsShort())
            return;
        if (wordBreaks && piece.isBlank()) {
            PendingRow_.popBack();
            emitRow(PendingRow_.view());
            clearPendingRow();
        } else if (wordBreaks && lastBlank_ >= 0) {
            emitRow(PendingRow_.view().substr(0, size_t(lastBlank_)));
            PendingRow_.dropFront(lastBlank_ + 1);
            lastBlank_ = -1;
        } else {
            emitRow(PendingRow_.view());
            clearPendingRow();
        }
    }

    // Every input line ends its row, an empty line giving an empty row.
    void endInputLine() {
        emitRow(PendingRow_.view());
        clearPendingRow();
        if (doubleSpaced())
            output_.append("\r\n", 2);
    }

public:
    void reserve(qint64 characters) {
        const qint64 room = characters + characters / 8 + 16;
        if (room < std::numeric_limits<qsizetype>::max() / 2)
            output_.reserve(qsizetype(room));
    }

    // The run fed as the file is read: a line's pieces one after the other, the
    // last with lineEnds. The characters not yet scanned wait in working_; a
    // piece's last three wait for the next piece, so that no scan step (at most
    // three characters) and no look at the character after a step is cut.
    void addPiece(QStringView piece, bool lineEnds) {
        working_.append(piece);
        lineHasText_ = lineHasText_ || !piece.isEmpty();
        if (!lineEnds) {
            working_.keepFrom(scanWorking<false>(working_.size() - 3, 0));
            return;
        }
        if (!withLineBreaks()) {
            // The line's blank; its CR LF, which has no key and joins nothing, would
            // count only for the progress, not told here.
            if (lineHasText_) {
                working_.append(u" ");
                scanWorking<false>(working_.size(), 0);
            }
        } else {
            scanWorking<false>(working_.size(), 0);
            endInputLine();
        }
        working_.clear(); // keeps its room for the next line
        lineHasText_ = false;
    }

    // Rows are only ever appended whole, so all of the output so far is final.
    void takeRows(QByteArray& rows) {
        rows.swap(output_);
        output_.resize(0); // keeps its room
    }
    qsizetype rowBytes() const { return output_.size(); }

    QByteArray finishPieces() {
        if (!withLineBreaks() && !PendingRow_.empty())
            emitSpacedRow(PendingRow_.view());
        return std::move(output_);
    }

private:
    bool withLineBreaks() const {
        return settings_.breakMode == BreakMode::LineBreakOnly ||
               settings_.breakMode == BreakMode::WordAndLineBreak;
    }

    // Scans the steps of working_ that start before end; gives the position after
    // the last (at most end + 2). The mode is settled once, outside the loop over
    // the characters. Tracked reports progress at every step, position being where
    // working_ starts in the whole working text.
    template <bool Tracked> qsizetype scanWorking(qsizetype end, qint64 position) {
        switch (settings_.breakMode) {
        case BreakMode::WordAndLineBreak:
            return scanSteps<BreakMode::WordAndLineBreak, Tracked>(end, position);
        case BreakMode::LineBreakOnly:
            return scanSteps<BreakMode::LineBreakOnly, Tracked>(end, position);
        case BreakMode::Packed:
            return scanSteps<BreakMode::Packed, Tracked>(end, position);
        case BreakMode::WordBreakOnly:
            return scanSteps<BreakMode::WordBreakOnly, Tracked>(end, position);
        }
        return 0;
    }

    // While the row has room for two more characters, a piece does nothing but join
    // it (a blank only when the row has begun), whatever the mode: the pieces are
    // then added without the mode's checks, and a run of plain steps (most of a
    // line) at once. A blank cannot start such a run on an empty row. Progress is
    // reported at every step still: a run stops short of the next step at which
    // the percentage may change.
    template <BreakMode Mode, bool Tracked> qsizetype scanSteps(qsizetype end, qint64 position) {
        const char16_t* chars = working_.data();
        qsizetype p = 0;
        while (p < end) {
            if constexpr (Tracked)
                PercentRemains(position + p);
            const qsizetype room = lastColumn_ - 1 - PendingRow_.size();
            if (room < 2) {
                const ScanStep step = scanUnlowered(chars + p);
                p += step.consumed;
                addToRow<Mode>(step.piece, p - 1);
                continue;
            }
            if (!PendingRow_.empty() || chars[p] != u' ') {
                const PlainBlock block = plainBlock(chars + p);
                qsizetype run = std::min<qsizetype>({std::countr_one(block.steps), room, end - p});
                if constexpr (Tracked)
                    run = std::min<qint64>(run, nextPercentStep_ - position - p);
                if (run > 0) {
                    const qsizetype blank = PendingRow_.appendKeys(block, run);
                    lastBlank_ = blank >= 0 ? blank : lastBlank_;
                    p += run;
                    continue;
                }
            }
            const ScanStep step = scanUnlowered(chars + p);
            p += step.consumed;
            if (!step.piece.isBlank() || !PendingRow_.empty())
                appendToPendingRow(step.piece);
        }
        return p;
    }

    // A piece added with the mode's checks; last is the position of its last
    // character.
    template <BreakMode Mode> Q_ALWAYS_INLINE void addToRow(Piece piece, qsizetype last) {
        if constexpr (Mode == BreakMode::Packed || Mode == BreakMode::WordBreakOnly)
            AssembleLine(piece, last);
        else
            addWithLineBreaks(piece, Mode == BreakMode::WordAndLineBreak);
    }

    const FormatSettings settings_;
    const int lastColumn_;
    const TranslationProgress* progress_;
    QByteArray output_;
    RowBuffer PendingRow_;
    qsizetype lastBlank_ = -1; // position of PendingRow_'s last blank, -1 for none
    WorkingText working_;      // the current line (or what is left of it)
    bool lineHasText_ = false; // a piece of the present line held a character
    qint64 maximum_ = 0;
    qint64 nextPercentStep_ = 0;
    int lastPercent_ = -1;
};

} // namespace translation_detail

using translation_detail::TranslationRun;

TranslationStream::TranslationStream(const FormatSettings& settings)
    : run_(std::make_unique<TranslationRun>(settings, nullptr)) {}
TranslationStream::~TranslationStream() = default;

void TranslationStream::reserve(qint64 characters) {
    run_->reserve(characters);
}

void TranslationStream::add(QStringView piece, bool lineEnds) {
    run_->addPiece(piece, lineEnds);
}

void TranslationStream::takeRows(QByteArray& rows) {
    run_->takeRows(rows);
}

qsizetype TranslationStream::rowBytes() const {
    return run_->rowBytes();
}

QByteArray TranslationStream::finish() {
    return run_->finishPieces();
}

QByteArray translateLines(std::span<const QStringView> lines, const FormatSettings& settings,
                          const TranslationProgress* progress) {
    return TranslationRun(settings, progress).run(lines);
}

QByteArray translateInput(std::span<const QStringView> lines, const FormatSettings& settings,
                          qint64 limit, const TranslationProgress* progress) {
    if (limit >= 0)
        lines = lines.first(size_t(gatherStatistics(lines, limit).lines));
    return translateLines(lines, settings, progress);
}
