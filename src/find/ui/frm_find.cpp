// The find window's controls and their places.
#include "find/ui/frm_find.h"

#include "app/services.h"
#include "app/twips.h"
#include "find/find_texts.h"
#include "find/ui/find_field_pair.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>

namespace {

// Whole pixels of a length in twips on the screen the windows open on.
int px(int twips) {
    return twipsToPixels(twips);
}

// Lengths in this code are twips, 1440 to the inch. At 15 twips to the pixel the window is 489 by
// 224 pixels.
constexpr int WindowWidth = 7335;
constexpr int WindowHeight = 3360;

const QColor DarkGrey(64, 64, 64);
const QColor Green(0, 160, 0);
const QColor DarkGreen(0, 96, 0);
const QColor Magenta(176, 0, 176);
const QColor DarkRed(128, 0, 0);
const QColor Red(192, 0, 0);
const QColor LightGreen(192, 255, 192);
const QColor LightBlue(192, 224, 255);

// Setting a role without naming a colour group changes it for the active, inactive and disabled
// states alike. The palette passes on to child widgets, so a plain label in a frame takes the
// frame's text colour. Without the automatic fill a child widget would let its parent's background
// show through.
void paint(QWidget* widget, const QColor& back, const QColor& text) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, back);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The highlight of a spelling box stays visible while the key-text box behind it
// has the keyboard.
void showSelectionAlways(QLineEdit* box) {
    QPalette palette = box->palette();
    // The Active colours are copied to the Inactive group, which Qt paints with when the window is
    // not the active one.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    box->setPalette(palette);
}

QLabel* boldLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->move(px(x), px(y));
    // The size must be taken after the bold font and the text are set, or the label could cut its
    // text off.
    label->adjustSize();
    return label;
}

// A key-text box takes the key-text alphabet's characters only.
QLineEdit* keyTextBox(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(px(x), px(y), px(width), px(height));
    // The star lets the box be emptied. The validator filters typing and pasting only: setText(),
    // which FindFieldPair uses to fill the box, bypasses it. The box is the validator's parent and
    // deletes it.
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x20-\\x7e]*")), box));
    showSelectionAlways(box);
    return box;
}

QLineEdit* spellingBox(QWidget* parent, const char* name, int x, int y, const QColor& back,
                       const QColor& text) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(px(x), px(y), px(3615), px(315));
    paint(box, back, text);
    showSelectionAlways(box);
    return box;
}

// Only the size is set here. FindFieldPair draws the face, catches the mouse through its event
// filter and, in arrange(), moves the label to the right edge of the spelling box.
QLabel* dropButton(QWidget* parent, const char* name) {
    auto* button = new QLabel(parent);
    button->setObjectName(name);
    button->resize(px(315), px(315));
    return button;
}

QListWidget* historyList(QWidget* parent, const char* name, const QColor& back) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    // arrange() keeps this height but sets the width again from the spelling box plus the drop
    // button: 3615 + 315 = 3930 twips.
    list->resize(px(3930), px(1200));
    paint(list, back, Qt::black);
    list->hide();
    return list;
}

} // namespace

