/*
 * Keeps unsaved text in one file of a per-user folder, guarded by a lock file, and decides when
 * that file is out of date. claim comes first: without the lock nothing is written or removed.
 * After that noteRevision reports changes, due says when enough time has passed, startWrite hands
 * the text to a thread and collectWrite takes the result. The revisions last seen, on disk and
 * being written tie these calls together; the writing thread does not touch them and works on its
 * own copies of path and text.
 */
#include "document/recovery_copy.h"

#include "app/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <chrono>
#include <new>

namespace {

const QString kFileName = QStringLiteral("unsaved.trd");
const QString kLockName = QStringLiteral("editor.lock");

constexpr QFileDevice::Permissions kUserOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

QString RecoveryCopy::prompt() {
    return QCoreApplication::translate(
        "RecoveryCopy", "Text that was not saved was found from the last session.\r\n"
                        "Do you want it back on the Write-Pads?");
}

QString RecoveryCopy::title() {
    return QCoreApplication::translate("RecoveryCopy", "Unsaved Text Found");
}

QString RecoveryCopy::folderFor(const QString& xdgStateHome, const QString& home) {
    // A relative XDG path is to be ignored, as the base directory rules say.
    const QString base = QDir::isAbsolutePath(xdgStateHome)
                             ? xdgStateHome
                             : QDir(home).filePath(QStringLiteral(".local/state"));
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("talverin")));
}

QString RecoveryCopy::defaultFolder() {
    const QString home = qEnvironmentVariable("HOME", QDir::homePath());
    return folderFor(qEnvironmentVariable("XDG_STATE_HOME"), home);
}

RecoveryCopy::RecoveryCopy(const QString& folder) : folder_(folder) {}

RecoveryCopy::~RecoveryCopy() {
    // Runs before the members go, so a write ends while the lock is still held. The file itself
    // stays on disk; discard is what removes it.
    abandonWrite();
}

QString RecoveryCopy::filePath() const {
    return QDir(folder_).filePath(kFileName);
}

bool RecoveryCopy::claim() {
    if (claimed())
        return true;
    if (!QDir().mkpath(folder_))
        return false;
    // The folder holds unsaved writing: only its owner may look in.
    QFile::setPermissions(folder_, kUserOnly | QFileDevice::ExeOwner);
    auto lock = std::make_unique<QLockFile>(QDir(folder_).filePath(kLockName));
    // Held for the editor's whole life: only a dead owner's lock is taken over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    // Stored only once it is taken, so claimed() stays false after a failed try and claim can be
    // called again.
    lock_ = std::move(lock);
    return true;
}

bool RecoveryCopy::claimed() const {
    return lock_ && lock_->isLocked();
}

bool RecoveryCopy::exists() const {
    return QFileInfo(filePath()).isFile();
}

RecoveryCopy::Found RecoveryCopy::read() const {
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    // Checked before reading, so an oversized file is not loaded; exactly 256 MiB still passes.
    if (file.size() > kMaxBytes)
        return {{},
                QCoreApplication::translate("RecoveryCopy", "The copy is too large (%1 bytes).")
                    .arg(file.size())};
    QByteArray text;
    try {
        text = file.readAll();
    } catch (const std::bad_alloc&) {
        return {{},
                QCoreApplication::translate("RecoveryCopy", "Not enough memory to read the copy.")};
    }
    // readAll has no error result of its own: without this test a failed read would pass for a
    // shorter text.
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    if (text.contains('\0'))
        return {{},
                QCoreApplication::translate("RecoveryCopy",
                                            "The copy is damaged: it is not key text.")};
    return {text, {}};
}

// While a write is under way, a new change is measured against the revision being written, not the
// one on disk. If 5 is kept and 6 is seen at 1000 ms, 7 at 1200 ms leaves the start at 1000, and
// due turns true at 2500.
void RecoveryCopy::noteRevision(quint64 revision, qint64 nowMs) {
    if (revision == seen_)
        return;
    // Only the first change the copy will not hold starts the count: steady
    // typing must not put the copy off.
    if (seen_ == writing_.value_or(kept_))
        firstChangeAt_ = nowMs;
    seen_ = revision;
}

bool RecoveryCopy::due(qint64 nowMs) const {
    return claimed() && !writing_ && seen_ != kept_ && nowMs - firstChangeAt_ >= kDelayMs;
}

namespace {

QString writeCopyFile(const QString& path, const QByteArray& text) {
    // Asked before saving, since after a successful save the file exists in either case.
    const bool isNew = !QFileInfo::exists(path);
    QString error = saveFile(path, text);
    // Later saves keep the file's mode, so it is set once.
    if (error.isEmpty() && isNew)
        QFile::setPermissions(path, kUserOnly);
    return error;
}

} // namespace

void RecoveryCopy::startWrite(QByteArray text) {
    // One write at a time: an older one that ended later would put its text over the newer copy.
    abandonWrite();
    if (!claimed())
        return;
    if (text.isEmpty()) {
        discard(seen_);
        return;
    }
    // The text is taken to be at the last seen revision, so noteRevision must have been called for
    // it before.
    writing_ = seen_;
    write_ = std::async(std::launch::async, writeCopyFile, filePath(), std::move(text));
}

std::optional<QString> RecoveryCopy::collectWrite(qint64 nowMs) {
    if (!writing_ || write_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    // After a failure kept_ keeps its old value, so an unsaved change comes due again 1500 ms from
    // now.
    const QString error = write_.get();
    if (error.isEmpty())
        kept_ = *writing_;
    else
        firstChangeAt_ = nowMs; // tried again after another delay
    writing_.reset();
    return error;
}

QString RecoveryCopy::write(QByteArrayView text, qint64 nowMs) {
    if (!claimed())
        return QCoreApplication::translate("RecoveryCopy",
                                           "Another editor keeps the recovery copy.");
    startWrite(text.toByteArray());
    // Empty text leaves no write to wait for: startWrite has called discard instead.
    if (!writing_)
        return {};
    write_.wait();
    return collectWrite(nowMs).value_or(QString());
}

void RecoveryCopy::abandonWrite() {
    if (write_.valid())
        write_.wait();
    write_ = {};
    writing_.reset();
}

void RecoveryCopy::markKept(quint64 revision) {
    abandonWrite();
    seen_ = kept_ = revision;
}

void RecoveryCopy::discard(quint64 revision) {
    // The wait must come before the removal, or a write still running could put the file back.
    abandonWrite();
    seen_ = kept_ = discarded_ = revision;
    // Without the lock the file may be another editor's copy, so it is left alone.
    if (claimed())
        QFile::remove(filePath());
}

bool RecoveryCopy::discarded(quint64 revision) const {
    return revision == discarded_;
}
