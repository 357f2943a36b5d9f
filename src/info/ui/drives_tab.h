#pragma once

#include "info/pie_chart.h"
#include "info/system_facts.h"
#include "info/ui/info_tab.h"

#include <memory>
#include <vector>

class AsyncGate;
class InfoPicture;
class QComboBox;
class QLineEdit;
struct Services;

// The "  Drives" tab: the mounted volumes in a list and, for the chosen one, its
// type, allocation figures, capacity and free space with a pie. The list comes
// from the mount table alone; only the chosen file system is asked, on a thread
// of its own with a time limit, so a hung network mount never freezes the window
// nor empties the list.
class DrivesTab : public InfoTab {
    Q_OBJECT
public:
    DrivesTab(std::unique_ptr<Drawing>& pieChart, const Services& services,
              QWidget* parent = nullptr);
    ~DrivesTab() override;

    // ShowDrives for the chosen volume (the list is read first if it is empty).
    void setUp() override;

    // How long a file system may take to answer before the query counts as failed.
    void setQueryTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    // Replaces the space query (tests give a slow or failing one).
    void setSpaceQuery(std::function<VolumeSpace(const QString&)> query);
    // Replaces the volume list (tests give a fixed one).
    void setVolumeLister(std::function<std::vector<VolumeEntry>()> lister);

    QComboBox* Drive1 = nullptr;
    QLineEdit* txtVolumeName = nullptr;
    QLineEdit* txtDriveType = nullptr;
    QLineEdit* txtSectors = nullptr;
    QLineEdit* txtBPS = nullptr;
    QLineEdit* txtFreeC = nullptr;
    QLineEdit* txtTotC = nullptr;
    QLineEdit* txtTotFreeB = nullptr;
    QLineEdit* txtDiscCap = nullptr;
    QLineEdit* txtPercentFree = nullptr;
    InfoPicture* picPieChart = nullptr;

signals:
    // A drive's figures (or its failure) have been shown.
    void driveShown();

private:
    void loadVolumes();
    void ShowDrives();
    void spaceAnswered(int query, const VolumeSpace& space);
    void driveFailed();

    std::unique_ptr<Drawing>& pieChart_;
    const Services& services_;
    PieCanvas canvas_;
    std::shared_ptr<AsyncGate> gate_;
    std::vector<VolumeEntry> volumes_;
    std::function<VolumeSpace(const QString&)> spaceQuery_;
    std::function<std::vector<VolumeEntry>()> volumeLister_;
    int query_ = 0; // the query whose answer is awaited; older answers are dropped
    bool answered_ = true;
    int timeoutMs_ = 3000;
};
