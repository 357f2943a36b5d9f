/*
 * Lets the services' answerer decide a message box when there is one, and otherwise runs a modal
 * box until a person presses a button.
 */
#include "app/ui/message_box.h"

#include "app/services.h"

QMessageBox::StandardButton showMessage(const Services& services, QWidget* parent,
                                        const QString& text, const QString& title,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::Icon icon,
                                        QMessageBox::StandardButton defaultButton) {
    // The answerer gets neither the parent nor the default button, so it must choose a button
    // itself.
    if (services.answerMessage) {
        return static_cast<QMessageBox::StandardButton>(
            services.answerMessage(text, title, static_cast<int>(buttons), static_cast<int>(icon)));
    }
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
