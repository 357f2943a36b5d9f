/*
 * Lets the user choose a font and two colours and redraws the sheets after each choice. The
 * choices live in the caller's HungarianLook, which the handlers write straight into;
 * MatrixMaker() reads them, draws into sheets_ and refreshes the preview and the font text. The
 * top buttons and the side frame take turns: opening the frame hides the buttons, and frameOK()
 * brings them back. DoIt() hands the sheets to the editor, if there is one, after making sure they
 * were drawn at the editor's cell size.
 */
#include "fonts/ui/frm_hu_font_maker.h"

#include "editor/glyph_sheet_receiver.h"
#include "editor/layout_math.h"
#include "fonts/hungarian_font.h"
#include "fonts/ui/color_chooser.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <cmath>

namespace {

// Places of the controls in twips: the five buttons stand in a row at the top.
constexpr int kButtonTop = 120;
constexpr int kButtonWidth = 1635;
constexpr int kButtonHeight = 350;
constexpr int kPreviewTop = 2160;

// A bare X server without a window manager ignores a request to maximize, so the
// window takes the screen's available area itself as well.
void maximize(QWidget* w) {
    if (const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen())
        w->setGeometry(screen->availableGeometry());
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

// The box shows lines, not the CR LF pairs the text is kept with.
QString forDisplay(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// The references are kept, so look, runic, chartFont and services must outlive the window;
// `editor` may be null. The side frame comes before fillFontList(), which fills its list, and
// picHuLens before any resize event can reach placePreview().
frmHuFontMaker::frmHuFontMaker(HungarianLook& look, const RunicLook& runic,
                               SharedFontSlot& chartFont, const Services& services,
                               GlyphSheetReceiver* editor, QWidget* parent)
    : QWidget(parent, Qt::Window), look_(look), runic_(runic), chartFont_(chartFont),
      services_(services), editor_(editor) {
    setWindowTitle(tr("HUNGARIAN FONT MAKER"));
    setObjectName(QStringLiteral("frmHuFontMaker"));
    createButtons();
    createSideFrame();
    picHuLens = new QLabel(this);
    picHuLens->setObjectName(QStringLiteral("picHuLens"));
    fillFontList();
    maximize(this);
}

frmHuFontMaker::~frmHuFontMaker() = default;

// Converts twips to whole pixels of the window's present screen: at 15 twips per pixel, 240
// becomes 16 and 2160 becomes 144.
int frmHuFontMaker::twips(int value) const {
    return static_cast<int>(std::lround(value / twipsPerPixel(screen())));
}

void frmHuFontMaker::createButtons() {
    // Each row holds the address of the member to fill, so one loop can create all the buttons.
    // Left edges step by 1920 twips, which leaves 285 between buttons 1635 wide. QT_TR_NOOP only
    // marks the texts for translation; tr() in the loop looks them up.
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        const char* tip;
        int left;
    } buttons[] = {
        {&cmdFontList, "cmdFontList", QT_TR_NOOP("Font List"), QT_TR_NOOP("Show available fonts"),
         240},
        {&cmdFontInfo, "cmdFontInfo", QT_TR_NOOP("Font Info"),
         QT_TR_NOOP("Dispaly font information"), 2160},
        {&cmdFontColor, "cmdFontColor", QT_TR_NOOP("Font Color"), QT_TR_NOOP("Change font color"),
         4080},
        {&cmdBackColor, "cmdBackColor", QT_TR_NOOP("Font Back Color"),
         QT_TR_NOOP("Change font back color"), 6000},
        {&cmdAccept, "cmdAccept", QT_TR_NOOP("O K"), QT_TR_NOOP("Accept current font"), 7920},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(tr(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(tr(b.tip));
        button->setGeometry(twips(b.left), twips(kButtonTop), twips(kButtonWidth),
                            twips(kButtonHeight));
        *b.button = button;
    }
    cmdFontList->setStyleSheet(QStringLiteral("background-color: rgb(255, 192, 128);"));
    connect(cmdFontList, &QPushButton::clicked, this, &frmHuFontMaker::showFontSelector);
    connect(cmdFontInfo, &QPushButton::clicked, this, &frmHuFontMaker::showFontInformation);
    connect(cmdFontColor, &QPushButton::clicked, this, &frmHuFontMaker::chooseForeColor);
    connect(cmdBackColor, &QPushButton::clicked, this, &frmHuFontMaker::chooseBackColor);
    connect(cmdAccept, &QPushButton::clicked, this, &frmHuFontMaker::DoIt);
}

void frmHuFontMaker::createSideFrame() {
    // The list and the text box cover nearly the same area of the frame, so whoever opens it must
    // show one and hide the other.
    fraHide = new QGroupBox(this);
    fraHide->setObjectName(QStringLiteral("fraHide"));
    fraHide->setGeometry(twips(240), twips(600), twips(3735), twips(5535));
    fraHide->hide();

    lstFontList = new QListWidget(fraHide);
    lstFontList->setObjectName(QStringLiteral("lstFontList"));
    lstFontList->setGeometry(twips(120), twips(360), twips(3495), twips(4545));
    connect(lstFontList, &QListWidget::currentRowChanged, this, &frmHuFontMaker::fontSelected);

    txtFontInfo = new QPlainTextEdit(fraHide);
    txtFontInfo->setObjectName(QStringLiteral("txtFontInfo"));
    txtFontInfo->setGeometry(twips(120), twips(360), twips(3495), twips(4575));
    txtFontInfo->setReadOnly(true);
    txtFontInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtFontInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtFontInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    cmdFrameOK = new QPushButton(tr("O K"), fraHide);
    cmdFrameOK->setObjectName(QStringLiteral("cmdFrameOK"));
    cmdFrameOK->setToolTip(tr("Continue on"));
    cmdFrameOK->setGeometry(twips(360), twips(5040), twips(1575), twips(375));
    connect(cmdFrameOK, &QPushButton::clicked, this, &frmHuFontMaker::frameOK);
}

// The list is rebuilt at every opening, so HuFontIndex names a place in the list
// as it is now. The selection is set without its handler: the sheets are drawn
// once the window is shown or the start routine asks for them.
void frmHuFontMaker::fillFontList() {
    fonts_ = hungarianFontList();
    const QSignalBlocker blocker(lstFontList);
    lstFontList->clear();
    lstFontList->addItems(fonts_);
    // An index outside the list selects nothing here; MatrixMaker() corrects it at the next
    // drawing.
    lstFontList->setCurrentRow(look_.HuFontIndex);
}

// `index` refers into look_, so a corrected value is stored for the caller as well: with 200
// fonts, 250 becomes 199 and -3 becomes 0. With an empty list it stays as it is and no row is
// selected.
void frmHuFontMaker::MatrixMaker() {
    int& index = look_.HuFontIndex;
    // An index past the end of a shorter list falls back into it.
    if (!fonts_.isEmpty() && (index < 0 || index >= fonts_.size()))
        index = index < 0 ? 0 : int(fonts_.size()) - 1;

    HungarianSheetsRequest request;
    request.family = hungarianFontAt(fonts_, index);
    if (editor_)
        request.cellPixels = editor_->cellPixels(); // the pads' cells; else 18
    request.huFore = look_.HuForeColor;
    request.huBack = look_.HuBackColor;
    request.ruFore = runic_.RuForeColor;
    request.ruBack = runic_.RuBackColor;
    request.devicePixelRatio = devicePixelRatioF();
    // The :: is needed, because the member of the same name hides the free function that draws the
    // sheets.
    sheets_ = ::MatrixMaker(request, chartFont_);
    // Remembered so that DoIt() can tell whether the sheets still fit the editor's cells.
    drawnCellPixels_ = request.cellPixels;

    {
        // Without the blocker a changed row would call fontSelected(), which would enter this
        // method again and draw everything twice.
        const QSignalBlocker blocker(lstFontList);
        lstFontList->setCurrentRow(fonts_.isEmpty() ? -1 : index);
    }
    showFontInfo();
    picHuLens->setPixmap(QPixmap::fromImage(sheets_.picHuLens));
    placePreview();
}

void frmHuFontMaker::showFontInfo() {
    QPalette palette = txtFontInfo->palette();
    palette.setColor(QPalette::Base, look_.HuBackColor);
    palette.setColor(QPalette::Text, look_.HuForeColor);
    txtFontInfo->setPalette(palette);
    txtFontInfo->setPlainText(forDisplay(sheets_.fontInfo));
}

// The preview is centred horizontally below the buttons.
void frmHuFontMaker::placePreview() {
    // The image is measured in logical pixels, as widget geometry is: 360 device pixels at ratio 2
    // count as 180, which puts the left edge at 410 in a window 1000 wide.
    const QSize size = sheets_.picHuLens.deviceIndependentSize().toSize();
    picHuLens->setGeometry((width() - size.width()) / 2, twips(kPreviewTop), size.width(),
                           size.height());
}

void frmHuFontMaker::DoIt() {
    if (editor_) {
        // The editor's layout fixes the cell size; a sheet drawn before it ran is
        // drawn again at the size the pads use.
        editor_->ensureLoaded();
        // drawnCellPixels_ starts at 0, so this also draws the sheets when the window was never
        // shown.
        if (drawnCellPixels_ != editor_->cellPixels())
            MatrixMaker();
        editor_->setHungarianSheets(sheets_.picHuLens, sheets_.picNotAlphaRu,
                                    sheets_.picNotAlphaHu);
        editor_->setHungarianBackground(look_.HuBackColor);
    }
    picHuLens->update();
    QApplication::processEvents();
    chartFont_.release(); // also when the window was never shown
    close();
    if (editor_)
        editor_->showEditor();
    // Emitted last, so a listener finds this window closed and, when there is an editor, the
    // sheets already handed over.
    emit accepted();
}

void frmHuFontMaker::TurnOff() {
    hideTopButtons();
    fraHide->show();
}

// Leaves the side frame alone; frameOK() hides it itself.
void frmHuFontMaker::TurnOn() {
    for (QPushButton* b : topButtons())
        b->show();
}

void frmHuFontMaker::hideTopButtons() {
    for (QPushButton* b : topButtons())
        b->hide();
}

QList<QPushButton*> frmHuFontMaker::topButtons() const {
    return {cmdFontList, cmdFontInfo, cmdFontColor, cmdBackColor, cmdAccept};
}

void frmHuFontMaker::fontSelected(int row) {
    // The list reports row -1 when nothing is selected, which must not overwrite the stored index.
    // Other rows match fonts_ one to one, as the list is filled from it in order.
    if (row < 0)
        return;
    look_.HuFontIndex = row;
    MatrixMaker();
}

void frmHuFontMaker::showFontSelector() {
    TurnOff();
    fraHide->setTitle(tr("Font Selector"));
    lstFontList->show();
    txtFontInfo->hide();
}

void frmHuFontMaker::showFontInformation() {
    TurnOff();
    fraHide->setTitle(tr("Font Information"));
    txtFontInfo->show();
    lstFontList->hide();
}

void frmHuFontMaker::frameOK() {
    TurnOn();
    fraHide->hide();
    // Lets the window repaint with the frame gone before the drawing starts.
    QApplication::processEvents();
    MatrixMaker();
    QApplication::processEvents();
}

void frmHuFontMaker::chooseForeColor() {
    chooseColor(look_.HuForeColor);
}

void frmHuFontMaker::chooseBackColor() {
    chooseColor(look_.HuBackColor);
}

// A cancelled dialog leaves the colour as it was.
void frmHuFontMaker::chooseColor(QColor& color) {
    // `color` refers to a field of look_, so assigning it changes the look itself. The buttons
    // stay hidden while the dialog is open, so no second choice can be started from them, and
    // return after the redraw, which also runs on a cancel.
    hideTopButtons();
    if (const auto chosen = ColorChooser::choose(services_, color, this))
        color = *chosen;
    MatrixMaker();
    TurnOn();
}

void frmHuFontMaker::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as a restore after minimizing, and need
    // no new sheets. A show made by the program closes the side frame and redraws, picking up the
    // editor's present cell size.
    if (event->spontaneous())
        return;
    fraHide->hide();
    MatrixMaker();
}

void frmHuFontMaker::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The preview's left edge depends on the window's width, so it has to be placed again.
    placePreview();
}

void frmHuFontMaker::closeEvent(QCloseEvent* event) {
    // Runs when the user closes the window as well, so the shared font slot is let go without an
    // OK too.
    chartFont_.release();
    QWidget::closeEvent(event);
}
