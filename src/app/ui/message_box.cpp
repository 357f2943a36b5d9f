/*
 * Lets appState().MessageAnswerer answer a message when it is set, and otherwise runs a modal box
 * and returns its button.
 */
#include "app/ui/message_box.h"

#include "app/app_state.h"

QMessageBox::StandardButton showMessage(QWidget* parent, const QString& text, const QString& title,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::Icon icon,
                                        QMessageBox::StandardButton defaultButton) {
    if (appState().MessageAnswerer) {
        // The answerer receives neither the parent nor the default button; its integer is taken as
        // the button value.
        return static_cast<QMessageBox::StandardButton>(appState().MessageAnswerer(
            text, title, static_cast<int>(buttons), static_cast<int>(icon)));
    }
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
