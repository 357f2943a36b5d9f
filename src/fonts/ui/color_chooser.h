#pragma once

#include <QColor>
#include <optional>

struct Services;
class QWidget;

// The colour dialog of the font makers, behind one call so tests can answer it.
// A cancelled dialog gives no colour: the caller keeps the colour it had.
class ColorChooser {
public:
    // Shows the colour dialog opened on `initial`, or asks the services' colour
    // answerer when they have one; nullopt when the choice is cancelled.
    static std::optional<QColor> choose(const Services& services, const QColor& initial,
                                        QWidget* parent);
};
