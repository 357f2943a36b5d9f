#include "editor/ui/form1.h"

#include "document/key_text_box.h"
#include "document/recovery_copy.h"
#include "editor/mouse_selection.h"
#include "editor/ui/form1_spelling.h"
#include "editor/ui/pad_widget.h"
#include "editor/write_pads.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <climits>
#include <utility>

namespace {

// A bare X server without a window manager ignores a request to maximize, so the
// window takes the screen's available area itself as well.
void maximize(QWidget* w) {
    if (const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen())
        w->setGeometry(screen->availableGeometry());
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

} // namespace

Form1::Form1(const Services& services, const GlyphLooks& looks, QWidget* parent, Hooks* hooks)
    : QMainWindow(parent), services_(services), looks_(looks), hooks_(hooks),
      Text1(std::make_unique<KeyTextBox>()) {
    setWindowTitle(tr("EDITOR"));
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    createPads();
    createSpelling();
    Text1->addListener(this);
    fillHooks();
}

void Form1::fillHooks() {
    if (!hooks_)
        return;
    hooks_->sheets = [this]() -> const GlyphSheets& { return sheets_; };
    hooks_->commandsOn = [this] { return CommandsOn; };
    hooks_->isDragging = [this] { return mouse_ && mouse_->dragging(); };
    hooks_->caretMarkShown = [this] { return pads_ && pads_->caretShown(); };
    hooks_->panelText = [this](int panel) { return panelText(panel); };
}

Form1::~Form1() {
    Text1->removeListener(this);
}

void Form1::createPads() {
    editArea_ = new QWidget(this);
    editArea_->setFocusPolicy(Qt::StrongFocus);
    editArea_->installEventFilter(this);
    setCentralWidget(editArea_);

    picRuWritePad = new PadWidget(editArea_);
    picRuWritePad->setObjectName(QStringLiteral("picRuWritePad"));
    picHuWritePad = new PadWidget(editArea_);
    picHuWritePad->setObjectName(QStringLiteral("picHuWritePad"));
    vsbHu = new QScrollBar(Qt::Vertical, editArea_);
    vsbHu->setObjectName(QStringLiteral("vsbHu"));
    vsbHu->setFocusPolicy(Qt::NoFocus);
    // The wheel over either pad scrolls as the scroll bar does.
    picRuWritePad->setWheelTarget(vsbHu);
    picHuWritePad->setWheelTarget(vsbHu);

    prbBusy = new QProgressBar(this);
    prbBusy->setObjectName(QStringLiteral("prbBusy"));
    prbBusy->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    prbBusy->setFixedSize(300, 24);
    prbBusy->hide();
    connectSelectionMouse();
}

void Form1::ensureLoaded() {
    if (!loaded_)
        loadLayout();
}

void Form1::measureBars() {
    const double tpp = twipsPerPixel(screen());
    ToolbarHeight = roundHalfEven(Toolbar1->height() * tpp);
    StatusTop = roundHalfEven((statusBar()->y() - editArea_->y() + Toolbar1->height()) * tpp);
}

int Form1::padHeightTwips() const {
    return StatusTop > ToolbarHeight ? (StatusTop - ToolbarHeight) / 2 : 0;
}

// Places the pads on whole cells of the present window and recomputes the grid.
void Form1::placePads() {
    const double tpp = twipsPerPixel(screen());
    const int areaWidth = editArea_->width();
    const int areaHeight = editArea_->height();
    const int scrollWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A margin of a hundredth at the left; the scroll bar closes the row at the right.
    const int left = areaWidth / 100;
    const int padWidth = std::max(8, areaWidth - left - scrollWidth);
    const int padHeight = std::max(8, areaHeight / 2);

    picRuWritePad->setGeometry(left, 0, padWidth, padHeight);
    picHuWritePad->setGeometry(left, padHeight, padWidth, padHeight);
    vsbHu->setGeometry(left + padWidth, padHeight, scrollWidth, padHeight);

    const QSize client = picRuWritePad->clientSize();
    grid_ = computePadGrid(client.width(), client.height(), looks_.runic.FontSize, tpp);
    vsbHu->setPageStep(grid_.LastRow);

    Text1->setWrapWidth(grid_.LastColumn + 1);
    Text1->setVisibleLines(grid_.LastRow + 1);
    setPanelText(6, writePadSizeText(grid_));
    setPanelText(7, fontSizeText(grid_));
}

void Form1::loadLayout() {
    // The layout draws the new text itself, once.
    const QScopedValueRollback quiet(followsBox_, false);
    maximize(this);
    if (QLayout* l = layout())
        l->activate();
    QApplication::processEvents();
    measureBars();
    placePads();

    const QByteArray kept = std::exchange(textAcrossLayout_, QByteArray());
    Text1->setText(kept);
    // The text put back is no change of its own.
    if (!std::exchange(unsavedAcrossLayout_, false))
        dropRecoveryCopy();
    if (mouse_)
        mouse_->reset();
    ScrollSync = true;
    LeftToRight = true;
    justifyGroup_->actions().first()->setChecked(true);
    setPanelText(4, tr("Insert"));
    loaded_ = true;
    padsLaidOut();
    TurnOff();
    EditDisables();
    setSearchFollowUpsEnabled(false);
    if (!kept.isEmpty()) {
        // The view at the start, the scroll bar with it.
        ScrollSync = false;
        vsbHu->setMaximum(int(std::min<qsizetype>(Text1->lineCount(), INT_MAX)));
        vsbHu->setValue(0);
        ScrollSync = true;
        TurnOn();
    }
    sendUpKey();

    if (const QScreen* screen = this->screen()) {
        const QRect g = screen->geometry();
        prbBusy->move(g.x() + (g.width() - prbBusy->width()) / 2,
                      g.y() + (g.height() - prbBusy->height()) / 2);
    }
}

void Form1::setRunicSheets(const QImage& rtl, const QImage& ltr) {
    sheets_.picRuLensRTL = rtl;
    sheets_.picRuLensLTR = ltr;
}

void Form1::setHungarianSheets(const QImage& letters, const QImage& notAlphaRu,
                               const QImage& notAlphaHu) {
    sheets_.picHuLens = letters;
    sheets_.picNotAlphaRu = notAlphaRu;
    sheets_.picHuNotAlphaHu = notAlphaHu;
}

void Form1::setRunicBackground(const QColor& color) {
    picRuWritePad->setBackground(color);
}

void Form1::setHungarianBackground(const QColor& color) {
    picHuWritePad->setBackground(color);
}

void Form1::showEditor() {
    ensureLoaded();
    maximize(this);
    show();
    clearPads();
    if (Text1->length() > 0)
        RefreshWritePads(); // the text kept across a new layout, in the new sheets
    activateWindow();
    editArea_->setFocus();
    emit editorShown();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == statusBar() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fitStatusPanels();
    if (watched == editArea_) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // A shortcut is about to be matched: Undo's and Redo's shortcuts must find
            // their menu items enabled exactly when there is something to undo or
            // redo, as opening the Edit menu would leave them.
            followHistoryAndClipboard();
            // A key no shortcut takes goes straight to the pads: taken here, it is
            // not looked up in every shortcut's key map first.
            if (!mayBeShortcut(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            updateCapsLockFromKey(static_cast<QKeyEvent*>(event));
            if (handleKeyEvent(static_cast<QKeyEvent*>(event)))
                return true;
            break;
        case QEvent::Resize:
            // The pads follow the window: the cell size stays, the grid is recut.
            if (loaded_) {
                const QScopedValueRollback quiet(followsBox_, false);
                placePads();
                padsLaidOut();
            }
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing the window is the Exit command, with its question; cancelled, the
    // keyboard goes back to the editor as after the menu item.
    event->ignore();
    runCommand(Command::Exit);
}
