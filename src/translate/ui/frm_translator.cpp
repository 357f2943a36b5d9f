/*
 * Turns a text file the user picks into key text in the editor's box, as one long call of run().
 * That call goes through choosing, reading, showing statistics, waiting for OK, asking for the
 * layout and translating, and it returns false from whichever step is given up. The wait is a
 * nested event loop: the buttons, Escape and the close box end it through acceptWait() or
 * abandonWait(), which share WaitingForOK, okPressed_ and waitLoop_. Outside the wait and the
 * dialogs no events are handled, so labels that must change meanwhile are repainted directly.
 */
#include "translate/ui/frm_translator.h"

#include "app/services.h"
#include "app/twips.h"
#include "app/ui/busy_cursor.h"
#include "app/ui/message_box.h"
#include "document/document_file.h"
#include "document/key_text_box.h"
#include "translate/input_text.h"
#include "translate/translation_run.h"
#include "translate/ui/frm_formator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

namespace {

// Whole pixels of a length in twips on the screen the windows open on.
int px(int twips) {
    return twipsToPixels(twips);
}

// The default chooser. A cancelled dialog gives an empty string, which run() takes as the end of
// the run.
QString chooseTextFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(),
                                        frmTranslator::tr("Text files(*.txt)"));
}

QLineEdit* addFactBox(QWidget* frame, const char* name, int x, int y, int width, bool right) {
    auto* box = new QLineEdit(frame);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setGeometry(x, y, width, 19);
    if (right)
        box->setAlignment(Qt::AlignRight);
    return box;
}

QLabel* addCaption(QWidget* frame, const QString& text, int x, int y, int width) {
    auto* label = new QLabel(text, frame);
    label->setGeometry(x, y, width, 19);
    return label;
}

// Puts a blank where a sign would stand: 120 becomes " 120". A minus would follow the blank.
QString signedNumber(qint64 value) {
    return u' ' + QString::number(value);
}

} // namespace

frmTranslator::frmTranslator(KeyTextBox& box, const Services& services, QWidget* parent,
                             QStatusBar* editorStatus)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      box_(box), services_(services), editorStatus_(editorStatus), chooseFile_(chooseTextFile) {
    setObjectName("frmTranslator");
    setWindowTitle(tr("TRANSLATOR"));
    // The editor's document is replaced at the end: no typing into it meanwhile.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(px(7170), px(5430));
    buildControls();
}

frmTranslator::~frmTranslator() = default;

// An empty function is allowed too: run() then works with an empty path and ends as if the choice
// had been cancelled.
void frmTranslator::setFileChooser(std::function<QString(QWidget*)> chooser) {
    chooseFile_ = std::move(chooser);
}

QString frmTranslator::sizeQuestionText() {
    return tr("FILE IS LARGER THAN 32K. IF YOU CONTINUE\n"
              "ONLY BELOW 32K WILL BE PROCESSED.\n"
              "\n"
              "         CONTINUE ON?\n");
}

QString frmTranslator::unreadableNotice(const InputText& input) {
    const QString text = unreadableBytesText(input.unreadableBytes());
    if (text.isEmpty())
        return {};
    // Both values go in through one arg() call, so a percent sequence inside the first text is not
    // taken for a placeholder.
    return tr("%1 (read as %2)").arg(text, inputEncodingName(input.encoding()));
}

QString frmTranslator::foldingNotice() {
    return tr("LONGEST LINE WON'T FIT TABLEAU. INPUT TEXT LINES WILL BE FOLDED.");
}

