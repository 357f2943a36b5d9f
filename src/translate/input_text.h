#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// Input text files: UTF-8 when the bytes are valid UTF-8, else Windows-1250 (the
// Central European code page older Hungarian files were written in).

// The bytes as UTF-8, a leading byte-order mark skipped; nothing when they are not
// valid UTF-8 (overlong forms, surrogates and cut-off sequences included).
std::optional<QString> decodeUtf8Strict(QByteArrayView bytes);

// The bytes as Windows-1250; the five unassigned values give U+FFFD.
QString decodeWindows1250(QByteArrayView bytes);

// UTF-8 if valid, else Windows-1250.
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
    InputText(InputText&&) = default;
    InputText& operator=(InputText&&) = default;
    InputText(const InputText&) = delete;
    InputText& operator=(const InputText&) = delete;

    const QString& text() const { return text_; }
    const std::vector<QStringView>& lines() const { return lines_; }

private:
    QString text_;
    std::vector<QStringView> lines_;
};

// Reads and decodes a whole file. On failure gives nothing and the system's
// description of the problem in error.
std::optional<InputText> readInputFile(const QString& path, QString* error = nullptr);
