// The find window's buttons: the searches, replacements and counts of FindSession,
// shown on the window and handed to the editor.
#include "app/services.h"
#include "app/ui/message_box.h"
#include "document/key_text_document.h"
#include "editor/editor_interface.h"
#include "find/find_texts.h"
#include "find/ui/find_field_pair.h"
#include "find/ui/frm_find.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace {

// Negative values become 0 and values above INT_MAX become INT_MAX, so the cast cannot overflow.
int clampToInt(qint64 value) {
    return int(std::clamp<qint64>(value, 0, INT_MAX));
}

} // namespace

QByteArray frmFind::findText() const {
    return findPair_->keyText();
}

QByteArray frmFind::replaceText() const {
    return replacePair_->keyText();
}

void frmFind::activate(const QString& findMode) {
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = s->geometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }
    showStatus(find_texts::waiting());
    lblWhat->setText(findMode == QLatin1String("Replace") ? find_texts::replaceWhat()
                     : findMode == QLatin1String("Count") ? find_texts::countWhat()
                                                          : find_texts::findWhat());
    lblWhat->adjustSize();
    fraStatus->lower();
    showLine(session_.activate(editor_.document()));
    showProgress(0, 1);
    findPair_->arrange();
    replacePair_->arrange();
    hideReplaceFields();
    fraReplace->hide();
    fraCount->hide();
    findPair_->focusKeyText();
}

void frmFind::showStatus(const QString& text) {
    lblStatus->setText(text);
    // Searches do not yield to events: the line is drawn before they start.
    lblStatus->repaint();
}

// The progress bar counts in ints: longer documents are scaled down.
void frmFind::showProgress(qint64 value, qint64 maximum) {
    // Both numbers are divided by the same scale, so the proportion is kept. A maximum of
    // 3,000,000,000 gives scale 2 and a range up to 1,500,000,000; a maximum of 100 gives scale 1
    // and is unchanged.
    const qint64 scale = maximum / INT_MAX + 1;
    prbSearchStatus->setRange(0, clampToInt(maximum / scale));
    prbSearchStatus->setValue(clampToInt(value / scale));
}

// The current line in the frame's caption and on the slider, whose end stands one
// past the last line.
void frmFind::showLine(qsizetype line) {
    const KeyTextDocument& doc = editor_.document();
    fraCurrentLine->setTitle(find_texts::currentLine(line));
    const QSignalBlocker quiet(sliCurrentLine);
    sliCurrentLine->setRange(1, clampToInt(doc.lineCount() + 1));
    sliCurrentLine->setValue(clampToInt(line));
}

void frmFind::applySwitches(const CommandSwitches& switches) {
    const std::pair<Command, std::optional<bool>> all[] = {
        {Command::FindNext, switches.findNext},
        {Command::FindPrevious, switches.findPrevious},
        {Command::ReplaceNext, switches.replaceNext},
    };
    // The test asks whether the report holds a setting at all, not whether it is true: an empty
    // optional leaves the editor's command as it is, while false disables it.
    for (const auto& [command, enabled] : all)
        if (enabled)
            editor_.setCommandEnabled(command, *enabled);
}

void frmFind::hideReplaceFields() {
    for (QWidget* w :
         {static_cast<QWidget*>(lblReplace), static_cast<QWidget*>(txtReplaceUser),
          static_cast<QWidget*>(txtReplaceServer), static_cast<QWidget*>(picDownBtnReplace)})
        w->hide();
}

void frmFind::showReplaceFields() {
    for (QWidget* w :
         {static_cast<QWidget*>(lblReplace), static_cast<QWidget*>(txtReplaceUser),
          static_cast<QWidget*>(txtReplaceServer), static_cast<QWidget*>(picDownBtnReplace)})
        w->show();
    // The key-text box goes to the bottom of the stack, so it cannot cover the spelling box.
    txtReplaceServer->lower();
}

void frmFind::SetUpSearch() {
    showStatus(find_texts::searching());
    fraReplace->hide();
    fraCount->hide();
}

// True when the find text is empty: the user is asked to type one, or the window
// closes.
bool frmFind::CheckForEmpty() {
    if (!findText().isEmpty())
        return false;
    const auto answer =
        showMessage(services_, this, find_texts::emptyPrompt(), find_texts::emptyTitle(),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Critical, QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        cmdReplaceOnce->hide();
        cmdReplaceAll->hide();
        txtReplaceUser->hide();
        findPair_->clear();
    } else {
        // The window closes without the hand-back, but the selection a search left
        // in the editor is shown: a key typed next replaces what the pads show.
        hide();
        showEditorSelection();
    }
    return true;
}

void frmFind::CheckIfFound(const SearchReport& report) {
    if (report.found) {
        cmdReplaceOnce->setEnabled(true);
        cmdReplaceOnce->setText(tr("Yes.."));
        cmdReplaceOnce->show();
        cmdReplaceAll->hide();
        fraReplace->setTitle(tr("Replace?"));
        fraReplace->show();
        fraCount->show();
    } else {
        fraReplace->hide();
        fraCount->hide();
        services_.sound();
        findPair_->focusKeyText();
        cmdReplaceOnce->hide();
        cmdReplaceAll->hide();
    }
    showStatus(report.status);
    showLine(report.line);
}

