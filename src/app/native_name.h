#pragma once

#include <QByteArray>
#include <QString>

// File names are the system's bytes, which need not be valid UTF-8 (an old
// Latin-2 name from the command line). As text, each byte that is not part of a
// valid UTF-8 sequence is kept as the lone low surrogate U+DC80 + (byte - 0x80),
// which no valid text holds, so the name turns back into the very same bytes.

// The text of a command-line argument, its stray bytes kept as above.
QString argumentText(const QByteArray& bytes);

// The system's bytes of a name or message made by argumentText (for any other
// text, its UTF-8 as QFile::encodeName gives it).
QByteArray nativeName(const QString& text);
