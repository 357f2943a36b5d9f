/*
 * Shows two memory ranges, each in a frame with four text boxes and a pie. The constructor builds
 * both frames through buildFrame, with empty boxes and a blank canvas. Each set-up reads the
 * status once and passes a total and an available amount per frame to showFrame, which fills the
 * boxes and redraws the pie.
 */
#include "info/ui/memory_tab.h"

#include "info/info_format.h"
#include "info/system_facts.h"
#include "info/ui/info_buttons.h"
#include "info/ui/info_widgets.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

MemoryTab::MemoryTab(std::unique_ptr<Drawing>& pieChart, Help* help, QWidget* parent)
    : InfoTab(parent), pieChart_(pieChart) {
    addOkAndHelp(this, help, 170);
    buildFrame(physical, QCoreApplication::translate("frmTabs", "Phisical"), 2160,
               {QT_TRANSLATE_NOOP("frmTabs", "Total ( K Bytes):"),
                QT_TRANSLATE_NOOP("frmTabs", "Available (K Bytes):"),
                QT_TRANSLATE_NOOP("frmTabs", "Available (%):"),
                QT_TRANSLATE_NOOP("frmTabs", "Used (%):")},
               QColor(255, 0, 0), 600);
    buildFrame(virtualMemory, QCoreApplication::translate("frmTabs", "Virtual"), 4080,
               {QT_TRANSLATE_NOOP("frmTabs", "Total (K Bytes):"),
                QT_TRANSLATE_NOOP("frmTabs", "Available (K Bytes):"),
                QT_TRANSLATE_NOOP("frmTabs", "Available (%):"),
                QT_TRANSLATE_NOOP("frmTabs", "Used (%):")},
               QColor(0, 0, 192), 480);
}

// The captions arrive as untranslated source texts and are translated row by row here. There must
// be at least four, in the order of `boxes`.
void MemoryTab::buildFrame(Frame& f, const QString& caption, int y, const QStringList& captions,
                           const QColor& captionColor, int pieY) {
    QGroupBox* frame = makeFrame(this, caption, 960, y - PageTopTwips, 6135, 1815);
    QLineEdit** boxes[] = {&f.total, &f.available, &f.availablePercent, &f.usedPercent};
    for (int i = 0; i < 4; ++i) {
        // The rows stand at 360, 720, 1080 and 1440 within the frame; the last ends at 1725,
        // inside the height of 1815.
        const int boxY = 360 + 360 * i;
        makeLabel(frame, QCoreApplication::translate("frmTabs", qUtf8Printable(captions[i])), 60,
                  boxY, 1905, 285, captionColor, QColor(), false,
                  Qt::AlignRight | Qt::AlignVCenter);
        *boxes[i] = makeValueBox(frame, 2025, boxY, 1460, 285, Qt::black);
    }
    f.picture = new InfoPicture(frame);
    f.picture->setGeometry(twipsRect(4080, pieY, 1600, 1000));
    // The canvas takes the frame's own background colour, so the pie's surroundings blend into it.
    f.canvas = PieCanvas::make(1600, 1000, frame->palette().color(QPalette::Window),
                               wholeTwipsPerPixel(frame->screen()));
    f.picture->setImage(f.canvas.image);
}

void MemoryTab::setUp() {
    // The drawer must exist before showFrame uses it. One drawer serves both frames in turn, and
    // replacing it also replaces the one the drives tab uses.
    pieChart_ = std::make_unique<Drawing>();
    const MemoryStatus status = readMemoryStatus();
    showFrame(physical, status.totalPhysical, status.availablePhysical);
    showFrame(virtualMemory, status.totalVirtual, status.availableVirtual);
}

void MemoryTab::showFrame(Frame& f, std::uint64_t total, std::uint64_t available) {
    const MemoryTexts texts = memoryTexts(total, available);
    f.total->setText(texts.total);
    f.available->setText(texts.available);
    f.availablePercent->setText(texts.availablePercent);
    f.usedPercent->setText(texts.usedPercent);
    // Pointing the drawer at this frame's canvas comes first, since it may still hold the other
    // frame's. The drawn image then has to be handed to the picture, which shows its own.
    pieChart_->Canavas(f.canvas);
    pieChart_->Percent(float(texts.fraction));
    pieChart_->DrawIt();
    f.picture->setImage(f.canvas.image);
}
