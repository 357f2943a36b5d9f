// The font maker's controls, at their places in twips.
#include "fonts/runic_font_maker.h"
#include "fonts/ui/frm_ru_fonts.h"
#include "fonts/ui/frm_ru_fonts_parts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Fills the area around the pad inside picBigFrame, so the cell's edges stay visible whatever the
// runic background colour is.
const QColor BigFrameColor(128, 64, 64);
const QColor HolderGrey(192, 192, 192);

// The parent passed in owns the widget, here and in the two helpers below, so callers may keep or
// drop the returned pointer and must not delete it.
QGroupBox* frame(QWidget* parent, const char* name, const QString& title) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    return b;
}

QRadioButton* option(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* o = new QRadioButton(text, parent);
    o->setObjectName(QLatin1String(name));
    o->setToolTip(tip);
    // No layout sizes these buttons, so each takes its size from its caption here. DrawOptions
    // later reads the first weight option's height to space all ten.
    o->adjustSize();
    return o;
}

} // namespace

// Needs twipsPerPixel_ already set, because every place goes through px(): at 15 twips per pixel,
// 1080 becomes 72. It must finish before the window receives a move or resize event, since those
// handlers use picF and hsbMagnifier without a null check.
void frmRuFonts::createControls() {
    createSizeFrame();
    createColorFrame();
    createDirectionFrame();
    createWeightFrame();

    cmdAcceptCurSelR = button(this, "cmdAcceptCurSelR", tr("O K"), tr("Accept Font"));
    QFont okFont = cmdAcceptCurSelR->font();
    okFont.setPointSizeF(13.5);
    okFont.setBold(true);
    cmdAcceptCurSelR->setFont(okFont);
    cmdAcceptCurSelR->setGeometry(twipsRect(1080, 3360, 1815, 375));
    connect(cmdAcceptCurSelR, &QPushButton::clicked, this, &frmRuFonts::DoIt);

    createSheetPicture();
}

