// The editor window's spell checking: the Check Spelling toggle, the marks under
// misspelled words on both pads, the right-click menu of a marked word and Next
// Misspelling. The checking itself is widget-free (spell/).
#include "app/services.h"
#include "document/key_text_box.h"
#include "document/key_text_change.h"
#include "editor/ui/form1.h"
#include "editor/ui/form1_spelling.h"
#include "editor/ui/pad_widget.h"
#include "editor/write_pads.h"
#include "spell/orthography.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QSettings>

namespace {

// The choice of Check Spelling, kept in the desktop's settings folder
// (~/.config/talverin/talverin.conf).
const QString kSpellingKey = QStringLiteral("spelling/checkSpelling");

// Made anew at each call: QSettings cannot be copied, so the object is built straight in the
// caller, and its destruction writes out what was set.
QSettings userSettings() {
    return QSettings(QStringLiteral("talverin"), QStringLiteral("talverin"));
}

} // namespace

void Form1::createSpelling() {
    // Comes before all else here: updateSpellMarks and noteTyping use spelling_ without a null
    // check.
    spelling_ = std::make_unique<Spelling>();
    spelling_->asker = new QTimer(this);
    spelling_->asker->setSingleShot(true);
    connect(spelling_->asker, &QTimer::timeout, this, &Form1::askUnaskedWords);
    menuActions_.value(Command::CheckSpelling)->setCheckable(true);
    openDictionary();
    // The stored choice counts only when a dictionary opened. It is not written back here, so a
    // start without a dictionary leaves it as it was.
    setSpellChecking(spelling_->checker->isOpen() && userSettings().value(kSpellingKey).toBool());
}

// Checking stays on only if it was on and the new dictionary opens; the stored choice is not
// touched.
void Form1::setSpellDictionary(const QString& dicPath) {
    spelling_->dictionaryPath = dicPath;
    openDictionary();
    setSpellChecking(spelling_->on && spelling_->checker->isOpen());
}

bool Form1::spellCheckingOn() const {
    return spelling_->on;
}

// Without a dictionary the command is off and says which package brings one;
// nothing else of the editor changes.
void Form1::openDictionary() {
    Spelling& sp = *spelling_;
    sp.checker = std::make_unique<SpellChecker>(sp.dictionaryPath);
    // The new checker knows nothing of the personal words, so they are given to it again each
    // time.
    for (const QString& word : sp.personal.load())
        sp.checker->addWord(word);
    sp.shown.reset();
    QAction* action = menuActions_.value(Command::CheckSpelling);
    const bool usable = sp.checker->isOpen();
    action->setEnabled(usable);
    action->setStatusTip(usable ? QString() : sp.checker->error());
    action->setToolTip(usable ? action->text() : sp.checker->error());
}

void Form1::setSpellChecking(bool on) {
    if (on)
        spelling_->checker->preload();
    spelling_->on = on;
    // The view itself has not changed, so without this reset updateSpellMarks could take the marks
    // for current and return early.
    spelling_->shown.reset();
    menuActions_.value(Command::CheckSpelling)->setChecked(on);
    setMenuEnabled(Command::NextMisspelling, on);
    updateSpellMarks();
}

void Form1::checkSpelling() {
    if (!spelling_->checker->isOpen())
        return;
    setSpellChecking(!spelling_->on);
    userSettings().setValue(kSpellingKey, spelling_->on);
}

void Form1::updateSpellMarks() {
    Spelling& sp = *spelling_;
    // Emptying the marks also keeps spellMenuAt from finding a word, and the reset makes the next
    // call with checking on work them out afresh.
    if (!sp.on || !pads_ || !loaded_) {
        sp.marks.clear();
        sp.shown.reset();
        picRuWritePad->setUnderlines({});
        picHuWritePad->setUnderlines({});
        return;
    }
    // Everything the marks depend on. showPadChanges calls this method at every change of the
    // pads, so an equal record spares the whole check.
    const Spelling::Shown now{Text1->revision(), pads_->shownFirstLine(), grid_.CellPixels,
                              grid_.LastColumn,  grid_.LastRow,           pads_->leftToRight(),
                              Text1->caret()};
    if (sp.shown == now)
        return;
    sp.shown = now;
    sp.unasked.clear();
    // The caret is passed on only while it stands where the last one-key edit left it. Moving it
    // away gives -1, and since the caret is part of Shown, the move alone brings a new check.
    const qsizetype typing = now.caret == sp.typedAt ? now.caret : -1;
    sp.marks = misspeltCells(*Text1, *sp.checker, now.firstLine, now.firstLine + grid_.LastRow,
                             &sp.unasked, typing);
    if (!sp.unasked.empty())
        sp.asker->start(0);

    const int cell = grid_.CellPixels;
    const int thickness = std::max(1, cell / 16);
    const qreal dpr = pads_->runicPad().devicePixelRatio();
    QList<QRect> lines;
    for (const MisspeltCells& m : sp.marks) {
        const auto row = int(m.line - now.firstLine);
        const int a = pads_->padColumn(m.first);
        const int b = pads_->padColumn(m.last);
        // The columns may run backwards, hence min and abs. With cell 32, row 0 and pad columns 6
        // and 4, the line starts at x 128, y 30, and is 96 wide and 2 high.
        const QRect device(std::min(a, b) * cell, (row + 1) * cell - thickness,
                           (std::abs(b - a) + 1) * cell, thickness);
        // Device pixels become logical ones; a thickness of 1 at a ratio of 2 would round down to
        // 0 and vanish, so 1 is the least.
        lines << (dpr == 1.0 ? device
                             : QRect(QPoint(int(device.left() / dpr), int(device.top() / dpr)),
                                     QSize(std::max(1, int(device.width() / dpr)),
                                           std::max(1, int(device.height() / dpr)))));
    }
    picRuWritePad->setUnderlines(lines);
    picHuWritePad->setUnderlines(lines);
}

