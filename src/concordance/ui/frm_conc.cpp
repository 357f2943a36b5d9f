/*
 * Builds the concordance window with its tree, histogram frame and statistics frame, and shows one
 * of these views at a time. The constructor creates all widgets and hides the views; each button
 * then hides the other views, builds its own content if that is not done yet, and centres its
 * view. TreeBuilt guards the tree, while ChartsDone serves the histogram and the statistics
 * together. Places and sizes are mostly written in twips and pass through px(). Closing the window
 * releases the shared chart font and deletes the window, so open() makes a new one next time.
 */
#include "concordance/ui/frm_conc.h"

#include "app/chart_font.h"
#include "app/twips.h"
#include "concordance/concordance.h"
#include "concordance/concordance_model.h"
#include "concordance/ui/picture_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTreeView>

namespace {

// Whole pixels of a length in twips on the screen the windows open on.
int px(int twips) {
    return twipsToPixels(twips);
}

// In twips, like the lengths given to px() below.
constexpr int WindowWidth = 7305;
constexpr int WindowHeight = 5685;
constexpr int WindowTop = 570;

const QColor kLightRed(255, 192, 192);
const QColor kLightYellow(255, 255, 192);
const QColor kDarkBlue(0, 0, 128);
const QColor kOlive(128, 128, 0);

// Bold 9.75 point, as the window's titles and status are written.
QFont boldFont(QFont font) {
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

// A frame stands in the desktop's colour on the window's light red.
void setFramePalette(QWidget* frame) {
    QPalette palette = frame->palette();
    // The frame has inherited the window's light red, so the desktop's colour is read from the
    // application's palette instead.
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    frame->setPalette(palette);
    // Without this the frame would not fill its own background and the light red would show
    // through.
    frame->setAutoFillBackground(true);
}

// The ten statistics from the top down, by box number.
constexpr std::array<int, 10> kBoxOrder{9, 0, 1, 2, 3, 4, 5, 8, 6, 7};

} // namespace

frmConc::frmConc(EditorInterface& editor, SharedFontSlot& chartFont, const Services& services,
                 QWidget* editorWindow)
    : QWidget(editorWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint),
      editor_(editor), chartFont_(chartFont), services_(services),
      concordance_(std::make_unique<Concordance>()) {
    setObjectName("frmConc");
    setWindowTitle(tr("CONCORDANCE/HISTOGRAM/STATISTICS"));
    // Closing deletes the window, which clears the QPointer that open() tests.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(WindowWidth), px(WindowHeight));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kLightRed);
    setPalette(palette);
    setAutoFillBackground(true);
    // Widgets that set no font of their own inherit these 11 pixels; boldFont() replaces the size
    // with 9.75 points.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    // The window's size must be set by now, because createProgress() centres its bar by width().
    // hideViews() comes last, as it needs all three views to exist.
    createButtons();
    createTree();
    createHistogram();
    createStatistics();
    createProgress();
    hideViews();

    // Centred across the editor's frame but a fixed distance below its top. Without an editor
    // window the place is left to the window system.
    if (editorWindow) {
        const QRect editorFrame = editorWindow->frameGeometry();
        move(editorFrame.x() + (editorFrame.width() - frameGeometry().width()) / 2,
             editorFrame.y() + px(WindowTop));
    }
}

// Members such as concordance_ are destroyed before the QWidget base deletes the child widgets, so
// the view would still hold its model when the words are already gone.
frmConc::~frmConc() {
    // The view lets go of the model before the words it reads go.
    if (TreeView1)
        TreeView1->setModel(nullptr);
}

frmConc* frmConc::open(QPointer<frmConc>& window, EditorInterface& editor,
                       SharedFontSlot& chartFont, const Services& services, QWidget* editorWindow) {
    // Null before the first opening and again after a closed window was deleted. A window still
    // open keeps the editor, font slot and services it was made with; the arguments passed now do
    // not change it.
    if (!window)
        window = new frmConc(editor, chartFont, services, editorWindow);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// O K arrives here as well as the title bar's close button, so the font is released either way.
void frmConc::closeEvent(QCloseEvent* event) {
    chartFont_.release();
    event->accept();
    // The editor takes the keyboard back (with its shortcuts), also where no window
    // manager would make it the active window again.
    if (QWidget* editor = parentWidget())
        editor->activateWindow();
}

void frmConc::createButtons() {
    // The buttons share their top and size and differ only in the left edge `x`, in twips. The
    // window is their parent and deletes them.
    const auto add = [this](const char* name, const QString& text, int x) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setFont(boldFont(font()));
        button->setGeometry(px(x), px(120), px(1400), px(375));
        return button;
    };
    cmdConcordance = add("cmdConcordance", tr("Concordance"), 600);
    cmdHistogram = add("cmdHistogram", tr("Histogram"), 2160);
    cmdStatistics = add("cmdStatistics", tr("Statistics"), 3720);
    cmdOK = add("cmdOK", tr("O K"), 5320);
    connect(cmdConcordance, &QPushButton::clicked, this, &frmConc::showConcordance);
    connect(cmdHistogram, &QPushButton::clicked, this, &frmConc::showHistogram);
    connect(cmdStatistics, &QPushButton::clicked, this, &frmConc::showStatistics);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
}

void frmConc::createTree() {
    TreeView1 = new QTreeView(this);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setGeometry(px(960), px(600), px(5415), px(4860));
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(true); // lines at the root
    // Lets the view measure one row instead of each, which holds only while all rows are equally
    // high.
    TreeView1->setUniformRowHeights(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setIconSize(QSize(13, 13));
    TreeView1->setIndentation(19);
    // Lines and plus and minus boxes, as a tree of folders is drawn on any desktop.
    if (QStyle* lines = QStyleFactory::create(QStringLiteral("Windows"))) {
        // setStyle() does not take ownership, so the view is made the style's parent and deletes
        // it.
        lines->setParent(TreeView1);
        TreeView1->setStyle(lines);
    }
}

QLabel* frmConc::addLabel(QWidget* parent, const char* name, const QString& text,
                          const QColor& color, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(boldFont(font()));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->move(px(x), px(y));
    // The size follows from the text and the bold font, so this comes after both are set. A label
    // made with empty text has to be adjusted again once it gets its text.
    label->adjustSize();
    return label;
}

void frmConc::createHistogram() {
    fraHistogram = new QGroupBox(this);
    fraHistogram->setObjectName("fraHistogram");
    fraHistogram->setGeometry(px(240), px(600), px(6600), px(4695));
    setFramePalette(fraHistogram);

    addLabel(fraHistogram, "lblGraphTitle", tr("HISTOGRAM: Word-Length v.s. Frequency"), kDarkBlue,
             1440, 240);
    // Takes the frame's colour so that the axis blends into it; setFramePalette() must therefore
    // have run before.
    picYaxis = new PictureBox(fraHistogram->palette().color(QPalette::Window), fraHistogram);
    picYaxis->setObjectName("picYaxis");
    // Level with the graph, so that a tick stands at the height of the count it names.
    picYaxis->setGeometry(px(120), px(615), px(840), px(3405));
    picGraph = new PictureBox(QColor(255, 224, 192), fraHistogram);
    picGraph->setObjectName("picGraph");
    // Starts at 960 twips, where the axis picture ends (120 + 840), so the ticks run up to the
    // graph's edge.
    picGraph->setGeometry(px(960), px(615), px(5175), px(3405));
    // Both end labels start at the graph's left edge for now. Their final places depend on the
    // spacing of the bars, which is known only after the words are counted.
    lblX1 = addLabel(fraHistogram, "lblX1", "1", kOlive, 960, 4050);
    lblLongestWord = addLabel(fraHistogram, "lblLongestWord", QString(), kOlive, 960, 4050);
    addLabel(fraHistogram, "lblXtitle", tr("Word Lenght (Characters)"), kOlive, 2415, 4050);
}

void frmConc::createStatistics() {
    fraStatistics = new QGroupBox(this);
    fraStatistics->setObjectName("fraStatistics");
    fraStatistics->setGeometry(px(480), px(720), px(6255), px(4215));
    setFramePalette(fraStatistics);

    constexpr int kRowPitch = 360;
    constexpr int kBoxHeight = 300;
    int top = 240;
    // Goes down the page in the order in which statisticsTable() lists its boxes, while Label1 and
    // Text1 are indexed by box number, not by row.
    for (int box : kBoxOrder) {
        auto* caption = new QLabel(fraStatistics);
        caption->setObjectName(QStringLiteral("Label1_%1").arg(box));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(px(120), px(top), px(3240), px(kBoxHeight));
        Label1[size_t(box)] = caption;
        QWidget* text = nullptr;
        if (box == 4) {
            // The longest word may be long: two lines high, with a scroll bar.
            auto* twoLines = new QPlainTextEdit(fraStatistics);
            // Without wrapping a long word stays on one line and is reached with the scroll bar,
            // which takes up the second line's height.
            twoLines->setLineWrapMode(QPlainTextEdit::NoWrap);
            twoLines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            twoLines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            twoLines->setReadOnly(true);
            twoLines->setGeometry(px(3480), px(top), px(2520), px(2 * kBoxHeight));
            text = twoLines;
            // Box 4 is one box height taller, so the next row moves down by that much: box 4
            // starts at 2040 twips and ends at 2640, and box 5 starts at 2700.
            top += kBoxHeight;
        } else {
            auto* line = new QLineEdit(fraStatistics);
            line->setReadOnly(true);
            line->setGeometry(px(3480), px(top), px(2520), px(kBoxHeight));
            text = line;
        }
        text->setObjectName(QStringLiteral("Text1_%1").arg(box));
        Text1[size_t(box)] = text;
        top += kRowPitch;
    }
}

void frmConc::createProgress() {
    prbS = new QProgressBar(this);
    prbS->setObjectName("prbS");
    prbS->setTextVisible(false);
    prbS->setGeometry((width() - px(6975)) / 2, px(2400), px(6975), px(255));
    // Hidden explicitly, because showing the window would otherwise show this child too. The same
    // holds for Label2 and for the views in hideViews().
    prbS->hide();

    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setFont(boldFont(font()));
    Label2->setFrameShape(QFrame::Box);
    Label2->setAutoFillBackground(true);
    QPalette palette = Label2->palette();
    palette.setColor(QPalette::Window, kLightYellow);
    palette.setColor(QPalette::WindowText, Qt::black);
    Label2->setPalette(palette);
    Label2->hide();
}

void frmConc::hideViews() {
    TreeView1->hide();
    fraHistogram->hide();
    fraStatistics->hide();
}

void frmConc::centre(QWidget* view) {
    // Only the height set at creation is kept; the left edge is worked out anew. The tree, made at
    // 960 twips, moves to about (7305 - 5415) / 2 = 945.
    view->move((width() - view->width()) / 2, view->y());
    view->show();
    // The views overlap each other and the progress bar, so the one shown has to be on top.
    view->raise();
}

// The other views are hidden before the tree is built, so they are gone while that work runs.
void frmConc::showConcordance() {
    fraHistogram->hide();
    fraStatistics->hide();
    if (!TreeBuilt)
        DoTree();
    centre(TreeView1);
}

// DoHistogram() is called only while ChartsDone is false. When it returns false the window is
// already closing, so the frame must not be shown.
void frmConc::showHistogram() {
    fraStatistics->hide();
    TreeView1->hide();
    if (!ChartsDone && !DoHistogram())
        return;
    centre(fraHistogram);
}

// Uses the same flag and the same build as showHistogram(), so whichever of the two is pressed
// first does the counting for both.
void frmConc::showStatistics() {
    TreeView1->hide();
    fraHistogram->hide();
    if (!ChartsDone && !DoHistogram())
        return;
    centre(fraStatistics);
}
