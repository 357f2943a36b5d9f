/*
 * Builds the modal print window and keeps its controls in step with a PrintChoice, which holds the
 * state and the rules. Clicks on the options, the spin buttons and Cancel, and keys released in
 * the page box, change choice_ first; showChoice() then copies the outcome to the page box, the
 * range options and O K. The constructor must create all of these controls before its own call to
 * showChoice(), which uses them unchecked. Callers read printRange() once the window has closed,
 * because it depends on the dialog's result.
 */
#include "print/ui/frm_printer.h"

#include "app/twips.h"
#include "print/print_plan.h"
#include "print/ui/spin_picture.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

// Whole pixels of a length in twips on the screen the windows open on.
int px(int twips) {
    return twipsToPixels(twips);
}

// Client area: the frames and buttons with a margin of 240 twips around them.
constexpr int WindowWidth = 4455;
// Both lengths are sums of the layout below: 240 + 3975 + 240 = 4455 across, and 3840 + 375 + 240
// = 4455 down (top of the button row, its height, the margin). Moving a frame or the button row
// means changing them too.
constexpr int WindowHeight = 4455;

} // namespace

frmPrinter::frmPrinter(qsizetype caretLine, qsizetype lineCount, int lastRow, const Beep& beep,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      choice_(std::make_unique<PrintChoice>(caretLine, lineCount, lastRow, beep)) {
    setObjectName("frmPrinter");
    setWindowTitle(tr("PRINT"));
    setModal(true);
    setFixedSize(px(WindowWidth), px(WindowHeight));
    QFont small = font();
    // Set in pixels because addOption() counts font.pixelSize() down: a font sized in points
    // reports -1 there, and the loop would not shrink anything. It is set before the controls are
    // made, so they inherit it from the start.
    small.setPixelSize(11);
    setFont(small);

    buildPageView();
    buildScript();
    buildRange();

    cmdOK = new QPushButton(tr("O K"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(px(240), px(3840), px(1215), px(375));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(px(3000), px(3840), px(1215), px(375));
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        choice_->cancel();
        showChoice();
        reject();
    });
    showChoice();
}

frmPrinter::~frmPrinter() = default;

// Shrinks the caption's font one pixel at a time until the button fits between x and the frame's
// right edge, less 4 pixels. It stops at 8 pixels even if the caption is still too wide. The frame
// needs its geometry before the call, since its width sets the room.
QRadioButton* frmPrinter::addOption(QWidget* frame, const char* name, const QString& text, int x,
                                    int y) {
    auto* option = new QRadioButton(text, frame);
    option->setObjectName(name);
    option->move(px(x), px(y));
    // The caption stays whole inside its frame, also in a wide system font.
    const int room = frame->width() - px(x) - 4;
    QFont font = option->font();
    while (option->sizeHint().width() > room && font.pixelSize() > 8) {
        font.setPixelSize(font.pixelSize() - 1);
        option->setFont(font);
    }
    option->resize(room, option->sizeHint().height());
    return option;
}

void frmPrinter::buildPageView() {
    auto* frame = new QGroupBox(tr("Sreen Page View"), this);
    frame->setGeometry(px(240), px(120), px(3975), px(975));
    lblCurrentScreenPage = new QLabel(choice_->currentPageCaption(), frame);
    lblCurrentScreenPage->setObjectName("lblCurrentScreenPage");
    lblCurrentScreenPage->move(px(480), px(360));
    lblTotalScreenPage = new QLabel(choice_->totalPagesCaption(), frame);
    lblTotalScreenPage->setObjectName("lblTotalScreenPage");
    lblTotalScreenPage->move(px(480), px(600));
}

void frmPrinter::buildScript() {
    auto* frame = new QGroupBox(tr("Select which text to print"), this);
    frame->setGeometry(px(240), px(1080), px(3975), px(735));
    optRunic = addOption(frame, "optRunic", tr("Runic"), 600, 360);
    optHungarian = addOption(frame, "optHungarian", tr("Hungarian"), 2520, 360);
    // addOption() ran this button on to the frame's right edge, across Hungarian at 2520. Cut to
    // 2520 - 600 = 1920 twips, it ends where Hungarian begins.
    optRunic->resize(px(2520 - 600), optRunic->height());
    // Agrees with the script a new PrintChoice starts with. showChoice() does not touch these two
    // options; Qt clears one when the other is checked, as they share a parent.
    optRunic->setChecked(true);
    for (QRadioButton* option : {optRunic, optHungarian})
        connect(option, &QRadioButton::clicked, this, [this, option] {
            choice_->chooseScript(option->text());
            showChoice();
        });
}

void frmPrinter::buildRange() {
    auto* frame = new QGroupBox(tr("Select how much to print"), this);
    frame->setGeometry(px(240), px(1800), px(3975), px(1935));
    optAllPages = addOption(frame, "optAllPages", tr("All Pages"), 600, 360);
    optCurrent = addOption(frame, "optCurrent", tr("Current Page Only"), 600, 600);
    optToEnd = addOption(frame, "optToEnd", tr("From Current Page to End of Document"), 600, 840);
    // The group is there so that showChoice() can switch exclusiveness off for a moment and clear
    // all three options.
    rangeGroup_ = new QButtonGroup(this);
    const std::pair<QRadioButton*, PrintChoice::Range> ranges[] = {
        {optAllPages, PrintChoice::Range::AllPages},
        {optCurrent, PrintChoice::Range::Current},
        {optToEnd, PrintChoice::Range::ToEnd},
    };
    for (const auto& [option, value] : ranges) {
        rangeGroup_->addButton(option);
        // A named copy: clang before 16 cannot capture a structured binding.
        const PrintChoice::Range range = value;
        // clicked, unlike toggled, is not emitted by setChecked(), so showChoice() can set the
        // options without coming back here.
        connect(option, &QRadioButton::clicked, this, [this, range] {
            choice_->chooseRange(range);
            showChoice();
        });
    }

    auto* current = new QLabel(tr("Current + Next"), frame);
    current->move(px(240), px(1515));
    picSpinDown = new SpinPicture(SpinPicture::Direction::Decrease, frame);
    picSpinDown->setObjectName("picSpinDown");
    picSpinDown->move(px(1680), px(1440));
    picSpinUp = new SpinPicture(SpinPicture::Direction::Increase, frame);
    picSpinUp->setObjectName("picSpinUp");
    picSpinUp->move(px(2040), px(1440));
    txtPages = new QLineEdit(frame);
    txtPages->setObjectName("txtPages");
    txtPages->setGeometry(px(2520), px(1440), px(615), px(375));
    txtPages->installEventFilter(this);
    auto* pages = new QLabel(tr("Pages"), frame);
    pages->move(px(3240), px(1515));
    connect(picSpinDown, &QAbstractButton::clicked, this, [this] {
        choice_->spinDown();
        showChoice();
    });
    connect(picSpinUp, &QAbstractButton::clicked, this, [this] {
        choice_->spinUp();
        showChoice();
    });
}

namespace {

// Keys that only move the focus, the cursor or a modifier: their release leaves the
// page box as it is (tabbing into it must not choose a page).
bool leavesPagesAlone(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    // Keys not listed count as edits, Backspace and Delete among them.
    default:
        return false;
    }
}

} // namespace

