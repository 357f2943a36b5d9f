/*
 * Fills the drive list from the volume lister and shows the figures of the chosen entry. A change
 * of the list's index, or the tab's set-up, runs ShowDrives, which blanks the boxes, numbers a new
 * query and sends it off the thread with a timer beside it. Whichever comes first, the answer or
 * the timeout, settles the query through `query_` and `answered_`, and the later one is ignored.
 * Both ends emit driveShown.
 */
#include "info/ui/drives_tab.h"

#include "app/services.h"
#include "app/ui/message_box.h"
#include "info/info_format.h"
#include "info/off_thread.h"
#include "info/ui/info_buttons.h"
#include "info/ui/info_widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

DrivesTab::DrivesTab(std::unique_ptr<Drawing>& pieChart, const Services& services, QWidget* parent)
    : InfoTab(parent), pieChart_(pieChart), services_(services),
      gate_(std::make_shared<AsyncGate>(this)), spaceQuery_(queryVolume),
      volumeLister_(listVolumes) {
    addOkAndHelp(this, services.help, 150);
    Drive1 = new QComboBox(this);
    Drive1->setGeometry(twipsRect(240, 2280 - PageTopTwips, 2415, 315));
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { ShowDrives(); });

    // Pairs each caption with the address of the member that receives its box, so the order here
    // is the order on the page.
    const struct {
        const char* caption;
        QLineEdit** box;
    } rows[] = {{QT_TRANSLATE_NOOP("frmTabs", "Drive Volume - Name:"), &txtVolumeName},
                {QT_TRANSLATE_NOOP("frmTabs", "Disk  Drive  Type:"), &txtDriveType},
                {QT_TRANSLATE_NOOP("frmTabs", "Sectors / Cluster: "), &txtSectors},
                {QT_TRANSLATE_NOOP("frmTabs", "Bytes / Sector: "), &txtBPS},
                {QT_TRANSLATE_NOOP("frmTabs", "Free Clusters: "), &txtFreeC},
                {QT_TRANSLATE_NOOP("frmTabs", "Total Clusters: "), &txtTotC},
                {QT_TRANSLATE_NOOP("frmTabs", "Total Free Bytes: "), &txtTotFreeB},
                {QT_TRANSLATE_NOOP("frmTabs", "Disk Capacity (bytes):"), &txtDiscCap},
                {QT_TRANSLATE_NOOP("frmTabs", "Percentage of Free Disk Space: "), &txtPercentFree}};
    // Rows start at 1905 and step by 480: 1905 and 2385 use the left edge 2760, and from 2865 on
    // it is 2400. The label's width, 5040 - left, keeps the right edge the same for both.
    int y = 1905;
    for (const auto& row : rows) {
        // Captions end left of their boxes; those below the drive list may reach
        // further left, up to the pie.
        const int left = y < 2600 ? 2760 : 2400;
        makeLabel(this, QCoreApplication::translate("frmTabs", row.caption), left, y - PageTopTwips,
                  5040 - left, 375, QColor(0, 0, 255), QColor(), false,
                  Qt::AlignRight | Qt::AlignVCenter);
        *row.box = makeValueBox(this, 5100, y - PageTopTwips, 2600, 375, QColor(192, 64, 0));
        y += 480;
    }

    picPieChart = new InfoPicture(this);
    picPieChart->setGeometry(twipsRect(720, 3720 - PageTopTwips, 1600, 1000));
    picPieChart->hide();
}

DrivesTab::~DrivesTab() {
    // The answer's callback holds a bare `this`, so the gate given to the queries is closed before
    // the members go.
    gate_->close();
}

void DrivesTab::setSpaceQuery(std::function<VolumeSpace(const QString&)> query) {
    spaceQuery_ = std::move(query);
}

void DrivesTab::setVolumeLister(std::function<std::vector<VolumeEntry>()> lister) {
    volumeLister_ = std::move(lister);
}

void DrivesTab::setUp() {
    // A list once filled is kept for the life of the tab; an empty one is read again at the next
    // set-up.
    if (volumes_.empty())
        loadVolumes();
    ShowDrives();
}

// The mount table is read without asking any mount for its size, so a hung one
// is listed with the rest; only the chosen drive is asked, off this thread.
void DrivesTab::loadVolumes() {
    volumes_ = volumeLister_();
    // Clearing and refilling the combo box changes its index, and each change would run ShowDrives
    // and start a query. setUp calls ShowDrives once afterwards instead.
    const QSignalBlocker blocker(Drive1);
    Drive1->clear();
    int chosen = 0;
    for (std::size_t i = 0; i < volumes_.size(); ++i) {
        Drive1->addItem(volumes_[i].listText());
        if (volumes_[i].rootPath == QLatin1String("/"))
            chosen = int(i);
    }
    Drive1->setCurrentIndex(volumes_.empty() ? -1 : chosen);
}

