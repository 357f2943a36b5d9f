#pragma once

#include "translate/input_decoding.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// Input text files, decoded as input_decoding.h tells.

// The bytes as UTF-8, a leading byte-order mark skipped; nothing when they are not
// valid UTF-8 (overlong forms, surrogates and cut-off sequences included).
std::optional<QString> decodeUtf8Strict(QByteArrayView bytes);

// The bytes as Windows-1250; the five unassigned values give U+FFFD.
QString decodeWindows1250(QByteArrayView bytes);

// The text of a whole file's bytes (see decodeInput).
QString decodeInputText(QByteArrayView bytes);

// The lines of a text: each ends at CR LF, LF or a lone CR; a last line without a
// line end counts, an empty text has no lines. The views point into text.
std::vector<QStringView> splitLines(QStringView text);

// A decoded input file and its lines. Moving keeps the lines valid; copying is
// not offered because the lines point into the text.
class InputText {
public:
    InputText() = default;
    explicit InputText(QString text);
    explicit InputText(DecodedInput decoded);
    InputText(InputText&&) = default;
    InputText& operator=(InputText&&) = default;
    InputText(const InputText&) = delete;
    InputText& operator=(const InputText&) = delete;

    const QString& text() const { return text_; }
    const std::vector<QStringView>& lines() const { return lines_; }
    InputEncoding encoding() const { return encoding_; }
    qint64 unreadableBytes() const { return unreadableBytes_; }

private:
    QString text_;
    InputEncoding encoding_ = InputEncoding::Utf8;
    qint64 unreadableBytes_ = 0;
    std::vector<QStringView> lines_;
};

// Reads and decodes a file: all of it, or with maxBytes of zero or more only its
// first maxBytes bytes. On failure (a file that is not a regular one, changed while
// it was read, or too large for the memory) gives nothing and the description of
// the problem in error.
std::optional<InputText> readInputFile(const QString& path, QString* error = nullptr,
                                       qint64 maxBytes = -1);