void frmRuFonts::createSizeFrame() {
    fraSize = frame(this, "fraSize", tr("Font \"Magnifier\""));
    fraSize->setToolTip(tr("Select font size"));
    fraSize->setGeometry(twipsRect(360, 120, 3255, 3015));

    auto* label = new QLabel(tr("Font Size (Pixels) ="), fraSize);
    label->setObjectName(QStringLiteral("lblSize"));
    label->adjustSize();
    label->move(px(360), px(405));

    // Only displays the size: activate and gridUpdate write it, and the scroll bar is the one
    // input.
    Text1 = new QLineEdit(fraSize);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setGeometry(twipsRect(2400, 360, 615, 360));

    hsbMagnifier = new QScrollBar(Qt::Horizontal, fraSize);
    hsbMagnifier->setObjectName(QStringLiteral("hsbMagnifier"));
    // A provisional range; updateMagnifierMaximum replaces the upper end on each resize and
    // showing, once the window's width is known.
    hsbMagnifier->setRange(MagnifierMinimum, MagnifierMinimum * 100);
    hsbMagnifier->setValue(MagnifierDesignValue);
    hsbMagnifier->setPageStep(10);
    hsbMagnifier->setSingleStep(1);
    hsbMagnifier->setGeometry(twipsRect(840, 885, 1815, 255));
    // Connected after setRange and setValue on purpose. Both can emit valueChanged, and gridUpdate
    // would then use picPad, picF and the weight options before they exist.
    connect(hsbMagnifier, &QScrollBar::valueChanged, this, &frmRuFonts::gridUpdate);

    const int iconEdge = px(420);
    // Minus goes left of the scroll bar and plus right of it: the bar spans 840 to 2655 twips, the
    // icons start at 240 and 2760.
    for (bool plus : {false, true}) {
        auto* icon = new QLabel(fraSize);
        icon->setObjectName(plus ? QStringLiteral("imgPlus") : QStringLiteral("imgMinus"));
        icon->setPixmap(magnifierIcon(iconEdge, plus, devicePixelRatioF()));
        icon->setGeometry(px(plus ? 2760 : 240), px(885), iconEdge, iconEdge);
    }

    picBigFrame = new QWidget(fraSize);
    picBigFrame->setObjectName(QStringLiteral("picBigFrame"));
    QPalette palette = picBigFrame->palette();
    palette.setColor(QPalette::Window, BigFrameColor);
    picBigFrame->setPalette(palette);
    picBigFrame->setAutoFillBackground(true);
    picBigFrame->setGeometry(twipsRect(840, 1125, 1815, 1695));

    // Gets no size or position here: setPadPixels makes it one cell large and placePad centres it
    // in picBigFrame, which clips it as its parent.
    picPad = new QLabel(picBigFrame);
    picPad->setObjectName(QStringLiteral("picPad"));
    picPad->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void frmRuFonts::createColorFrame() {
    QGroupBox* box = frame(this, "fraColor", tr("Font Color"));
    box->setGeometry(twipsRect(4080, 120, 2295, 1695));
    cmdFontColorR = button(box, "cmdFontColorR", tr("Fore Color"), tr("Select font color"));
    cmdFontColorR->setGeometry(twipsRect(480, 480, 1410, 375));
    cmdBackColorR = button(box, "cmdBackColorR", tr("Back Color"), tr("Select background color"));
    cmdBackColorR->setGeometry(twipsRect(480, 1080, 1410, 375));
    connect(cmdFontColorR, &QPushButton::clicked, this, &frmRuFonts::foreColorClicked);
    connect(cmdBackColorR, &QPushButton::clicked, this, &frmRuFonts::backColorClicked);
}

void frmRuFonts::createDirectionFrame() {
    QGroupBox* box = frame(this, "fraDirection", tr("Show Font Kind"));
    box->setGeometry(twipsRect(4080, 2160, 2295, 1335));
    // The captions say what each shows; the names are the other way round.
    optLocalLeftToRight =
        option(box, "optLocalLeftToRight", tr("Right To Left"), tr("Show Right-to-Lelf font"));
    optLocalLeftToRight->move(px(240), px(360));
    optLocalRightToLeft =
        option(box, "optLocalRightToLeft", tr("Left To Right"), tr("Show Left-to-Right font"));
    optLocalRightToLeft->move(px(240), px(840));
    // clicked comes from the user and not from setChecked, which is why activate checks a button
    // and then calls directionClicked itself. Sharing one parent makes the two buttons exclusive.
    connect(optLocalLeftToRight, &QRadioButton::clicked, this, [this] { directionClicked(true); });
    connect(optLocalRightToLeft, &QRadioButton::clicked, this, [this] { directionClicked(false); });
}

void frmRuFonts::createWeightFrame() {
    QGroupBox* box = frame(this, "fraWeight", tr("Font \"Weight\""));
    box->setToolTip(tr("Select font \"Weight\""));
    box->setGeometry(twipsRect(6720, 0, 2535, 3975));

    picOptionsHolder = new WeightOptionsHolder(box);
    picOptionsHolder->setObjectName(QStringLiteral("picOptionsHolder"));
    // Placeholder colours until DrawOptions passes the ones from look_.
    picOptionsHolder->setColors(Qt::black, HolderGrey);
    picOptionsHolder->setGeometry(twipsRect(240, 360, 2055, 3495));

    weightGroup_ = new QButtonGroup(this);
    // The group id, the index in optWeights and the weight less one must agree: "Heaviest" has id
    // 9, and weightClicked stores 10. Positions are left to DrawOptions.
    for (int i = 0; i < 10; ++i) {
        const QString caption = i == 0 ? tr("Lightest") : i == 9 ? tr("Heaviest") : QString();
        QRadioButton* o = option(picOptionsHolder, "", caption, QString());
        o->setObjectName(QStringLiteral("optWeights_%1").arg(i));
        weightGroup_->addButton(o, i);
        optWeights.append(o);
    }
    connect(weightGroup_, &QButtonGroup::idClicked, this, &frmRuFonts::weightClicked);
}

void frmRuFonts::createSheetPicture() {
    picF = new QLabel(this);
    picF->setObjectName(QStringLiteral("picF"));
    picF->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An explicit hide keeps the label out of sight when the window is shown, until AcceptIt has a
    // sheet for it. placeSheetPicture puts it at 4080 twips, just below the weight frame, which
    // ends at 3975.
    picF->hide();
}
