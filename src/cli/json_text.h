#pragma once

#include <QByteArray>
#include <QString>

// Appends text as a JSON string: quotes, backslashes and control characters
// escaped, the rest UTF-8.
void appendJsonString(QByteArray& out, const QString& text);
