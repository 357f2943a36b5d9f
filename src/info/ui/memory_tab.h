#pragma once

#include "info/pie_chart.h"
#include "info/ui/info_tab.h"

#include <memory>

class Help;
class InfoPicture;
class QLineEdit;

// The "  Memory" tab: physical memory and the program's address space, each with
// its figures and a pie of the free share.
class MemoryTab : public InfoTab {
    Q_OBJECT
public:
    // `pieChart` is the window's pie drawer, replaced at every set-up; `help`: where
    // the Help button goes (null: nowhere).
    MemoryTab(std::unique_ptr<Drawing>& pieChart, Help* help, QWidget* parent = nullptr);

    // ShowMemory.
    void setUp() override;

    struct Frame {
        QLineEdit* total = nullptr;
        QLineEdit* available = nullptr;
        QLineEdit* availablePercent = nullptr;
        QLineEdit* usedPercent = nullptr;
        InfoPicture* picture = nullptr;
        PieCanvas canvas;
    };
    Frame physical;      // txtPh..., picPieChart(0)
    Frame virtualMemory; // txtV..., picPieChart(1)

private:
    void buildFrame(Frame& frame, const QString& caption, int y, const QStringList& captions,
                    const QColor& captionColor, int pieY);
    void showFrame(Frame& frame, std::uint64_t total, std::uint64_t available);

    std::unique_ptr<Drawing>& pieChart_;
};
