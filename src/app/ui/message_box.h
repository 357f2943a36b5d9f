#pragma once

#include <QMessageBox>

// Every message box of the program goes through here, so tests can answer them
// (set appState().MessageAnswerer) instead of a person.
QMessageBox::StandardButton
showMessage(QWidget* parent, const QString& text, const QString& title,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::Icon icon = QMessageBox::NoIcon,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
