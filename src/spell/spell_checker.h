#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <future>
#include <memory>
#include <optional>

class Hunspell;

// The Hungarian dictionary, through Hunspell, asked about key-text words.
//
// A word is asked in its Hungarian orthography in capitals (hungarianSpelling), so
// that names are accepted as well as common words, and converted to the
// dictionary's own encoding (its SET line). Every distinct word is asked once:
// the answers are kept by the word's keys.
class SpellChecker {
public:
    // Words longer than this are not looked up: no Hungarian word is, and the
    // dictionary would refuse them anyway.
    static constexpr qsizetype kMaxWordKeys = 90;
    static constexpr int kMaxSuggestions = 8;

    // The dictionary `dicPath` (the .dic file; its .aff lies beside it). Its files
    // are looked at now; Hunspell reads them at the first question.
    explicit SpellChecker(const QString& dicPath);
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // Starts reading the dictionary on a thread of its own, so that the first
    // question finds it read (it takes a good part of a second).
    void preload();

    // False when the dictionary is missing or broken; error() then says why.
    bool isOpen() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

    // The word spelled right, ignored or added.
    bool isCorrect(QByteArrayView keys);
    // The answer kept for the word, without asking the dictionary: nothing when the
    // word has not been asked yet.
    std::optional<bool> knownVerdict(QByteArrayView keys) const;
    // Up to eight suggestions in Hungarian orthography, upper case, each one the
    // translator can turn back into keys.
    QStringList suggestions(QByteArrayView keys);

    // Accepts the word from now on (until this checker ends).
    void ignore(QByteArrayView keys);
    // Accepts a word in Hungarian orthography from now on, as the dictionary's own.
    void addWord(const QString& spelling);

    // Distinct words asked of the dictionary so far.
    qsizetype wordsAsked() const { return asked_; }

private:
    Hunspell& engine();
    std::string encoded(const QString& text) const;
    QString decoded(const std::string& bytes) const;

    QString dicPath_;
    QString affPath_;
    std::unique_ptr<Hunspell> hunspell_;
    std::future<std::unique_ptr<Hunspell>> loading_;
    QStringList added_; // words added before the dictionary was read
    QString error_;
    QByteArray encoding_; // the dictionary's SET, e.g. "UTF-8" or "ISO8859-2"
    bool utf8_ = true;
    QHash<QByteArray, bool> verdicts_;
    QHash<QByteArray, QStringList> suggested_;
    QSet<QString> ignored_;
    qsizetype asked_ = 0;
};

// The Hungarian dictionary of the system (Debian's hunspell-hu), or the first
// place it is usually found when it is not installed.
QString defaultDictionaryPath();
