#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

class KeyTextBox;

// Document files (".trd"): key text as 8-bit bytes, lines separated by CR LF.
//
// Reading never touches the editor: it returns the text to append, so a file that
// cannot be read leaves the present text as it was.
namespace document_file {

// The file dialogs' filter and the messages of the file commands, in the
// user's language.
QString filter();
QString wrongKindPrompt();
QString wrongKindTitle();
QString foldPrompt();
QString foldTitle();
QString problemTitle();
QString newPrompt();
QString newTitle();
QString exitPrompt();
QString exitTitle();

// "Description of problem: " + description, the text of the file/drive message.
QString problemText(const QString& description);

// True when the last three characters of the name, in lower case, are "trd". Other
// names get the wrong-kind question before they are read.
bool isTranslatedFileName(const QString& path);

// Files larger than this are refused with a message instead of being read.
inline constexpr qint64 kMaxDocumentBytes = qint64(256) * 1024 * 1024;

struct ReadOptions {
    // Lines longer than this are cut after this many characters (LastColumn, one
    // less than a pad row holds). Values below 1 are taken as 1.
    qsizetype foldWidth = 1;
    // Characters already in the key text; progress counts them as read.
    qsizetype presentLength = 0;
    // Asked once, at the first fold; false stops reading, keeping what was read.
    std::function<bool()> confirmFold;
    // Called now and then while reading (value, maximum); the maximum is the file's
    // length + 5 and the value never passes it.
    std::function<void(qint64 value, qint64 maximum)> progress;
};

struct ReadResult {
    enum class Status {
        Complete, // the whole file was read
        Stopped,  // the fold question was answered No; text holds what to keep
        Failed,   // error holds the description, naming the file; text is empty
    };
    Status status = Status::Failed;
    QByteArray text; // the lines read, each followed by CR LF
    QString error;
    qint64 folds = 0;
};

// Reads a document. Lines end at CR LF, LF or a lone CR; every line read gets CR LF,
// the last one too. Only regular files are read; a file holding NUL bytes is not
// key text and is refused.
ReadResult readDocument(const QString& path, const ReadOptions& options);

// Appends what was read to the key text and puts the caret at the start, as Open
// leaves the box.
void appendToKeyText(KeyTextBox& box, const QByteArray& text);

// Writes the key text unchanged through a save file, so a failed save leaves any old
// file as it was. Returns the error's description, or an empty string on success.
QString saveDocument(const QString& path, QByteArrayView text);

} // namespace document_file