void Form1::noteTyping(const KeyTextChange& change) {
    if (!change.text)
        return;
    // A key typed over another counts as one inserted and one removed, which makes 2; a paste of
    // three gives -1.
    const bool oneKey = change.inserted + change.removed <= 2 && Text1->selLength() == 0;
    spelling_->typedAt = oneKey ? Text1->caret() : -1;
}

void Form1::askUnaskedWords() {
    constexpr qint64 kSliceNanoseconds = 4'000'000;
    Spelling& sp = *spelling_;
    if (!sp.on)
        return;
    QElapsedTimer slice;
    slice.start();
    for (const QByteArray& keys : sp.unasked) {
        sp.checker->isCorrect(keys);
        // The time is looked at after a word is asked, so every slice gets at least one answered.
        // updateSpellMarks then refills the list and restarts the timer if words remain.
        if (slice.nsecsElapsed() > kSliceNanoseconds)
            break;
    }
    // Marks what is answered now; words still unasked start the next slice.
    sp.shown.reset();
    updateSpellMarks();
}

void Form1::nextMisspelling() {
    Spelling& sp = *spelling_;
    if (!sp.on)
        return;
    // Starting behind the selection lets a repeated command go past the word it selected last.
    const qsizetype from = Text1->selStart() + Text1->selLength();
    // The :: is needed, as the member of the same name hides the free function.
    const std::optional<FoundWord> word = ::nextMisspelling(*Text1, *sp.checker, from);
    if (!word) {
        services_.sound();
        return;
    }
    Text1->select(word->start, word->end - word->start);
    Text1->scrollCaretIntoView();
    followCaret();
    // Follows followCaret because it inverts the selected cells on freshly drawn pads.
    showSelectionOnPads();
    EditEnables();
    editArea_->setFocus();
}

// Returns true once the menu has been shown, even if nothing was chosen from it.
bool Form1::spellMenuAt(const PadWidget* pad, QPoint pixel) {
    Spelling& sp = *spelling_;
    const int cell = grid_.CellPixels;
    // Negative pixels are refused before dividing: -3 / 32 is 0 and would pass for the first row.
    if (!sp.on || !pads_ || cell <= 0 || pixel.x() < 0 || pixel.y() < 0)
        return false;
    const int row = pixel.y() / cell;
    const int padColumn = pixel.x() / cell;
    if (row > grid_.LastRow || padColumn > grid_.LastColumn)
        return false;
    // Right to left the column is mirrored: with LastColumn 9, pad column 2 is index 7 in the
    // line.
    const int index = pads_->leftToRight() ? padColumn : grid_.LastColumn - padColumn;
    const qsizetype line = pads_->shownFirstLine() + row;
    const bool marked = std::any_of(sp.marks.begin(), sp.marks.end(), [&](const MisspeltCells& m) {
        return m.line == line && m.first <= index && index <= m.last;
    });
    if (!marked)
        return false;
    const std::optional<FoundWord> word = wordAt(*Text1, Text1->lineIndex(line) + index);
    if (!word)
        return false;

    QMenu menu(this);
    const QStringList suggestions = sp.checker->suggestions(word->keys);
    QList<QAction*> suggested;
    for (const QString& suggestion : suggestions)
        suggested << menu.addAction(suggestion);
    if (!suggestions.isEmpty())
        menu.addSeparator();
    QAction* ignore = menu.addAction(tr("Ignore"));
    QAction* add = menu.addAction(tr("Add to Dictionary"));
    const QPoint global = pad->mapToGlobal(pixel + pad->contentsRect().topLeft());
    QAction* chosen =
        hooks_ && hooks_->popupMenu ? hooks_->popupMenu(menu, global) : menu.exec(global);
    if (!chosen)
        return true;
    if (chosen == ignore) {
        sp.checker->ignore(word->keys);
    } else if (chosen == add) {
        const QString spelling = hungarianSpelling(word->keys);
        if (const QString error = sp.personal.add(spelling); !error.isEmpty())
            showFileProblem(error);
        // Done even when saving failed, so the checker still gets the word.
        sp.checker->addWord(spelling);
    } else if (const qsizetype i = suggested.indexOf(chosen); i >= 0) {
        replaceWord(word->start, word->end, keysOfSpelling(suggestions[i]));
    }
    // Ignoring or adding a word leaves the text's revision alone, so only the reset gets the marks
    // redrawn.
    sp.shown.reset();
    updateSpellMarks();
    return true;
}

// The word's keys replaced by one edit, so that Undo brings the word back.
void Form1::replaceWord(qsizetype start, qsizetype end, const QByteArray& keys) {
    Text1->select(start, end - start);
    Text1->replaceSelection(keys);
    followCaret();
    editArea_->setFocus();
}
