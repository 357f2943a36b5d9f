// The File menu's document commands: New, Open, Save and Exit, with their questions.
#include "app/services.h"
#include "app/ui/busy_cursor.h"
#include "app/ui/help.h"
#include "app/ui/message_box.h"
#include "document/document_file.h"
#include "document/key_text_box.h"
#include "editor/ui/form1.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <climits>
#include <utility>

namespace {

// How often reading a document shows its progress (milliseconds).
constexpr qint64 ProgressStepMs = 40;

// Shows a read's progress on the bar, whose range is an int: large maxima are
// scaled down.
void showProgress(QProgressBar* bar, qint64 value, qint64 maximum) {
    const qint64 scale = maximum / INT_MAX + 1;
    bar->setRange(0, int(maximum / scale));
    bar->setValue(int(value / scale));
}

// The Exit question has Cancel as its default button, which the shared message
// seam cannot say; answered by the test seam like every other message.
QMessageBox::StandardButton askBeforeExit(const Services& services, QWidget* parent) {
    return showMessage(services, parent, document_file::exitPrompt(), document_file::exitTitle(),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                       QMessageBox::Question, QMessageBox::Cancel);
}

} // namespace

QString Form1::askFileName(FileDialogKind kind) {
    if (kind == FileDialogKind::Open && openPathAnswer_)
        return *std::exchange(openPathAnswer_, std::nullopt);
    if (hooks_ && hooks_->fileDialog)
        return hooks_->fileDialog(kind);
    QFileDialog dialog(this);
    dialog.setNameFilter(document_file::filter());
    if (kind == FileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("trd"));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void Form1::showFileProblem(const QString& description) {
    showMessage(services_, this, document_file::problemText(description),
                document_file::problemTitle(), QMessageBox::Ok, QMessageBox::Critical);
}

bool Form1::SaveDocument() {
    const QString path = askFileName(FileDialogKind::Save);
    if (path.isEmpty())
        return false;
    const QString error = document_file::saveDocument(path, Text1->text());
    if (!error.isEmpty()) {
        showFileProblem(error);
        return false;
    }
    dropRecoveryCopy();
    return true;
}

bool Form1::OpenDocument() {
    const QString path = askFileName(FileDialogKind::Open);
    if (path.isEmpty())
        return false;
    if (!document_file::isTranslatedFileName(path) &&
        showMessage(services_, this, document_file::wrongKindPrompt(),
                    document_file::wrongKindTitle(), QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Warning) != QMessageBox::Yes) {
        return false;
    }

    // Pending events are let through while reading so the window repaints, but no
    // input: a second command must not start on a half-read document.
    const BusyCursor busy;
    reading_ = true;
    document_file::ReadOptions options;
    options.foldWidth = grid_.LastColumn;
    options.presentLength = Text1->length();
    // The bar stays on top of every window: it steps aside while a question is up.
    options.confirmFold = [this] {
        prbBusy->hide();
        return showMessage(services_, this, document_file::foldPrompt(), document_file::foldTitle(),
                           QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::Information) == QMessageBox::Yes;
    };
    // The bar and the pending events are seen to every ProgressStepMs, not at every
    // block read: each repaint of the bar waits for the display, and a big file is
    // read in hundreds of blocks.
    QElapsedTimer sinceShown;
    options.progress = [this, &sinceShown](qint64 value, qint64 maximum) {
        if (sinceShown.isValid() && sinceShown.elapsed() < ProgressStepMs && value < maximum)
            return;
        sinceShown.start();
        if (!prbBusy->isVisible()) {
            prbBusy->show();
            prbBusy->raise();
        }
        showProgress(prbBusy, value, maximum);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const document_file::ReadResult result = document_file::readDocument(path, options);
    reading_ = false;

    if (result.status == document_file::ReadResult::Status::Failed) {
        prbBusy->hide();
        showFileProblem(result.error);
        return false;
    }
    document_file::appendToKeyText(*Text1, result.text);
    return true;
}

void Form1::fileOpen() {
    if (reading_)
        return;
    // A document opened into a text with nothing unsaved needs no recovery copy
    // until it changes; one opened after unsaved changes keeps them recoverable.
    const bool unsaved = textIsUnsaved();
    // The text read is drawn once, by showReadText.
    const QScopedValueRollback quiet(followsBox_, false);
    if (OpenDocument()) {
        showReadText();
        if (!unsaved)
            dropRecoveryCopy();
    }
    prbBusy->hide();
}

void Form1::showReadText() {
    // The view stands where the caret is, at the start: the scroll bar follows it
    // without a redraw of its own, then the pads are drawn once.
    ScrollSync = false;
    vsbHu->setMaximum(int(std::min<qsizetype>(Text1->lineCount(), INT_MAX)));
    vsbHu->setValue(int(std::min<qsizetype>(Text1->firstVisibleLine(), INT_MAX)));
    ScrollSync = true;
    RefreshWritePads();
    if (Text1->length() > 0) {
        TurnOn();
        sendUpKey();
    }
}

void Form1::fileSave() {
    if (!reading_)
        SaveDocument();
}

bool Form1::offerToSave() {
    return Text1->length() <= 1 ||
           showMessage(services_, this, document_file::newPrompt(), document_file::newTitle(),
                       QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::Question) != QMessageBox::Yes ||
           SaveDocument();
}

void Form1::fileNew() {
    if (reading_)
        return;
    if (!offerToSave())
        return; // the save was cancelled or failed: the text stays
    loadLayout();
    dropRecoveryCopy();
}

void Form1::fileExit() {
    if (reading_)
        return;
    if (services_.help)
        services_.help->QuitHelp();
    QGuiApplication::clipboard()->clear();
    if (Text1->length() > 0) {
        switch (askBeforeExit(services_, this)) {
        case QMessageBox::Yes:
            if (!SaveDocument())
                return; // back to the editor with the text as it was
            break;
        case QMessageBox::No:
            break;
        default:
            return;
        }
    }
    dropRecoveryCopy();
    if (hooks_ && hooks_->endProgram)
        hooks_->endProgram();
    else
        QCoreApplication::exit(0);
}

void Form1::fileTranslate() {
    // The translation replaces the text: it may be saved first, as before New.
    if (reading_ || !offerToSave())
        return;
    // The translator fills the box a piece at a time; the editor draws it at the end.
    const QScopedValueRollback quiet(followsBox_, false);
    // A cancelled or failed run leaves the document as it was.
    if (!openWindow || !openWindow(Command::Translate))
        return;
    if (Text1->length() > 0)
        TurnOn();
    sendUpKey();
    RefreshWritePads();
}
