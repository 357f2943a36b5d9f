#pragma once

#include "info/ui/info_tab.h"

class QLabel;
struct Services;

// The "About" tab: the program's name and version, and its buttons. Nothing here
// goes on the network: the upgrade and e-mail buttons only say so.
class AboutTab : public InfoTab {
    Q_OBJECT
public:
    explicit AboutTab(const Services& services, QWidget* parent = nullptr);

    QLabel* title = nullptr;
    QLabel* version = nullptr;
};