// The key press has already changed the text when its release arrives, so text() holds the new
// entry. The event is only watched: it still goes on to the page box.
bool frmPrinter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPages && event->type() == QEvent::KeyRelease &&
        !leavesPagesAlone(static_cast<QKeyEvent*>(event)->key())) {
        choice_->pagesEdited(txtPages->text());
        showChoice();
    }
    return QDialog::eventFilter(watched, event);
}

// Centres the window each time it is shown, in the part of the screen that taskbars leave free.
// With 1920 x 1080 pixels free from 0, 0 and a window 297 pixels square, the corner goes to 959 -
// 148 = 811 and 539 - 148 = 391.
void frmPrinter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmPrinter::showChoice() {
    // setText() puts the cursor at the end and drops the undo history, so it is skipped when the
    // text already agrees; otherwise typing in the middle of a number would be disturbed.
    if (txtPages->text() != choice_->pagesText())
        txtPages->setText(choice_->pagesText());
    // No range option stands selected while a number of pages is chosen.
    const PrintChoice::Range range = choice_->selectedRange();
    // An exclusive group refuses to uncheck its checked button, so Range::None could not be shown.
    // Exclusiveness must come back afterwards for the user's own clicks.
    rangeGroup_->setExclusive(false);
    optAllPages->setChecked(range == PrintChoice::Range::AllPages);
    optCurrent->setChecked(range == PrintChoice::Range::Current);
    optToEnd->setChecked(range == PrintChoice::Range::ToEnd);
    rangeGroup_->setExclusive(true);
    cmdOK->setEnabled(choice_->okEnabled());
}

int frmPrinter::printRange() const {
    // Escape and the title bar's close do not run the Cancel button's handler, so the dialog's
    // result decides, and the stored range counts only after O K.
    return result() == QDialog::Accepted ? choice_->printRange() : print_plan::Cancelled;
}

// Returned whatever the result was; only printRange() tells whether to print.
QString frmPrinter::printScript() const {
    return choice_->printScript();
}