void DrivesTab::ShowDrives() {
    pieChart_ = std::make_unique<Drawing>();
    picPieChart->hide();
    // A new canvas in the window's colour wipes the previous drive's pie.
    canvas_ = PieCanvas::make(1600, 1000, palette().color(QPalette::Window),
                              wholeTwipsPerPixel(screen()));
    picPieChart->setImage(canvas_.image);
    for (QLineEdit* box : {txtVolumeName, txtSectors, txtBPS, txtFreeC, txtTotC, txtTotFreeB,
                           txtDiscCap, txtPercentFree})
        box->setText(QStringLiteral("-"));

    const int index = Drive1->currentIndex();
    if (index < 0 || std::size_t(index) >= volumes_.size()) {
        txtDriveType->clear();
        driveFailed();
        return;
    }
    const VolumeEntry& volume = volumes_[std::size_t(index)];
    // The list shows "path [label]"; the path itself may hold spaces, so the parts
    // come from the entry, not from splitting the text.
    if (!volume.label.isEmpty())
        txtVolumeName->setText(QCoreApplication::translate("frmTabs", " [") + volume.label +
                               QCoreApplication::translate("frmTabs", "]"));
    // "/home" is shown as "/home/", while "/" stays as it is. Only the shown text changes; the
    // query gets the root path unaltered.
    QString drive = volume.rootPath;
    if (!drive.endsWith('/'))
        drive += '/';
    txtDriveType->setText(QCoreApplication::translate("frmTabs", "Drive ") + drive +
                          driveKindEnding(driveKindOf(volume.fileSystemType, volume.device)));

    // Choosing a second drive while query 1 is pending makes this 2, so the answer to 1 no longer
    // matches and is dropped.
    const int query = ++query_;
    answered_ = false;
    // The path and the query function are copied, so the worker reads neither `volumes_` nor
    // `spaceQuery_` while this thread may change them.
    const QString root = volume.rootPath;
    auto spaceQuery = spaceQuery_;
    runOffThread<VolumeSpace>(
        gate_, [spaceQuery, root] { return spaceQuery(root); },
        [this, query](const VolumeSpace& space) { spaceAnswered(query, space); });
    // Marking the query answered before reporting the failure makes a late answer fall through in
    // spaceAnswered. The timer does not stop the worker, which may still be waiting on the mount.
    QTimer::singleShot(timeoutMs_, this, [this, query] {
        if (query == query_ && !answered_) {
            answered_ = true;
            driveFailed();
        }
    });
}

void DrivesTab::spaceAnswered(int query, const VolumeSpace& space) {
    if (query != query_ || answered_)
        return;
    answered_ = true;
    if (!space.ok) {
        driveFailed();
        return;
    }
    txtSectors->setText(formatGrouped(space.sectorsPerCluster));
    txtBPS->setText(formatGrouped(space.bytesPerSector));
    txtFreeC->setText(formatGrouped(space.freeClusters));
    txtTotC->setText(formatGrouped(space.totalClusters));
    const std::uint64_t capacity = space.capacity(), free = space.freeBytes();
    txtDiscCap->setText(formatGrouped(capacity));
    txtTotFreeB->setText(formatGrouped(free));
    // An empty file system counts as 0 free and avoids a division by zero. With 8 sectors of 512
    // bytes per cluster, 250 free clusters of 1000 give 1,024,000 of 4,096,000 bytes, a fraction
    // of 0.25.
    const double fraction = capacity == 0 ? 0 : double(free) / double(capacity);
    txtPercentFree->setText(formatPercent(fraction));
    picPieChart->show();
    // The drawer needs its canvas and share before DrawIt. The picture keeps an image of its own,
    // so the finished drawing is handed over again.
    pieChart_->Canavas(canvas_);
    pieChart_->Percent(float(fraction));
    pieChart_->DrawIt();
    picPieChart->setImage(canvas_.image);
    emit driveShown();
}

void DrivesTab::driveFailed() {
    showMessage(services_, window(),
                QCoreApplication::translate("frmTabs", "Operation cancelled.\nCheck your drive."),
                QCoreApplication::translate("frmTabs", "Disk Drive Problem"), QMessageBox::Ok,
                QMessageBox::Critical);
    emit driveShown();
}
