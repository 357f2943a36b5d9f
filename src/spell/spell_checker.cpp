/*
 * Judges key words and suggests replacements with Hunspell. The constructor only checks the files
 * and the encoding and leaves a reason in error_; the dictionary itself is read at the first real
 * question, or ahead of it on the thread that preload() starts. Keys become a Hungarian spelling
 * and then bytes in the dictionary's encoding. Verdicts and suggestions are remembered by keys,
 * and ignoring or adding a word throws the verdicts away.
 */
#include "spell/spell_checker.h"

#include "spell/orthography.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <hunspell.hxx>
#include <iconv.h>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("SpellChecker", text);
}

// The .aff file beside a .dic file.
QString affixPath(const QString& dicPath) {
    QString base = dicPath;
    if (base.endsWith(QLatin1String(".dic")))
        base.chop(4);
    return base + QStringLiteral(".aff");
}

// A .dic file begins with the number of its words; a file that does not is no
// dictionary (empty, cut short, something else).
bool looksLikeWordList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray first = file.readLine(64).trimmed();
    bool ok = false;
    const qint64 count = first.toLongLong(&ok);
    // A count with nothing after it is refused too.
    return ok && count > 0 && !file.atEnd();
}

// The encoding named on the affix file's SET line ("ISO8859-1" when it has none,
// as Hunspell takes it).
QByteArray affixEncoding(const QString& affPath) {
    QFile file(affPath);
    // An empty name makes the constructor report the dictionary as unreadable.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(4096).trimmed();
        if (line.startsWith("SET ") || line.startsWith("SET\t"))
            return line.mid(4).trimmed();
    }
    return "ISO8859-1";
}

// iconv_open's failure, a pointer of all ones.
bool failedOpen(iconv_t cd) {
    return reinterpret_cast<std::intptr_t>(cd) == -1;
}

// Returns an empty string on failure, so callers must treat empty as a word that cannot be
// converted.
std::string iconvText(const QByteArray& to, const QByteArray& from, QByteArrayView in) {
    iconv_t cd = iconv_open(to.constData(), from.constData());
    if (failedOpen(cd))
        return {};
    // Four bytes for each input byte, and a few spare. Should that run out, iconv fails and the
    // result is empty, not cut short.
    std::string out(size_t(in.size()) * 4 + 4, '\0');
    // iconv takes a pointer to non-const text but does not write to the input.
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = size_t(in.size());
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == size_t(-1))
        return {};
    out.resize(out.size() - outLeft);
    return out;
}

bool canConvert(const QByteArray& encoding) {
    iconv_t cd = iconv_open(encoding.constData(), "UTF-8");
    if (failedOpen(cd))
        return false;
    iconv_close(cd);
    return true;
}

// A look-up key over the caller's bytes, without a copy.
QByteArray rawKeys(QByteArrayView keys) {
    // The array is valid only while the caller's bytes are, so it serves look-ups; what is stored
    // in the tables is copied with toByteArray().
    return QByteArray::fromRawData(keys.data(), keys.size());
}

} // namespace

SpellChecker::SpellChecker(const QString& dicPath)
    : dicPath_(dicPath), affPath_(affixPath(dicPath)) {
    const QString& aff = affPath_;
    if (!QFileInfo(dicPath).isFile() || !QFileInfo(aff).isFile()) {
        error_ = tr("No Hungarian dictionary found: install the package hunspell-hu");
        return;
    }
    encoding_ = affixEncoding(aff);
    if (!looksLikeWordList(dicPath) || encoding_.isEmpty()) {
        error_ = tr("The Hungarian dictionary cannot be read: reinstall the package hunspell-hu");
        return;
    }
    utf8_ = encoding_.compare("UTF-8", Qt::CaseInsensitive) == 0;
    if (!utf8_ && !canConvert(encoding_)) {
        error_ = tr("The Hungarian dictionary's encoding is not known: reinstall the package "
                    "hunspell-hu");
        return;
    }
}

SpellChecker::~SpellChecker() {
    if (loading_.valid())
        loading_.wait();
}

void SpellChecker::preload() {
    // A second call does nothing: loading_ stays valid until engine() takes the result, and from
    // then on hunspell_ is set.
    if (!isOpen() || hunspell_ || loading_.valid())
        return;
    // The task gets its own copies of the encoded paths and does not touch this object, so only
    // the finished dictionary passes between the threads.
    loading_ = std::async(std::launch::async,
                          [aff = QFile::encodeName(affPath_), dic = QFile::encodeName(dicPath_)] {
                              return std::make_unique<Hunspell>(aff.constData(), dic.constData());
                          });
}