void frmFind::FindNext() {
    SetUpSearch();
    if (CheckForEmpty())
        return;
    const SearchReport report = session_.findNext(editor_.document(), findText());
    showProgress(report.progressValue, report.progressMaximum);
    CheckIfFound(report);
    applySwitches(report.commands);
}

void frmFind::FindPrevious() {
    SetUpSearch();
    if (CheckForEmpty())
        return;
    const SearchReport report = session_.findPrevious(editor_.document(), findText());
    showProgress(report.progressValue, report.progressMaximum);
    CheckIfFound(report);
    applySwitches(report.commands);
}

// "Replace With:" turns yellow for a quarter of a second; a timer puts it back, so
// nothing waits.
void frmFind::blinkReplaceLabel() {
    // A second blink within the quarter second would read yellow as the normal colour and restore
    // yellow for good.
    if (blinking_)
        return;
    blinking_ = true;
    QPalette palette = lblReplace->palette();
    const QColor normal = palette.color(QPalette::WindowText);
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    lblReplace->setPalette(palette);
    // Passing the window as context drops the callback if the window is destroyed first. The
    // palette is read afresh when the timer fires, so other changes made meanwhile survive.
    QTimer::singleShot(250, this, [this, normal] {
        QPalette restored = lblReplace->palette();
        restored.setColor(QPalette::WindowText, normal);
        lblReplace->setPalette(restored);
        blinking_ = false;
    });
}

void frmFind::ReplaceOnce() {
    const OnceReport report = session_.pressOnce(editor_.document(), findText(), replaceText());
    txtReplaceServer->setSelection(0, 1);
    txtReplaceUser->setSelection(0, 1);
    switch (report.step) {
    case OnceReport::Step::AskForReplacement:
        showReplaceFields();
        replacePair_->focusKeyText();
        cmdReplaceOnce->setText(tr("Once"));
        cmdReplaceAll->show();
        fraReplace->setTitle(tr("Replace"));
        fraCount->hide();
        blinkReplaceLabel();
        break;
    case OnceReport::Step::Replaced:
        showStatus(report.status);
        showLine(report.line);
        cmdReplaceOnce->hide();
        cmdReplaceAll->hide();
        fraReplace->hide();
        fraCount->hide();
        hideReplaceFields();
        fraReplace->setTitle(tr("Replace"));
        break;
    case OnceReport::Step::NothingToReplace:
        fraReplace->hide();
        break;
    }
    applySwitches(report.commands);
}

void frmFind::ReplaceAll() {
    showStatus(find_texts::searching());
    const ReplaceAllReport report =
        session_.replaceAll(editor_.document(), findText(), replaceText());
    showStatus(report.status);
    showLine(report.line);
    cmdReplaceAll->hide();
    cmdReplaceOnce->hide();
    fraReplace->hide();
    fraCount->hide();
}

void frmFind::UpCount() {
    showStatus(find_texts::counting());
    const CountReport report = session_.upCount(editor_.document(), findText());
    showProgress(report.progressValue, report.progressMaximum);
    showStatus(report.status);
}

void frmFind::DownCount() {
    showStatus(find_texts::counting());
    const CountReport report = session_.downCount(editor_.document(), findText());
    showProgress(report.progressValue, report.progressMaximum);
    showStatus(report.status);
}

void frmFind::AllCount() {
    showStatus(find_texts::counting());
    const CountReport report = session_.allCount(editor_.document(), findText());
    showProgress(report.progressValue, report.progressMaximum);
    showStatus(report.status);
}

void frmFind::spellingClicked() {
    fraReplace->hide();
    fraCount->hide();
}

// Runs when the slider is pressed and on each drag step, so it leaves the session alone; the new
// line is taken in sliderTaken.
void frmFind::sliderMoving() {
    fraCount->hide();
    fraReplace->hide();
}

void frmFind::sliderTaken() {
    const qsizetype line = session_.takeLine(editor_.document(), sliCurrentLine->value());
    fraCurrentLine->setTitle(find_texts::currentLine(line));
}

// The hand-back: the editor selects the last match or replacement (and follows the
// doc there) and shows it on its pads as a selection made with the mouse.
void frmFind::Cancel() {
    hide();
    {
        KeyTextDocument& doc = editor_.document();
        const KeyTextDocument::ChangeBatch oneChange(doc);
        session_.handBack(doc);
        doc.scrollCaretIntoView();
    }
    showEditorSelection();
}

// The editor's selection on its pads as a selection made with the mouse, its caret
// in the status bar (the editor follows the doc by itself).
void frmFind::showEditorSelection() {
    KeyTextDocument& doc = editor_.document();
    doc.scrollCaretIntoView();
    // The column counts to the end of the selection, where the caret stands.
    const qsizetype lineStart = doc.lineIndex(doc.lineFromChar(doc.selStart()));
    editor_.setPanelText(3, tr("Column: %1").arg(doc.selStart() - lineStart + doc.selLength() + 1));
    editor_.showSelectionOnPads();
}

// Escape and the title bar's close button are Cancel: the result is handed back
// and the window only hidden, its texts kept.
void frmFind::reject() {
    Cancel();
    // This stores the result code alone. QDialog::reject is not called, so its finished and
    // rejected signals are not emitted.
    setResult(QDialog::Rejected);
}