frmFind::frmFind(EditorInterface& editor, const Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      editor_(editor), services_(services) {
    setObjectName("frmFind");
    setWindowTitle(tr("FIND/REPLACE/COUNT"));
    setModal(true);
    setFixedSize(px(WindowWidth), px(WindowHeight));
    // The font is set before the controls are built, because the labels size themselves with
    // adjustSize() to the font they inherit at that moment.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    paint(this, DarkGrey, Qt::white);
    // Moving over the background closes a dropped history list.
    setMouseTracking(true);

    // buildFields() has to follow buildButtons(): it connects signals to cmdReplaceAll and
    // fraCount, which are null until then.
    buildStatus();
    buildButtons();
    buildFields();
}

// The controls and both field pairs have the window or one of its frames as parent, so Qt deletes
// them with it.
frmFind::~frmFind() = default;

void frmFind::buildFields() {
    lblWhat = boldLabel(this, "lblWhat", find_texts::findWhat(), 120, 405);
    txtFindServer = keyTextBox(this, "txtFindServer", 1800, 360, 3615, 300);
    // Made after the key-text box and so stacked above it; arrange() keeps that order by lowering
    // txtFindServer.
    txtFindUser = spellingBox(this, "txtFindUser", 1560, 360, LightGreen, Qt::blue);
    picDownBtnFind = dropButton(this, "picDownBtnFind");
    lstFindUser = historyList(this, "lstFindUser", LightGreen);
    lstFindServer = historyList(this, "lstFindServer", Qt::white);

    lblReplace = boldLabel(this, "lblReplace", tr("Replace With:"), 120, 780);
    // A top of 3480 lies below the window's height of 3360, so this box is out of sight here yet
    // can still hold the keyboard focus.
    txtReplaceServer = keyTextBox(this, "txtReplaceServer", 120, 3480, 3735, 300);
    txtReplaceUser = spellingBox(this, "txtReplaceUser", 1560, 720, LightBlue, DarkRed);
    picDownBtnReplace = dropButton(this, "picDownBtnReplace");
    lstReplaceUser = historyList(this, "lstReplaceUser", LightBlue);
    lstReplaceServer = historyList(this, "lstReplaceServer", Qt::white);

    // The five widgets must exist by now, since the pair's constructor installs event filters on
    // them and connects to the list.
    findPair_ =
        new FindFieldPair({txtFindServer, txtFindUser, picDownBtnFind, lstFindUser, lstFindServer},
                          true, services_.beep, this);
    replacePair_ = new FindFieldPair(
        {txtReplaceServer, txtReplaceUser, picDownBtnReplace, lstReplaceUser, lstReplaceServer},
        false, services_.beep, this);
    // Enter does the work of the pair's main button. The pair swallows the press and emits
    // enterPressed on the release, once the text has been offered to the history.
    connect(findPair_, &FindFieldPair::enterPressed, this, &frmFind::FindNext);
    connect(replacePair_, &FindFieldPair::enterPressed, this, &frmFind::ReplaceOnce);
    // keyTyped comes for every key press in the box, Enter and control keys included; show()
    // changes nothing when the button is already visible.
    connect(replacePair_, &FindFieldPair::keyTyped, cmdReplaceAll, &QWidget::show);
    connect(findPair_, &FindFieldPair::spellingClicked, this, &frmFind::spellingClicked);
    // A dropped list overlaps the count frame: the find list covers x 1560 to 5490 and y 675 to
    // 1875, while the frame begins at 4440, 1200. The frame is therefore hidden when either list
    // drops.
    for (FindFieldPair* pair : {findPair_, replacePair_})
        connect(pair, &FindFieldPair::listDropped, fraCount, &QWidget::hide);
    // The lists drop over everything else.
    for (QWidget* list : {lstFindUser, lstReplaceUser})
        list->raise();
}

// The position is within the window, but controls put in the frame count from the frame's own
// corner: cmdUpCount at 120, 360 in fraCount at 4440, 1200 stands at 4560, 1560 in the window.
QGroupBox* frmFind::addFrame(const char* name, const QString& title, const QColor& colour, int x,
                             int y, int width, int height) {
    auto* frame = new QGroupBox(title, this);
    frame->setObjectName(name);
    frame->setGeometry(px(x), px(y), px(width), px(height));
    paint(frame, colour, Qt::white);
    return frame;
}

QPushButton* frmFind::addButton(QWidget* frame, const char* name, const QString& text, int x, int y,
                                void (frmFind::*press)()) {
    auto* button = new QPushButton(text, frame);
    button->setObjectName(name);
    button->setGeometry(px(x), px(y), px(1095), px(360));
    // The button needs its own palette, or it would inherit the frame's white text.
    paint(button, QColor(212, 208, 200), Qt::black);
    // Enter belongs to the key-text boxes, not to a default button.
    button->setAutoDefault(false);
    // The press methods take no argument, so Qt drops the checked flag that clicked() carries.
    connect(button, &QPushButton::clicked, this, press);
    return button;
}

void frmFind::buildButtons() {
    Frame1 = addFrame("Frame1", tr("Find"), Green, 5880, 840, 1335, 1095);
    cmdFindNext = addButton(Frame1, "cmdFindNext", tr("Next"), 120, 255, &frmFind::FindNext);
    cmdFindPrevious =
        addButton(Frame1, "cmdFindPrevious", tr("Previous"), 120, 675, &frmFind::FindPrevious);

    fraReplace = addFrame("fraReplace", tr("Replace"), DarkGreen, 5880, 2040, 1335, 1215);
    cmdReplaceOnce =
        addButton(fraReplace, "cmdReplaceOnce", tr("Once"), 120, 300, &frmFind::ReplaceOnce);
    cmdReplaceAll =
        addButton(fraReplace, "cmdReplaceAll", tr("All"), 120, 735, &frmFind::ReplaceAll);

    fraCount = addFrame("fraCount", tr("Count-Direction"), Magenta, 4440, 1200, 1335, 2055);
    cmdUpCount = addButton(fraCount, "cmdUpCount", tr("Up"), 120, 360, &frmFind::UpCount);
    cmdDownCount = addButton(fraCount, "cmdDownCount", tr("Down"), 120, 915, &frmFind::DownCount);
    cmdAllCount = addButton(fraCount, "cmdAllCount", tr("All"), 120, 1470, &frmFind::AllCount);

    // Built without addButton(), which fixes the size at 1095 by 360 and expects a frame around
    // the button.
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(px(5880), px(240), px(1335), px(495));
    QFont bold = cmdCancel->font();
    // A QFont holds either a pixel or a point size, so this replaces the 11 pixels inherited from
    // the window.
    bold.setPointSize(12);
    bold.setBold(true);
    cmdCancel->setFont(bold);
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFind::Cancel);
}