// Needs the window's fixed size, since the centring at the end uses width(). Controls for later
// phases are made here as well and stay hidden or covered until their phase begins.
void frmTranslator::buildControls() {
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    Frame1 = new QGroupBox(tr("Input File Informaion:"), this);
    Frame1->setGeometry(px(120), px(120), px(3615), px(2535));
    const char* captions[] = {QT_TR_NOOP("Name:"),      QT_TR_NOOP("Type:"),
                              QT_TR_NOOP("Attribute:"), QT_TR_NOOP("Created:"),
                              QT_TR_NOOP("Modified:"),  QT_TR_NOOP("Size:")};
    const char* factNames[] = {"Text3", "Text5", "Text6", "Text7", "Text8", "Text9"};
    // Pointers to the member pointers, so that the loop can fill the fields. The three arrays go
    // by the same index: i = 1 pairs "Type:" with the name "Text5" and the field Text5, at y = 20
    // + 24 = 44.
    QLineEdit** facts[] = {&Text3, &Text5, &Text6, &Text7, &Text8, &Text9};
    const int factLeft = Frame1->width() - px(2500) - 8;
    for (int i = 0; i < 6; ++i) {
        const int y = 20 + i * 24;
        addCaption(Frame1, tr(captions[i]), 8, y, factLeft - 10);
        *facts[i] = addFactBox(Frame1, factNames[i], factLeft, y, px(2500), false);
    }

    Frame2 = new QGroupBox(tr("InputText Information:"), this);
    Frame2->setGeometry(px(3960), px(840), px(3015), px(1815));
    const QString statCaptions[] = {tr(" Total number of lines:") + QString(21, u' '),
                                    tr(" # of printable characters:") + QString(20, u' '),
                                    tr(" The longest line ( chars.):") + QString(17, u' '),
                                    tr(" Number of words:") + QString(20, u' ')};
    const char* statNames[] = {"Text4", "Text10", "Text11", "Text12"};
    // Same order as the captions above; showFacts() relies on it when it writes the counts into
    // these fields.
    QLineEdit** stats[] = {&Text4, &Text10, &Text11, &Text12};
    const int statLeft = Frame2->width() - px(800) - 8;
    for (int i = 0; i < 4; ++i) {
        const int y = 22 + i * 24;
        QLabel* caption = addCaption(Frame2, statCaptions[i], 0, y, statLeft - 2);
        QFont narrow = small;
        narrow.setPixelSize(10);
        caption->setFont(narrow);
        *stats[i] = addFactBox(Frame2, statNames[i], statLeft, y, px(800), true);
    }

    cmdWait = new QPushButton(tr("O K"), this);
    cmdWait->setObjectName("cmdWait");
    cmdWait->setToolTip(tr("Continue on"));
    cmdWait->setGeometry(px(4200), px(240), 88, 28);
    cmdWait->hide();
    connect(cmdWait, &QPushButton::clicked, this, &frmTranslator::acceptWait);

    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setToolTip(tr("Cancel Translation"));
    cmdCancel->setGeometry(px(5760), px(240), 88, 28);
    // The button is visible from the start, but abandonWait() does nothing until waitForOK() has
    // set WaitingForOK.
    connect(cmdCancel, &QPushButton::clicked, this, &frmTranslator::abandonWait);

    fraTextBox = new QGroupBox(tr("Input Text Viewer"), this);
    fraTextBox->setGeometry(px(120), px(2760), px(6975), px(2055));
    Text1 = new QPlainTextEdit(fraTextBox);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName("Text2");
    Text2->hide();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(px(120), px(4800), px(6855), px(255));

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->lower(); // behind the viewer until OK

    Label3 = new QLabel(this);
    Label3->setObjectName("Label3");
    QFont bold = small;
    bold.setBold(true);
    Label3->setFont(bold);
    Label3->setAlignment(Qt::AlignCenter);

    // The viewer centred in its frame, the frame in the window, the bar beneath it.
    const int frameLeft = (width() - fraTextBox->width()) / 2;
    fraTextBox->move(frameLeft, fraTextBox->y());
    Text1->setGeometry((fraTextBox->width() - px(6800)) / 2, 16, px(6800), px(1720));
    ProgressBar1->setGeometry(frameLeft, ProgressBar1->y(), fraTextBox->width(),
                              ProgressBar1->height());
}

void frmTranslator::centreOverParent() {
    if (QWidget* editor = parentWidget()) {
        const QRect frame = editor->frameGeometry();
        // Half the difference in width goes on either side: an editor at 100 and 1000 wide, with
        // this window 480 wide, gives 100 + 260 = 360. Without a parent the window stays where it
        // was placed.
        move(frame.left() + (frame.width() - width()) / 2,
             frame.top() + (frame.height() - height()) / 2);
    }
}

// The status line: centred bold text at the foot of the window, sized to the text
// and painted at once, since the run does not return to the event loop.
void frmTranslator::setStatusLine(const QString& text) {
    Label3->setText(text);
    // The size must be taken before the move, which centres by the label's new width.
    Label3->adjustSize();
    Label3->move(width() / 2 - Label3->width() / 2, height() - Label3->height() - 4);
    Label3->show();
    Label3->repaint();
}

// Returns early when nothing changes, so the window is not hidden and shown for nothing. A real
// change ends in show(), so a caller that wants the window gone must call hide() afterwards, not
// before.
void frmTranslator::setTopmost(bool topmost) {
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == topmost)
        return;
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    show(); // changing the flags hides a window
}

bool frmTranslator::askAboutSize() {
    const QMessageBox::StandardButton answer =
        showMessage(services_, this, sizeQuestionText(), tr("Input File Information"),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Information);
    // An answer other than Yes counts as No.
    return answer == QMessageBox::Yes;
}

void frmTranslator::reportProblem(const QString& description) {
    showMessage(services_, this, document_file::problemText(description),
                document_file::problemTitle(), QMessageBox::Ok, QMessageBox::Critical);
}

