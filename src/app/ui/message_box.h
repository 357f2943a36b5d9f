#pragma once

#include <QMessageBox>

struct Services;

// Every message box of the program goes through here, so that the services'
// answerer (a test's) can answer it instead of a person.
QMessageBox::StandardButton
showMessage(const Services& services, QWidget* parent, const QString& text, const QString& title,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::Icon icon = QMessageBox::NoIcon,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
