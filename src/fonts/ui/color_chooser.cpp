/*
 * Asks one program-wide answer function for the colour if it is set, and otherwise Qt's dialog,
 * whose invalid colour on cancel becomes nullopt.
 */
#include "fonts/ui/color_chooser.h"

#include <QColorDialog>

namespace {
ColorChooser::Answerer& answerer() {
    static ColorChooser::Answerer instance;
    return instance;
}
} // namespace

std::optional<QColor> ColorChooser::choose(const QColor& initial, QWidget* parent) {
    // A nullopt from the answerer is passed on and does not open the dialog.
    if (answerer())
        return answerer()(initial);
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void ColorChooser::setAnswerer(Answerer answerer_) {
    answerer() = std::move(answerer_);
}
