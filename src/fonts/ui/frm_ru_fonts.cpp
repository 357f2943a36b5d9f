#include "fonts/ui/frm_ru_fonts.h"

#include "editor/glyph_sheet_receiver.h"
#include "editor/layout_math.h"
#include "fonts/font_draw.h"
#include "fonts/runic_font_maker.h"
#include "fonts/ui/color_chooser.h"
#include "fonts/ui/frm_ru_fonts_parts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>

namespace {

QScreen* screenOf(const QWidget* w) {
    return w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}

// A bare X server without a window manager ignores a request to maximize, so the
// window takes the screen's available area itself as well.
void maximize(QWidget* w) {
    if (const QScreen* screen = screenOf(w))
        w->setGeometry(screen->availableGeometry());
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

void setBackground(QWidget* w, const QColor& color) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, color);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

} // namespace

frmRuFonts::frmRuFonts(RunicLook& look, const Services& services, GlyphSheetReceiver* editor,
                       QWidget* parent)
    : QWidget(parent), look_(look), services_(services), editor_(editor) {
    setWindowTitle(tr("RUNIC FONT MAKER"));
    // The runic grid works in whole twips per pixel.
    twipsPerPixel_ = wholeTwipsPerPixel(screenOf(this));
    createControls();
    maximize(this);
}

frmRuFonts::~frmRuFonts() = default;

int frmRuFonts::px(int twips) const {
    return roundHalfEven(double(twips) / twipsPerPixel_);
}

QRect frmRuFonts::twipsRect(int left, int top, int width, int height) const {
    return {px(left), px(top), px(width), px(height)};
}

RunicStyle frmRuFonts::style() const {
    return {padPixels_,        twipsPerPixel_,    look_.FontWeight,
            look_.RuForeColor, look_.RuBackColor, devicePixelRatioF()};
}

void frmRuFonts::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        activate();
}

// picF stays centred on the screen wherever the window lands.
void frmRuFonts::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placeSheetPicture();
}

// The magnifier never offers a sheet wider than the window.
void frmRuFonts::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateMagnifierMaximum();
    placeSheetPicture();
}

void frmRuFonts::updateMagnifierMaximum() {
    const int padHeight = editor_ ? editor_->padHeightTwips() : 0;
    hsbMagnifier->setMaximum(magnifierMaximum(width() * twipsPerPixel_, padHeight));
}

// Every showing: the controls take the shared settings and the sheet is drawn.
void frmRuFonts::activate() {
    maximize(this);
    updateMagnifierMaximum();

    const int weight = std::clamp(look_.FontWeight, 1, 10);
    optWeights[weight - 1]->setChecked(true);
    weightClicked(weight - 1);
    DrawOptions();

    placePad();
    Text1->setText(QString::number(look_.FontSize));
    {
        // The grid is recomputed below even when the value does not change.
        const QSignalBlocker blocker(hsbMagnifier);
        hsbMagnifier->setValue(look_.FontSize);
    }
    gridUpdate();

    setPadPixels(cellPixelsFor(look_.FontSize, twipsPerPixel_));
    placeSheetPicture();
    clearPad();

    optLocalLeftToRight->setChecked(true);
    directionClicked(true);
    drawGlyphOnPad(1);
    AcceptIt();
}

// The magnifier moved: a new cell size, the grid recomputed, everything redrawn.
void frmRuFonts::gridUpdate() {
    look_.FontSize = hsbMagnifier->value();
    Text1->setText(QString::number(look_.FontSize));
    setPadPixels(cellPixelsFor(look_.FontSize, twipsPerPixel_));
    placePad();
    clearPad();
    drawGlyphOnPad(1);
    AcceptIt();
    DrawOptions();
}

void frmRuFonts::AcceptIt() {
    placeSheetPicture();
    picF->show();
    SheetWidth = SheetColumns * padPixels_ * twipsPerPixel_;
    SheetHeight = SheetRows * padPixels_ * twipsPerPixel_;
    picFImage_ = drawRunicSheet(
        style(), ShowRightToLeft ? Direction::RightToLeft : Direction::LeftToRight, &padImage_);
    picF->setPixmap(QPixmap::fromImage(picFImage_));
    showPad();
}

