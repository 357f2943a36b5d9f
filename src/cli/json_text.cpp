/*
 * Builds JSON strings byte by byte from the text's UTF-8 form.
 */
#include "cli/json_text.h"

#include <cstdio>

void appendJsonString(QByteArray& out, const QString& text) {
    out += '"';
    for (const char ch : text.toUtf8()) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters.
        const auto c = uchar(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    out += '"';
}