void frmTranslator::showFacts(const QString& path, const InputStatistics& stats) {
    Text3->setText(fileNameOfPath(path));
    const FileFacts facts = GetFileFacts(path);
    Text5->setText(facts.typeText);
    Text6->setText(facts.attributeText);
    Text7->setText(facts.createdText);
    Text8->setText(facts.modifiedText);
    Text9->setText(facts.sizeText);
    Text4->setText(signedNumber(stats.lines));
    Text10->setText(signedNumber(stats.characters));
    Text11->setText(signedNumber(stats.longestLine));
    Text12->setText(signedNumber(stats.words));
}

// Keeps run() at this point while the window stays usable. The nested loop runs until acceptWait()
// or abandonWait() quits it; okPressed_ starts false, so the result is true only after OK.
bool frmTranslator::waitForOK() {
    cmdWait->show();
    cmdWait->setFocus();
    okPressed_ = false;
    WaitingForOK = true;
    QEventLoop loop;
    waitLoop_ = &loop;
    loop.exec();
    // The loop is a local object, so the pointer must not outlast it.
    waitLoop_ = nullptr;
    return okPressed_;
}

// The first answer counts: it clears WaitingForOK, and a later click finds the flag down and
// changes nothing.
void frmTranslator::acceptWait() {
    if (!WaitingForOK)
        return;
    WaitingForOK = false;
    okPressed_ = true;
    if (waitLoop_)
        waitLoop_->quit();
}

// The shared way out for Cancel, Escape and the close box. It leaves okPressed_ false, so
// waitForOK() returns false and run() hides the window with the box untouched.
void frmTranslator::abandonWait() {
    if (!WaitingForOK)
        return;
    WaitingForOK = false;
    okPressed_ = false;
    if (waitLoop_)
        waitLoop_->quit();
}

void frmTranslator::closeEvent(QCloseEvent* event) {
    if (WaitingForOK) {
        abandonWait();
        event->accept();
        return;
    }
    // Only the wait can be left by the close box; the other phases run to their end.
    event->ignore();
}

// Escape acts as Cancel during the wait and does nothing at other times. QDialog::reject() is not
// called, because run() is still on the stack and does the hiding itself.
void frmTranslator::reject() {
    if (WaitingForOK)
        abandonWait();
}

// Swaps the viewer for the percentage label, which was made behind it, and takes both buttons
// away: from here on the run cannot be cancelled.
void frmTranslator::prepareForTranslating() {
    Text1->clear();
    fraTextBox->hide();
    Label1->setText(tr(" Remaining: 00% "));
    Label1->adjustSize();
    // Placed with its lower edge on the top of the progress bar, which needs the height that
    // adjustSize() has just set.
    Label1->move(width() / 2 - Label1->width() / 2 - 8, ProgressBar1->y() - Label1->height());
    Label1->raise();
    Label1->show();
    cmdWait->hide();
    cmdCancel->hide();
}

// Joins the formator's choices with the box's row width, runs the translation and puts the result
// into the box. The lines are views, so the text they point into must live until this returns.
void frmTranslator::translateInto(std::span<const QStringView> lines, const frmFormator& layout) {
    const FormatSettings settings{layout.breakMode(), layout.lineSpacing(), lastColumn()};

    if (settings.breakMode == BreakMode::Packed || settings.breakMode == BreakMode::WordBreakOnly) {
        // Empty lines are dropped, and the others are lower-cased and followed by a blank and a
        // line feed: "Ab", "" and "Cd" become "ab \ncd \n".
        QString working;
        for (QStringView line : lines) {
            if (!line.isEmpty())
                working += line.toString().toLower() + u' ' + u'\n';
        }
        Text2->setPlainText(working);
    }

    TranslationProgress progress;
    progress.setMaximum = [this](qint64 maximum) {
        // QProgressBar counts in int, so a larger maximum is held at INT_MAX instead of wrapping
        // to a negative number.
        ProgressBar1->setMaximum(int(std::min<qint64>(maximum, INT_MAX)));
        ProgressBar1->setValue(0);
    };
    progress.percentChanged = [this](qint64 value, int percent) {
        // A step equal to the maximum leaves the bar where it is while the label still changes.
        // Being below an int maximum, the value also fits the cast.
        if (value < ProgressBar1->maximum())
            ProgressBar1->setValue(int(value));
        Label1->setText(remainingText(percent));
        Label1->adjustSize();
        Label1->repaint();
    };
    // The old key text goes before the work starts. translateLines() finishes before the second
    // setText() is called, so the box gets the new text in one piece.
    box_.setText(QByteArrayView());
    box_.setText(translateLines(lines, settings, &progress));
}

