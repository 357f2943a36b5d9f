#include "document/recovery_copy.h"

#include "app/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <new>

namespace {

const QString kFileName = QStringLiteral("unsaved.trd");
const QString kLockName = QStringLiteral("editor.lock");

constexpr QFileDevice::Permissions kUserOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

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

RecoveryCopy::~RecoveryCopy() = default;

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
    if (file.size() > kMaxBytes)
        return {{}, QStringLiteral("The copy is too large (%1 bytes).").arg(file.size())};
    QByteArray text;
    try {
        text = file.readAll();
    } catch (const std::bad_alloc&) {
        return {{}, QStringLiteral("Not enough memory to read the copy.")};
    }
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    if (text.contains('\0'))
        return {{}, QStringLiteral("The copy is damaged: it is not key text.")};
    return {text, {}};
}

void RecoveryCopy::noteRevision(quint64 revision, qint64 nowMs) {
    if (revision == seen_)
        return;
    seen_ = revision;
    changedAt_ = nowMs;
}

bool RecoveryCopy::due(qint64 nowMs) const {
    return claimed() && seen_ != kept_ && nowMs - changedAt_ >= kQuietMs;
}

QString RecoveryCopy::write(QByteArrayView text, qint64 nowMs) {
    if (!claimed())
        return QStringLiteral("Another editor keeps the recovery copy.");
    if (text.isEmpty()) {
        discard(seen_);
        return {};
    }
    const bool isNew = !exists();
    QString error = saveFile(filePath(), text);
    if (!error.isEmpty()) {
        changedAt_ = nowMs;
        return error;
    }
    // Later saves keep the file's mode, so it is set once.
    if (isNew)
        QFile::setPermissions(filePath(), kUserOnly);
    kept_ = seen_;
    return {};
}

void RecoveryCopy::markKept(quint64 revision) {
    seen_ = kept_ = revision;
}

void RecoveryCopy::discard(quint64 revision) {
    seen_ = kept_ = revision;
    if (claimed())
        QFile::remove(filePath());
}
