#pragma once

#include <QString>
#include <QStringList>

// The user's own word list, kept between runs: one word a line (UTF-8, lower case),
// in the user's data folder. Words added with "Add to Dictionary" go here.
class PersonalWords {
public:
    explicit PersonalWords(QString path);

    // talverin/personal-words.txt in the user's data folder.
    static QString defaultPath();

    // The words in the file (none when it does not exist or cannot be read).
    QStringList load() const;
    // Adds a word and writes the list. Returns the system's reason when the file
    // could not be written, else an empty string.
    QString add(const QString& word);

    const QString& path() const { return path_; }

private:
    QString path_;
};
