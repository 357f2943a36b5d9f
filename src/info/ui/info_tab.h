#pragma once

#include <QWidget>

// One tab page of the information window. The window runs the page's set-up each
// time the page is chosen; a page without one (About) keeps the empty default.
class InfoTab : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void setUp() {}

signals:
    // An "O K" button: the whole window closes.
    void closeRequested();
};
