// The work behind the three views: the tree, then the histogram and the
// statistics drawn from it.
#include "app/services.h"
#include "app/twips.h"
#include "app/ui/busy_cursor.h"
#include "app/ui/message_box.h"
#include "concordance/concordance.h"
#include "concordance/concordance_model.h"
#include "concordance/histogram_picture.h"
#include "concordance/statistics.h"
#include "concordance/ui/frm_conc.h"
#include "concordance/ui/picture_box.h"
#include "editor/editor_interface.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTreeView>

// Centres the text just above the progress bar. The label is sized first because its position is
// worked out from its new width and height, and it is repainted at once because the long work that
// follows does not return to the event loop.
void frmConc::showStatus(const QString& text) {
    Label2->setText(text);
    Label2->adjustSize();
    Label2->move((width() - Label2->width()) / 2, prbS->y() - Label2->height());
    Label2->show();
    Label2->raise();
    Label2->repaint();
}

void frmConc::hideStatus() {
    Label2->hide();
    prbS->hide();
}

// The bar runs in thousandths, so any count of lines fits it.
void frmConc::showProgress(qint64 value, qint64 maximum) {
    prbS->setRange(0, 1000);
    // A maximum of 0 gives 0 instead of a division by zero; 50 of 200 gives 250, and a value past
    // the maximum stays at 1000.
    prbS->setValue(maximum > 0 ? int(qBound(qint64(0), value * 1000 / maximum, qint64(1000))) : 0);
    prbS->repaint();
}

// TreeBuilt is set before the work, not after it, so DoHistogram starts no second build once one
// has begun.
void frmConc::DoTree() {
    TreeBuilt = true;
    show();
    const BusyCursor busy;
    prbS->show();
    prbS->raise();
    showStatus(tr("  Building tree, one moment please..."));

    // The order matters: the view lets go of the old model before it is deleted, and the model
    // goes before the Concordance whose tree it was given.
    TreeView1->setModel(nullptr);
    delete model_;
    concordance_ = std::make_unique<Concordance>();
    concordance_->TxProcess(editor_.document(),
                            [this](qint64 value, qint64 maximum) { showProgress(value, maximum); });
    // Made only after TxProcess has filled the tree, so the view never sees it half built.
    model_ = new ConcordanceModel(concordance_->tree(), this);
    TreeView1->setModel(model_);
    hideStatus();
}

// Returns false, with the window closed and ChartsDone untouched, when there are too few words to
// draw from.
bool frmConc::DoHistogram() {
    if (!TreeBuilt) {
        QApplication::processEvents();
        DoTree();
        QApplication::processEvents();
    }
    showStatus(tr("  Preparing statistics, one moment please..."));
    Histogram histogram;
    {
        // The block ends the busy cursor's life before the message box below can open.
        const BusyCursor busy;
        prbS->show();
        prbS->raise();
        histogram = computeHistogram(
            *concordance_, [this](int value, int maximum) { showProgress(value, maximum); });
    }
    if (histogram.insufficient()) {
        hideStatus();
        showMessage(services_, this, tr("Not enough words in Write-Pads"), tr("Insufficient data"),
                    QMessageBox::Ok, QMessageBox::Information);
        close();
        return false;
    }
    fillStatistics(histogram);
    drawChart(histogram);
    ChartsDone = true;
    hideStatus();
    return true;
}

void frmConc::fillStatistics(const Histogram& histogram) {
    for (const StatisticBox& box : statisticsTable(*concordance_, histogram)) {
        Label1[size_t(box.box)]->setText(
            QCoreApplication::translate("Statistics", qUtf8Printable(box.caption)));
        // box.box indexes captions and values alike. A value's widget may be a one-line or a
        // many-line box, hence the casts.
        QWidget* text = Text1[size_t(box.box)];
        if (auto* line = qobject_cast<QLineEdit*>(text)) {
            line->setText(box.value);
            line->setCursorPosition(0);
        } else if (auto* lines = qobject_cast<QPlainTextEdit*>(text)) {
            lines->setPlainText(box.value);
        }
    }
}

void frmConc::drawChart(const Histogram& histogram) {
    const int longest = concordance_->LongestWidth;
    // The chart is laid out in twips at the resolution the window's own twips use.
    const double tpp = twipsPerPixel(screen());
    // The layout works in twips and the widgets in pixels: at 15 twips per pixel a graph 400
    // pixels wide is laid out as 6000, and a label at 3000 lands 200 pixels from the graph's left
    // edge.
    const HistogramChart chart = layoutHistogram(histogram, longest, int(picGraph->width() * tpp),
                                                 int(picGraph->height() * tpp));

    lblX1->move(picGraph->x() + int(chart.firstLabelLeft / tpp), lblX1->y());
    lblLongestWord->setText(chart.lastLabelText);
    lblLongestWord->adjustSize();
    lblLongestWord->move(picGraph->x() + int(chart.lastLabelLeft / tpp), lblLongestWord->y());

    drawFrequencyAxis(picYaxis->image(), chart, tpp,
                      fraHistogram->palette().color(QPalette::Window), font(), chartFont_);
    picYaxis->update();
    drawHistogramGraph(picGraph->image(), chart, tpp);
    picGraph->update();
}