Hunspell& SpellChecker::engine() {
    if (!hunspell_) {
        // get() waits for a load still running and leaves loading_ invalid, so the result is taken
        // once.
        hunspell_ = loading_.valid()
                        ? loading_.get()
                        : std::make_unique<Hunspell>(QFile::encodeName(affPath_).constData(),
                                                     QFile::encodeName(dicPath_).constData());
        // Words added before the dictionary was read go in now, ahead of the first question. One
        // that the encoding cannot hold is dropped.
        for (const QString& word : std::as_const(added_)) {
            if (const std::string w = encoded(word); !w.empty())
                hunspell_->add(w);
        }
        added_.clear();
    }
    return *hunspell_;
}

std::string SpellChecker::encoded(const QString& text) const {
    const QByteArray utf8 = text.toUtf8();
    if (utf8_)
        return utf8.toStdString();
    return iconvText(encoding_, "UTF-8", utf8);
}

QString SpellChecker::decoded(const std::string& bytes) const {
    if (utf8_)
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    const std::string utf8 =
        iconvText("UTF-8", encoding_, QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

bool SpellChecker::isCorrect(QByteArrayView keys) {
    // Without a usable dictionary every word passes, so nothing is marked.
    if (!isOpen() || keys.isEmpty())
        return true;
    if (const auto it = verdicts_.constFind(rawKeys(keys)); it != verdicts_.cend())
        return *it;
    const QString spelling = hungarianSpelling(keys);
    bool correct = ignored_.contains(spelling);
    // An ignored word is right at any length. Any other word longer than kMaxWordKeys is wrong
    // without Hunspell being asked, and so is one the encoding cannot hold.
    if (!correct && keys.size() <= kMaxWordKeys) {
        const std::string word = encoded(spelling);
        correct = !word.empty() && engine().spell(word);
    }
    // Counts the verdicts worked out here, not those answered from the table.
    ++asked_;
    verdicts_.insert(keys.toByteArray(), correct);
    return correct;
}

// Never reads the dictionary or asks Hunspell; an empty result means isCorrect() has yet to judge
// these keys.
std::optional<bool> SpellChecker::knownVerdict(QByteArrayView keys) const {
    if (!isOpen() || keys.isEmpty())
        return true;
    if (const auto it = verdicts_.constFind(rawKeys(keys)); it != verdicts_.cend())
        return *it;
    return std::nullopt;
}

QStringList SpellChecker::suggestions(QByteArrayView keys) {
    if (!isOpen() || keys.isEmpty() || keys.size() > kMaxWordKeys)
        return {};
    if (const auto it = suggested_.constFind(rawKeys(keys)); it != suggested_.cend())
        return *it;
    QStringList out;
    const std::string word = encoded(hungarianSpelling(keys));
    if (!word.empty()) {
        for (const std::string& s : engine().suggest(word)) {
            const QString upper = decoded(s).toUpper();
            // Capitals make suggestions that differ only in case into one, and a suggestion that
            // the keys cannot spell is left out.
            if (!upper.isEmpty() && !out.contains(upper) && !keysOfSpelling(upper).isEmpty())
                out << upper;
            if (out.size() == kMaxSuggestions)
                break;
        }
    }
    // An empty list is remembered as well, so a word without suggestions is not looked up twice.
    suggested_.insert(keys.toByteArray(), out);
    return out;
}

void SpellChecker::ignore(QByteArrayView keys) {
    // Stored by spelling, so different keys that spell the same word are ignored together.
    ignored_.insert(hungarianSpelling(keys));
    // The word usually has a wrong verdict stored already, which would otherwise be found before
    // the ignored set is looked at.
    verdicts_.clear();
}

void SpellChecker::addWord(const QString& spelling) {
    if (!isOpen())
        return;
    // Lower case, as the dictionary keeps its common words: the word in capitals
    // is then accepted too. Before the dictionary is read the word waits.
    if (hunspell_) {
        if (const std::string word = encoded(spelling.toLower()); !word.empty())
            hunspell_->add(word);
    } else {
        // This also covers a load still running on its thread: the word is kept here until
        // engine() has taken the dictionary over.
        added_ << spelling.toLower();
    }
    // Verdicts from before the word was added would keep it marked.
    verdicts_.clear();
}

QString defaultDictionaryPath() {
    const QStringList places = {QStringLiteral("/usr/share/hunspell/hu_HU.dic"),
                                QStringLiteral("/usr/share/myspell/dicts/hu_HU.dic"),
                                QStringLiteral("/usr/share/myspell/hu_HU.dic")};
    for (const QString& place : places) {
        if (QFileInfo(place).isFile())
            return place;
    }
    // With no dictionary installed the first place is returned all the same, and a SpellChecker
    // made with it reports the missing package.
    return places.first();
}