// Rows are cut to the box's row width, LastColumn + 1, as the editor's layout set it.
int frmTranslator::lastColumn() const {
    // A wrap width of 55 gives column 54, as columns count from 0.
    return box_.wrapWidth() - 1;
}

// The box is not changed before translateInto(), so the earlier returns leave the editor's text as
// it was. Each of them hides the window, which was shown at the start.
bool frmTranslator::run() {
    centreOverParent();
    show();

    const QString path = chooseFile_ ? chooseFile_(this) : QString();
    if (path.isEmpty()) {
        hide();
        return false;
    }

    // Held in an optional so that it can be dropped before a question, a message or the wait, and
    // set again when work goes on.
    std::optional<BusyCursor> busy(std::in_place);
    setStatusLine(tr(" Now gathering input file information "));
    const qint64 size = InputFileSize = GetFileFacts(path).size;
    // One more than the size, so that an empty file gives a maximum of 1: with a range of 0 to 0,
    // QProgressBar shows a busy indicator instead.
    qint64 progressMaximum = size + 1;
    // Only a file the user agreed to have cut is cut: a smaller one is read whole
    // even when its line ends, shown as CR LF, take the text past the limit.
    qint64 limit = -1;
    if (needsSizeQuestion(size)) {
        busy.reset();
        if (!askAboutSize()) {
            hide();
            return false;
        }
        busy.emplace();
        // Stays on top through the wait; the flag is cleared again before the formator opens and
        // on the ways out before that.
        setTopmost(true);
        progressMaximum = InputLimit;
        limit = InputLimit;
    }
    ProgressBar1->setMaximum(int(std::min<qint64>(progressMaximum, INT_MAX)));

    // The first pass. Of a file cut to the limit only its start is read: enough bytes
    // for the limit's characters in any encoding, and the most the line that
    // crosses the limit keeps.
    QString problem;
    const std::optional<InputText> input =
        readInputFile(path, &problem, limit < 0 ? -1 : WindowReadBytes);
    if (!input) {
        busy.reset();
        setTopmost(false);
        reportProblem(problem);
        hide();
        return false;
    }
    const InputStatistics stats = gatherStatistics(input->lines(), limit);
    // Views into input, not copies: input has to stay alive until the translation is done. first()
    // requires that stats.lines is no more than the number of lines read. Viewer and translation
    // both use this same range, so the user sees the lines that will be translated.
    const std::span<const QStringView> lines = std::span(input->lines()).first(size_t(stats.lines));
    QString shown;
    shown.reserve(qsizetype(stats.viewerLength));
    for (QStringView line : lines) {
        shown += line;
        shown += u'\n';
    }
    Text1->setPlainText(shown);
    // A length at or above the maximum leaves the bar alone; the comparison with an int maximum
    // also keeps the cast in range.
    if (ProgressBar1->maximum() > stats.viewerLength)
        ProgressBar1->setValue(int(stats.viewerLength));

    showFacts(path, stats);
    const bool folds = longestLineFolds(stats, lastColumn());
    busy.reset();
    if (folds) {
        setStatusLine(foldingNotice());
        if (editorStatus_)
            editorStatus_->showMessage(foldingNotice());
    } else {
        Label3->hide();
        if (editorStatus_)
            editorStatus_->clearMessage(); // an earlier file's notice no longer holds
    }
    // setStatusLine() replaces the label's text, so when both notices apply they are joined into
    // one line. It also shows the label again if it was hidden just above. The editor's status bar
    // gets the folding notice alone.
    if (const QString unread = unreadableNotice(*input); !unread.isEmpty())
        setStatusLine(folds ? foldingNotice() + QStringLiteral("   ") + unread : unread);

    if (!waitForOK()) {
        // The notice spoke of a translation that is not going to happen.
        if (folds && editorStatus_)
            editorStatus_->clearMessage();
        // Before hide(), because clearing the flag shows the window again.
        setTopmost(false);
        hide();
        return false;
    }
    prepareForTranslating();
    Label3->show();
    setTopmost(false);

    // A new object for each run, so the choices start from their defaults. exec() returns once OK
    // has been pressed, which is why its result is not checked, and the object lives on so that
    // translateInto() can read the choices.
    frmFormator formator(this);
    formator.exec();

    show();
    // Paints the window at once where the formator covered it; the translation that follows does
    // not return to the event loop.
    repaint();
    busy.emplace();
    setStatusLine(tr("  Now translating file  "));
    translateInto(lines, formator);
    return true;
}

// The translator lives on the stack, so its window goes away with it on return, also after a
// successful run, which does not hide it. The box and the services need to outlive just this call.
bool runTranslator(QWidget* parent, KeyTextBox& box, const Services& services, QStatusBar* status) {
    frmTranslator translator(box, services, parent, status);
    return translator.run();
}
