/*
 * Builds the modal window in which the user picks how rows break and how they are spaced, and
 * keeps the two choices for the caller. The constructor lays out the controls; a click on a radio
 * button runs a small handler that stores the value its button stands for and moves the focus to
 * OK. OK accepts the dialog, while reject() and closeEvent() hold off other ways out. The caller
 * runs exec() and then reads the choices while the object still exists.
 */
#include "translate/ui/frm_formator.h"

#include "app/twips.h"
#include "translate/ui/layout_pictures.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Whole pixels of a length in twips on the screen the windows open on.
int px(int twips) {
    return twipsToPixels(twips);
}

constexpr int PictureSide = 108;
constexpr int CellWidth = 140; // one option with its picture
constexpr int CellHeight = 134;

} // namespace

frmFormator::frmFormator(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmFormator");
    setWindowTitle(tr("INPUT TEXT FORMATOR"));
    setModal(true);
    // The frames and the OK button below are placed from width(), so the size has to be fixed
    // before them.
    setFixedSize(px(4740), px(6105));
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    auto* breakFrame = new QGroupBox(tr("SELECT: Word and Line Break"), this);
    breakFrame->setGeometry(12, 8, width() - 24, 2 * CellHeight + 28);
    auto* breakGroup = new QButtonGroup(this);
    // QT_TRANSLATE_NOOP marks the texts for extraction and leaves them unchanged; tr() in the loop
    // looks up the translation.
    const struct {
        const char* name;
        const char* text;
        BreakMode mode;
    } layouts[] = {
        {"optPackedNoBreaks", QT_TRANSLATE_NOOP("frmFormator", "Packed, no breaks"),
         BreakMode::Packed},
        {"optWordBreakOnly", QT_TRANSLATE_NOOP("frmFormator", "Word break only"),
         BreakMode::WordBreakOnly},
        {"optLineBreakOnly", QT_TRANSLATE_NOOP("frmFormator", "Line break only"),
         BreakMode::LineBreakOnly},
        {"optWordAndLineBreak", QT_TRANSLATE_NOOP("frmFormator", "Word and line breaks"),
         BreakMode::WordAndLineBreak},
    };
    for (int i = 0; i < 4; ++i) {
        QRadioButton* option = addLayoutOption(breakFrame, layouts[i].name, tr(layouts[i].text),
                                               layouts[i].mode, i % 2, i / 2);
        breakGroup->addButton(option);
        // setChecked() does not emit clicked, so the handlers stay silent here; the two calls at
        // the end of the constructor set the fields.
        option->setChecked(layouts[i].mode == BreakMode::WordAndLineBreak);
    }

    const int spacingTop = breakFrame->geometry().bottom() + 10;
    auto* spacingFrame = new QGroupBox(tr("SELECT: Line Spacing"), this);
    spacingFrame->setGeometry(12, spacingTop, width() - 24, 52);
    auto* spacingGroup = new QButtonGroup(this);
    QRadioButton* single =
        addSpacingOption(spacingFrame, "optSingleSpace", tr("Single"), LineSpacing::Single, 40);
    QRadioButton* doubled =
        addSpacingOption(spacingFrame, "optDoubleSpace", tr("Double"), LineSpacing::Double, 170);
    spacingGroup->addButton(single);
    spacingGroup->addButton(doubled);
    single->setChecked(true);

    cmdOK = new QPushButton(tr("O K"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setToolTip(tr("Copy selections and continue"));
    cmdOK->setGeometry((width() - 96) / 2, spacingFrame->geometry().bottom() + 10, 96, 26);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // A new opening starts from the first choices again.
    chooseBreakMode(BreakMode::WordAndLineBreak);
    chooseLineSpacing(LineSpacing::Single);
}

QRadioButton* frmFormator::addLayoutOption(QWidget* frame, const char* name, const QString& text,
                                           BreakMode mode, int column, int row) {
    // The fourth option (i = 3) comes with column 1 and row 1: left is 12 + 140 = 152, top is 20 +
    // 134 = 154, and its picture starts at 160, 176.
    const int left = 12 + column * CellWidth;
    const int top = 20 + row * CellHeight;
    auto* option = new QRadioButton(text, frame);
    option->setObjectName(name);
    option->setGeometry(left, top, CellWidth - 4, 20);
    auto* picture = new QLabel(frame);
    picture->setObjectName(QString(name) + "Picture");
    picture->setPixmap(layoutPicture(mode));
    picture->setGeometry(left + 8, top + 22, PictureSide, PictureSide);
    // mode is captured by value because the handler runs after this call has returned.
    connect(option, &QRadioButton::clicked, this, [this, mode] { chooseBreakMode(mode); });
    return option;
}

QRadioButton* frmFormator::addSpacingOption(QWidget* frame, const char* name, const QString& text,
                                            LineSpacing spacing, int x) {
    auto* option = new QRadioButton(text, frame);
    option->setObjectName(name);
    option->setGeometry(x, 22, 100, 20);
    connect(option, &QRadioButton::clicked, this, [this, spacing] { chooseLineSpacing(spacing); });
    return option;
}

void frmFormator::chooseBreakMode(BreakMode mode) {
    breakMode_ = mode;
    if (cmdOK)
        cmdOK->setFocus();
}

void frmFormator::chooseLineSpacing(LineSpacing spacing) {
    lineSpacing_ = spacing;
    if (cmdOK)
        cmdOK->setFocus();
}

// QDialog calls reject() on Escape; the empty body leaves the window open and the result
// unchanged.
void frmFormator::reject() {}

void frmFormator::closeEvent(QCloseEvent* event) {
    // exec() starts the result at 0 and accept() sets it to Accepted, so a close request that
    // comes before OK is refused.
    if (result() != QDialog::Accepted)
        event->ignore();
}