void frmFind::buildStatus() {
    fraStatus = addFrame("fraStatus", tr("  Find / Replace / Count Status  "), DarkRed, 120, 1200,
                         4095, 975);
    lblStatus = new QLabel(fraStatus);
    lblStatus->setObjectName("lblStatus");
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setGeometry(px(120), px(270), px(3855), px(300));
    prbSearchStatus = new QProgressBar(fraStatus);
    prbSearchStatus->setObjectName("prbSearchStatus");
    prbSearchStatus->setGeometry(px(120), px(615), px(3855), px(255));
    prbSearchStatus->setTextVisible(false);
    // A range of 0 to 0 would turn the bar into a moving busy indicator; 0 to 1 with the value 0
    // shows it empty.
    prbSearchStatus->setRange(0, 1);
    prbSearchStatus->setValue(0);

    fraCurrentLine = addFrame("fraCurrentLine", tr("Current Line"), Red, 120, 2280, 4095, 975);
    fraCurrentLine->setToolTip(tr("Clic/ Drag to change Current Line"));
    sliCurrentLine = new QSlider(Qt::Horizontal, fraCurrentLine);
    sliCurrentLine->setObjectName("sliCurrentLine");
    sliCurrentLine->setGeometry(px(240), px(240), px(3615), px(375));
    sliCurrentLine->setTickPosition(QSlider::TicksBelow);
    // With tracking off, a drag emits sliderMoved all along but valueChanged only on release,
    // which keeps sliderMoving() and sliderTaken() apart.
    sliCurrentLine->setTracking(false);
    auto* bottom = new QLabel(tr(" Bottom "), fraCurrentLine);
    bottom->setObjectName("Label1");
    bottom->move(px(240), px(630));
    bottom->adjustSize();
    auto* top = new QLabel(tr(" Top  "), fraCurrentLine);
    top->setObjectName("Label2");
    top->adjustSize();
    // The label's right end is lined up with the slider's, at 240 + 3615 = 3855 twips. Its width
    // is needed for that, so adjustSize() comes first.
    top->move(px(240 + 3615) - top->width(), px(630));
    connect(sliCurrentLine, &QSlider::sliderPressed, this, &frmFind::sliderMoving);
    connect(sliCurrentLine, &QSlider::sliderMoved, this, &frmFind::sliderMoving);
    // valueChanged also follows arrow keys, clicks in the groove and a setValue() that alters the
    // value, so sliderTaken() is not reached by drags alone.
    connect(sliCurrentLine, &QSlider::valueChanged, this, &frmFind::sliderTaken);
}

// Both lists are hidden without asking which is open, as hiding a hidden widget changes nothing.
void frmFind::mouseMoveEvent(QMouseEvent* event) {
    findPair_->hideList();
    replacePair_->hideList();
    QDialog::mouseMoveEvent(event);
}
