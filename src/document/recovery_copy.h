#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

class QLockFile;

// The recovery copy: the unsaved key text, kept in the user's state folder while
// the editor runs, so that a crash or a power cut does not take the session with
// it. It is the only thing the program keeps between runs.
//
// The copy is written a few quiet seconds after the last change (not on every key)
// and removed once the text is in a document, after New, and after a clean Exit.
// A copy found at start was left by an editor that did not end cleanly.
//
// Only one running editor keeps a copy: the first one takes the folder's lock. A
// lock left by a process that no longer runs is taken over.
class RecoveryCopy {
public:
    // The question at start when an earlier run left a copy.
    static QString prompt();
    static QString title();

    // The quiet time after the last change before the copy is written.
    static constexpr qint64 kQuietMs = 3000;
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
    // The text changed since it was last kept and has stood still for the quiet time.
    bool due(qint64 nowMs) const;
    // Writes the text as the copy (an empty text removes it), counting the last seen
    // revision as kept. Returns the system's reason when it could not be written;
    // the next try then waits for another quiet time.
    QString write(QByteArrayView text, qint64 nowMs);
    // The copy on disk holds the text at this revision (it was just brought back).
    void markKept(quint64 revision);
    // The text at this revision needs no copy (it was saved, emptied by New, or the
    // editor ends): the copy goes.
    void discard(quint64 revision);

private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    quint64 seen_ = 0;
    quint64 kept_ = 0;
    qint64 changedAt_ = 0;
};