void frmRuFonts::DoIt() {
    if (editor_) {
        editor_->ensureLoaded();
        // The sheets are cut into the editor's cells, whatever rounding the
        // layout met; normally this is the size already drawn.
        const int cell = editor_->cellPixels();
        if (cell > 0 && cell != padPixels_) {
            setPadPixels(cell);
            AcceptIt();
        }
        editor_->setRunicBackground(look_.RuBackColor);
    }
    QApplication::processEvents();

    QImage first = picFImage_;
    QApplication::processEvents();
    ShowRightToLeft = !ShowRightToLeft;
    AcceptIt();
    const QImage& second = picFImage_;
    if (editor_) {
        if (ShowRightToLeft)
            editor_->setRunicSheets(second, first);
        else
            editor_->setRunicSheets(first, second);
    }

    QApplication::processEvents();
    close();
    QApplication::processEvents();
    emit accepted();
}

void frmRuFonts::DrawOptions() {
    picOptionsHolder->setColors(look_.RuForeColor, look_.RuBackColor);
    const int optionHeight = optWeights.front()->height();
    const QList<WeightSample> samples =
        weightSamples(picOptionsHolder->width(), picOptionsHolder->height(), optionHeight);
    for (int i = 0; i < optWeights.size(); ++i) {
        optWeights[i]->move(0, samples[i].optionTop);
        setBackground(optWeights[i], look_.RuBackColor);
    }
    picOptionsHolder->setSamples(samples);
    picOptionsHolder->update();
}

void frmRuFonts::weightClicked(int index) {
    look_.FontWeight = index + 1;
    clearPad();
    drawGlyphOnPad(1);
    AcceptIt();
}

void frmRuFonts::directionClicked(bool rightToLeft) {
    ShowRightToLeft = rightToLeft;
    AcceptIt();
}

// A cancelled dialog leaves the colour as it was.
void frmRuFonts::foreColorClicked() {
    const std::optional<QColor> chosen = ColorChooser::choose(services_, look_.RuForeColor, this);
    if (!chosen)
        return;
    look_.RuForeColor = *chosen;
    drawGlyphOnPad(1);
    DrawOptions();
    AcceptIt();
}

void frmRuFonts::backColorClicked() {
    const std::optional<QColor> chosen = ColorChooser::choose(services_, look_.RuBackColor, this);
    if (!chosen)
        return;
    look_.RuBackColor = *chosen;
    clearPad();
    drawGlyphOnPad(1);
    AcceptIt();
    DrawOptions();
}

// The pad is one cell of whole pixels; its grid is read back from that size.
void frmRuFonts::setPadPixels(int pixels) {
    padPixels_ = std::max(1, pixels);
    grid_ = GridValues::forCell(padPixels_, twipsPerPixel_);
    picPad->resize(padPixels_, padPixels_);
}

void frmRuFonts::clearPad() {
    padImage_ = blankPad(style());
    showPad();
}

void frmRuFonts::drawGlyphOnPad(int glyphNumber) {
    const RunicStyle s = style();
    FontDraw1(padImage_, glyphNumber,
              {grid_, ShowRightToLeft ? Direction::RightToLeft : Direction::LeftToRight, s.fore,
               s.weight * s.devicePixelRatio});
    showPad();
}

void frmRuFonts::showPad() {
    picPad->setPixmap(QPixmap::fromImage(padImage_));
}

void frmRuFonts::placePad() {
    picPad->move(centredIn(picBigFrame->size(), picPad->size()));
}

// Ten pads by four, centred across the screen.
void frmRuFonts::placeSheetPicture() {
    const QSize size(SheetColumns * padPixels_, SheetRows * padPixels_);
    const QScreen* screen = screenOf(this);
    const int screenLeft = screen ? screen->geometry().left() : 0;
    const int screenWidth = screen ? screen->geometry().width() : width();
    const int left = screenLeft + (screenWidth - size.width()) / 2 - mapToGlobal(QPoint(0, 0)).x();
    picF->setGeometry(left, px(4080), size.width(), size.height());
}
