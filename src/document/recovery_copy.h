#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <future>
#include <memory>
#include <optional>

class QLockFile;

// The recovery copy: the unsaved key text, kept in the user's state folder while
// the editor runs, so that a crash or a power cut does not take the session with
// it. It is the only thing the program keeps between runs.
//
// The copy is written within two seconds of the first change it does not hold,
// whether or not typing goes on, and removed once the text is in a document,
// after New, and after a clean Exit. A copy found at start was left by an editor
// that did not end cleanly. Writing a copy (a new file, synced, renamed over the
// old) takes milliseconds even for a page, so it runs on a thread of its own: the
// editor starts it and later collects how it went.
//
// Only one running editor keeps a copy: the first one takes the folder's lock. A
// lock left by a process that no longer runs is taken over.
class RecoveryCopy {
public:
    // The question at start when an earlier run left a copy.
    static QString prompt();
    static QString title();

    // How often the editor looks for changes (milliseconds), and how long after
    // the first change the copy does not hold it starts the write: a change is
    // in the copy at most kCheckMs + kDelayMs + the write's own time (well
    // under a quarter of a second) after it was made, within two seconds.
    static constexpr qint64 kCheckMs = 250;
    static constexpr qint64 kDelayMs = 1500;
    // A copy larger than this is not read back (documents are refused above it too).
    static constexpr qint64 kMaxBytes = qint64(256) * 1024 * 1024;

    // $XDG_STATE_HOME/talverin when that is an absolute path, else
    // $HOME/.local/state/talverin (as the XDG base directories say).
    static QString defaultFolder();
    static QString folderFor(const QString& xdgStateHome, const QString& home);

    explicit RecoveryCopy(const QString& folder);
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    QString filePath() const;

    // Takes the folder for this editor (making it, for the user only). False when
    // another running editor holds it, or the folder cannot be made: no copy is
    // kept then.
    bool claim();
    bool claimed() const;

    // A copy is on disk (left by an earlier run, or written by this one).
    bool exists() const;

    struct Found {
        QByteArray text;
        QString error; // empty when text holds the copy
    };
    // Reads the copy back. A copy that cannot be read, is too large or is not key
    // text (it holds NUL bytes) gives the reason instead.
    Found read() const;

    // The box's change counter, seen now (milliseconds of a steady clock).
    void noteRevision(quint64 revision, qint64 nowMs);
    // The text holds a change the copy does not, the first such change was seen
    // kDelayMs ago or more, and no write is under way.
    bool due(qint64 nowMs) const;
    // Starts writing the text, at the last seen revision, as the copy on a
    // thread of its own (an empty text removes the copy at once).
    void startWrite(QByteArray text);
    // When a write started before has ended: its failure (the system's reason;
    // the next try then waits for another kDelayMs), or an empty string for
    // success. Nothing while none has ended.
    std::optional<QString> collectWrite(qint64 nowMs);
    // Writes the text as the copy and waits for it: startWrite and collectWrite.
    QString write(QByteArrayView text, qint64 nowMs);
    // The copy on disk holds the text at this revision (it was just brought back).
    void markKept(quint64 revision);
    // The text at this revision needs no copy (it was saved, emptied by New, or the
    // editor ends): the copy goes, after any write under way has ended.
    void discard(quint64 revision);
    // The text at this revision is the one last discarded: nothing in it changed since
    // it was saved or emptied (or opened from a document into such a text).
    bool discarded(quint64 revision) const;

private:
    // Waits for a write under way, and forgets how it went.
    void abandonWrite();

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    quint64 seen_ = 0;               // the last revision seen
    quint64 kept_ = 0;               // the revision the copy on disk holds
    quint64 discarded_ = 0;          // the revision last discarded
    std::optional<quint64> writing_; // the revision a write under way holds
    std::future<QString> write_;
    qint64 firstChangeAt_ = 0; // when the first change not in the copy was seen
};
