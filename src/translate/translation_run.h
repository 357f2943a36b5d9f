#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>
#include <span>

// Arranging the converted text into pad rows: the translator's run after the
// layout is chosen. The window and talverin-cli both call translateLines.

enum class BreakMode {
    Packed,          // rows cut at the row width, lines joined
    WordBreakOnly,   // rows cut at blanks, lines joined; a word is never split
    LineBreakOnly,   // rows cut at the row width, every input line starts a row
    WordAndLineBreak // rows cut at blanks, every input line starts a row
};

enum class LineSpacing { Single, Double };

// The names the settings go by ("Packed", "WordBreakOnly", "LineBreakOnly",
// "WordAndLineBreak"; "Single", "Double").
QString breakModeName(BreakMode mode);
std::optional<BreakMode> breakModeFromName(QStringView name);
QString lineSpacingName(LineSpacing spacing);
std::optional<LineSpacing> lineSpacingFromName(QStringView name);

struct FormatSettings {
    BreakMode breakMode = BreakMode::WordAndLineBreak;
    LineSpacing lineSpacing = LineSpacing::Single;
    // Index of the last pad column: a row closes once it holds this many characters
    // (a closing two-character piece makes it one longer, which still fits the
    // lastColumn + 1 cells). Values below 1 count as 1.
    int lastColumn = 54;
};

// What a run reports while it works; empty members are not called.
struct TranslationProgress {
    // A new phase begins, counting steps from 0 to maximum.
    std::function<void(qint64 maximum)> setMaximum;
    // The remaining percentage changed; value is the step when it is below the
    // maximum (else the maximum).
    std::function<void(qint64 value, int percent)> percentChanged;
};

// " Remaining: " and the percentage as the label shows it (" Remaining:  57%").
QString remainingText(int percent);

// The key text of the input lines in rows, every row ended by CR LF. The lines are
// lower-cased here; pass only the lines the first pass read.
QByteArray translateLines(std::span<const QStringView> lines, const FormatSettings& settings,
                          const TranslationProgress* progress = nullptr);

// The run as the first pass limits it: the lines up to the one that takes the text
// past limit characters (see gatherStatistics), all of them when limit is negative.
QByteArray translateInput(std::span<const QStringView> lines, const FormatSettings& settings,
                          qint64 limit = -1, const TranslationProgress* progress = nullptr);

namespace translation_detail {
class TranslationRun;
}

// The same run fed as a file is read, so that only the key text grows with the
// input: lines one after the other, a long line in pieces (the last with lineEnds
// set). The lines are lower-cased here. No progress is reported.
class TranslationStream {
public:
    explicit TranslationStream(const FormatSettings& settings);
    ~TranslationStream();
    TranslationStream(const TranslationStream&) = delete;
    TranslationStream& operator=(const TranslationStream&) = delete;

    // Room for the key text of about this many characters, taken at once: grown
    // step by step, a large text would for a moment be held twice.
    void reserve(qint64 characters);
    void add(QStringView piece, bool lineEnds);
    // The rows made so far, handed over in place of what `rows` held (whose room
    // the stream goes on with): they no longer change, so a caller may write them
    // out as the file is read and keep no more than two buffers, reused.
    void takeRows(QByteArray& rows);
    // The bytes of the rows made and not yet taken.
    qsizetype rowBytes() const;
    // The rest of the key text; the stream is used up.
    QByteArray finish();

private:
    std::unique_ptr<translation_detail::TranslationRun> run_;
};
