#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class KeyTextBox;

// The arguments shared by `talverin-cli find`, `count` and `replace`:
// FILE.trd, key texts, --from POS, --previous, --columns N, -o OUT, --json.
struct FindArgs {
    QString file;
    QList<QByteArray> texts; // the key texts after FILE, checked
    qsizetype from = 1;      // SearchStart, 1-based
    bool previous = false;
    int columns = 55; // pad columns; the document folds at columns - 1
    QString output;
    bool json = false;
};

// What a command accepts: its name, how many key texts, which options.
struct FindCommandSyntax {
    const char* name;
    int textCount;
    bool takesFrom;
    bool takesPrevious;
    bool needsOutput;
    bool takesEmptyFind; // an empty first text finds nothing, as in the window
    const char* usage;   // the --help text, in English (translated in context talverin-cli)
};

// The parsed arguments, or nothing with a one-line reason in *error. The texts hold
// what the find window's boxes take: printable ASCII characters (those outside the
// key-text alphabet too), no line break. The first may be empty only where the
// syntax takes that.
std::optional<FindArgs> parseFindArgs(const FindCommandSyntax& syntax, const QStringList& args,
                                      QString* error);

// Loads a document as the editor's Open loads it into an empty key-text box of
// `columns` columns (lines longer than columns - 1 are folded). False with the
// reason in *error when the file cannot be read.
bool loadDocument(const QString& path, int columns, KeyTextBox& box, QString* error);
