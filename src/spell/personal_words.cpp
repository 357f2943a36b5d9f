/*
 * Keeps the word list as a plain text file and nothing in memory: adding a word reads the file,
 * appends to the list and writes it back whole.
 */
#include "spell/personal_words.h"

#include "app/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

PersonalWords::PersonalWords(QString path) : path_(std::move(path)) {}

QString PersonalWords::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/talverin/personal-words.txt");
}

QStringList PersonalWords::load() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Trimming also drops a CR, and the empty piece after the final line break is skipped.
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

QString PersonalWords::add(const QString& word) {
    QStringList words = load();
    const QString lower = word.toLower();
    // A word already listed counts as success and nothing is written.
    if (words.contains(lower))
        return {};
    words << lower;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    return saveFile(path_, (words.join(u'\n') + u'\n').toUtf8());
}
