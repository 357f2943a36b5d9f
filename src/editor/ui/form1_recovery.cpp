// The recovery copy of the unsaved text: written within two seconds of a change,
// off the typing path, dropped once the text is saved, emptied or the editor ends
// cleanly, and offered back at the next start when it was not.
#include "app/services.h"
#include "app/ui/message_box.h"
#include "document/key_text_box.h"
#include "document/recovery_copy.h"
#include "editor/ui/form1.h"

#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QTimer>
#include <memory>
#include <optional>

namespace {

std::function<qint64()> steadyClock() {
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return [started] { return started->elapsed(); };
}

} // namespace

bool Form1::keepRecoveryCopy(std::function<qint64()> clock) {
    if (recovery_)
        return false;
    recovery_ = std::make_unique<RecoveryCopy>(RecoveryCopy::defaultFolder());
    recoveryClock_ = clock ? std::move(clock) : steadyClock();
    if (!recovery_->claim()) {
        setPanelText(1, tr("No recovery copy is kept: another editor keeps one, "
                           "or %1 cannot be made")
                            .arg(RecoveryCopy::defaultFolder()));
        return false;
    }
    const bool broughtBack = recovery_->exists() && bringBackRecoveryCopy();
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &Form1::writeRecoveryCopyWhenDue);
    timer->start(int(RecoveryCopy::kCheckMs));
    return broughtBack;
}

bool Form1::bringBackRecoveryCopy() {
    if (showMessage(services_, this, RecoveryCopy::prompt(), RecoveryCopy::title(),
                    QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Question) != QMessageBox::Yes) {
        recovery_->discard(Text1->revision());
        return false;
    }
    const RecoveryCopy::Found found = recovery_->read();
    if (!found.error.isEmpty()) {
        // The copy stays where it is until this session's own text replaces it.
        showFileProblem(found.error);
        return false;
    }
    const QScopedValueRollback quiet(followsBox_, false);
    Text1->setText(found.text);
    recovery_->markKept(Text1->revision());
    showReadText();
    return true;
}

void Form1::writeRecoveryCopyWhenDue() {
    if (!recovery_)
        return;
    const qint64 now = recoveryClock_();
    if (const std::optional<QString> error = recovery_->collectWrite(now)) {
        if (!error->isEmpty() && *error != recoveryError_)
            setPanelText(1, tr("Recovery copy not written: %1").arg(*error));
        recoveryError_ = *error;
    }
    // While Open reads, or the font makers run (the text waits for the new layout,
    // the box is empty), the box does not hold the document.
    if (reading_ || !loaded_)
        return;
    recovery_->noteRevision(Text1->revision(), now);
    if (recovery_->due(now))
        recovery_->startWrite(Text1->text());
}

void Form1::dropRecoveryCopy() {
    if (recovery_)
        recovery_->discard(Text1->revision());
}

bool Form1::textIsUnsaved() const {
    return Text1->length() > 0 && recovery_ && !recovery_->discarded(Text1->revision());
}
