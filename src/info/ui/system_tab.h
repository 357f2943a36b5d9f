#pragma once

#include "info/ui/info_tab.h"

class QPlainTextEdit;

// The "  System" tab: the computer's name, the kernel and the processor.
class SystemTab : public InfoTab {
    Q_OBJECT
public:
    explicit SystemTab(QWidget* parent = nullptr);

    // ShowSystem.
    void setUp() override;

    QPlainTextEdit* txtSy = nullptr;
};
