/*
 * Gets a colour from the services' answerer, bypassing the dialog, or else from Qt's dialog, whose
 * invalid colour on cancel becomes nullopt.
 */
#include "fonts/ui/color_chooser.h"

#include "app/services.h"

#include <QColorDialog>

std::optional<QColor> ColorChooser::choose(const Services& services, const QColor& initial,
                                           QWidget* parent) {
    if (services.answerColor)
        return services.answerColor(initial);
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}
