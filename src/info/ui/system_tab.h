#pragma once

#include "info/ui/info_tab.h"

class Help;
class QPlainTextEdit;
struct SystemFacts;

// The "  System" tab: the computer's name, the kernel and the processor.
class SystemTab : public InfoTab {
    Q_OBJECT
public:
    // `help`: where the Help button goes (null: nowhere).
    explicit SystemTab(Help* help, QWidget* parent = nullptr);

    // ShowSystem.
    void setUp() override;

    // The report of these facts, the box grown so that every line shows whole.
    void showReport(const SystemFacts& facts);

    QPlainTextEdit* txtSy = nullptr;

private:
    void fitReport();
    // Pixels the lines take laid out in the box's font at this width.
    int textHeight(const QStringList& lines, int wrapWidth) const;
};
