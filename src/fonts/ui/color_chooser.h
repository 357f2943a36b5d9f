#pragma once

#include <QColor>
#include <functional>
#include <optional>

class QWidget;

// The colour dialog of the font makers, behind one call so tests can answer it.
// A cancelled dialog gives no colour: the caller keeps the colour it had.
class ColorChooser {
public:
    using Answerer = std::function<std::optional<QColor>(const QColor& initial)>;

    // Shows the colour dialog opened on `initial`; nullopt when the user cancels.
    static std::optional<QColor> choose(const QColor& initial, QWidget* parent);

    // Replaces the dialog with `answerer` (tests); an empty function restores it.
    static void setAnswerer(Answerer answerer);

    // Answers every choose() with `answerer` while it lives.
    class ScopedAnswer {
    public:
        explicit ScopedAnswer(Answerer answerer) { setAnswerer(std::move(answerer)); }
        ~ScopedAnswer() { setAnswerer(nullptr); }
        ScopedAnswer(const ScopedAnswer&) = delete;
        ScopedAnswer& operator=(const ScopedAnswer&) = delete;
    };
};
