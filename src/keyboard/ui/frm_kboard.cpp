/*
 * Builds a modal dialog of fixed size that shows one of several pictures drawn in advance above a
 * frame of option buttons. A click on an option goes through choose, which updates the
 * KeyboardChoice and then takes the picture and the visibility of the direction frame from it. The
 * constructor has to settle the key size first, then draw the pictures, apply the opening options
 * and place the controls. showEvent redraws the pictures if the pixel density has changed and
 * centres the dialog over its parent.
 */
#include "keyboard/ui/frm_kboard.h"

#include "app/twips.h"
#include "keyboard/keyboard_picture.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

// Whole pixels of a length in twips on the screen the windows open on.
int px(int twips) {
    return twipsToPixels(twips);
}

// Size of the options frame in twips; at 15 twips to the pixel it is 545 x 113 pixels.
constexpr int FrameWidth = 8175;
constexpr int FrameHeight = 1695;

} // namespace

frmKBoard::frmKBoard(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmKBoard");
    setWindowTitle(tr("KEYBOARD LAYOUT"));
    setModal(true);
    // The font is set before the child widgets exist, because they inherit it and addOption sizes
    // its buttons by it.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Without a screen the key size keeps the default given in the class.
    if (screen)
        keyUnit_ = keyUnitPixels(screen->availableGeometry().size());

    picTank = new QLabel(this);
    picTank->setObjectName("picTank");

    fraKeyLocations = new QGroupBox(tr("Show key locations for:"), this);
    fraKeyLocations->setObjectName("fraKeyLocations");
    fraKeyLocations->resize(px(FrameWidth), px(FrameHeight));
    QWidget* f = fraKeyLocations;
    auto addLabel = [f](const QString& text, int x, int y) {
        auto* label = new QLabel(text, f);
        label->move(px(x), px(y));
    };
    addLabel(tr("Edit and Navigate"), 240, 510);
    addLabel(tr("Hungarian Alphabet"), 2520, 585);
    addLabel(tr("Runic Alphabet"), 5865, 300);

    using O = KeyboardOption;
    // Kinds and directions are separate exclusive groups, so that picking a direction leaves the
    // chosen kind checked.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(addOption(f, O::optEditAndNavigate, "optEditAndNavigate", tr("Key press"),
                               tr("Show Navigate keys"), 240, 840));
    optSingle =
        addOption(f, O::optSingle, "optSingle", tr("Key press"), tr("Single letters"), 1920, 1080);
    kinds->addButton(optSingle);
    kinds->addButton(addOption(f, O::optDouble, "optDouble", tr("Shift + Key press"),
                               tr("Double and long letters"), 3000, 1080));
    kinds->addButton(addOption(f, O::optRunicSingles, "optRunicSingles", tr("Key press"),
                               tr("Singles"), 4920, 720));
    kinds->addButton(addOption(f, O::optRunicDoubles, "optRunicDoubles", tr("Shift + Key press"),
                               tr("Double and long"), 6360, 720));

    fraDirection = new QGroupBox(f);
    fraDirection->setObjectName("fraDirection");
    // Relative to fraKeyLocations, while the two options inside are relative to this frame:
    // optLeftToRight lies at 4920 + 120 = 5040 twips in the outer frame.
    fraDirection->setGeometry(px(4920), px(940), px(3015), px(550));
    auto* directions = new QButtonGroup(this);
    optLeftToRight = addOption(fraDirection, O::optLeftToRight, "optLeftToRight",
                               tr("Left to Right"), tr("Write direction LTR"), 120, 240);
    directions->addButton(optLeftToRight);
    directions->addButton(addOption(fraDirection, O::optRightToLeft, "optRightToLeft",
                                    tr("Right to Left"), tr("Write direction RTL"), 1560, 240));

    cmdOK = new QPushButton(tr("O K"), f);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setToolTip(tr("Return to Editor"));
    QFont bold = cmdOK->font();
    bold.setPointSize(12);
    bold.setBold(true);
    cmdOK->setFont(bold);
    cmdOK->setGeometry(px(120), px(1200), 96, 26);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Comes before the calls of choose, which show one of the stored pictures.
    drawPictures();
    // The opening choices, as if clicked.
    optSingle->setChecked(true);
    // setChecked does not emit clicked, so the choice has to be applied by hand.
    choose(O::optSingle);
    optLeftToRight->setChecked(true);
    choose(O::optLeftToRight);
    placeControls();
}

QRadioButton* frmKBoard::addOption(QWidget* frame, KeyboardOption option, const char* name,
                                   const QString& text, const QString& tip, int xTwips,
                                   int yTwips) {
    auto* button = new QRadioButton(text, frame);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->move(px(xTwips), px(yTwips));
    // No layout manages the button, so it gets its size here, once its text is set.
    button->resize(button->sizeHint());
    // The option is captured by value, since the parameter is gone by the time the button is
    // clicked.
    connect(button, &QRadioButton::clicked, this, [this, option] { choose(option); });
    return button;
}

const QImage& frmKBoard::picture(KeyboardPicture which) const {
    // The enumerator's value is the index, the same one under which drawPictures stores the image.
    return pictures_[static_cast<size_t>(which)];
}

void frmKBoard::drawPictures() {
    // Remembered so that showEvent can tell whether the pictures still fit the window's density.
    picturesRatio_ = devicePixelRatioF();
    for (int i = 0; i < KeyboardPictureCount; ++i)
        pictures_[static_cast<size_t>(i)] =
            drawKeyboardPicture(static_cast<KeyboardPicture>(i), keyUnit_, picturesRatio_);
}

void frmKBoard::choose(KeyboardOption option) {
    // Must come first: the lines below read the new state of the choice.
    choice_.click(option);
    fraDirection->setVisible(choice_.directionFrameShown());
    picTank->setPixmap(QPixmap::fromImage(picture(choice_.picture())));
    // The size is in logical pixels and so does not depend on the density the picture was drawn
    // at.
    picTank->resize(keyboardPictureSize(keyUnit_));
}

// The display box on top, centred; the options below it.
void frmKBoard::placeControls() {
    const QSize box = keyboardPictureSize(keyUnit_);
    // The wider of the two sets the window's width, and the narrower one is centred in it.
    const int width = std::max(box.width(), fraKeyLocations->width());
    picTank->move((width - box.width()) / 2, 0);
    fraKeyLocations->move((width - fraKeyLocations->width()) / 2, box.height() + 4);
    // QRect's bottom is the last row inside the frame, so + 5 leaves 4 free pixels: a frame in
    // rows 200 to 312 gives a height of 317.
    setFixedSize(width, fraKeyLocations->geometry().bottom() + 5);
}

void frmKBoard::showEvent(QShowEvent* event) {
    // The pictures follow the density of the screen the window opens on.
    if (devicePixelRatioF() != picturesRatio_) {
        // Only the number of device pixels changes. The key size stays, so the controls need not
        // be placed again.
        drawPictures();
        picTank->setPixmap(QPixmap::fromImage(picture(choice_.picture())));
    }
    if (QWidget* main = parentWidget()) {
        const QRect over = main->frameGeometry();
        // Centres on the parent's outer frame, title bar included; without a parent no position is
        // set here.
        move(over.x() + (over.width() - frameGeometry().width()) / 2,
             over.y() + (over.height() - frameGeometry().height()) / 2);
    }
    QDialog::showEvent(event);
}
