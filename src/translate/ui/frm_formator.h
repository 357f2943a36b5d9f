#pragma once

#include "translate/translation_run.h"

#include <QDialog>

class QRadioButton;
class QPushButton;

// The formator "INPUT TEXT FORMATOR": the translator asks here how to break rows
// and how to space them. It opens with "Word and line breaks" and "Single" chosen
// whatever was chosen before, and only its OK button closes it; the translator
// reads its choices when it has closed.
class frmFormator : public QDialog {
    Q_OBJECT
public:
    explicit frmFormator(QWidget* parent = nullptr);

    void reject() override; // Escape does not close it

    BreakMode breakMode() const { return breakMode_; }
    LineSpacing lineSpacing() const { return lineSpacing_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QRadioButton* addLayoutOption(QWidget* frame, const char* name, const QString& text,
                                  BreakMode mode, int column, int row);
    QRadioButton* addSpacingOption(QWidget* frame, const char* name, const QString& text,
                                   LineSpacing spacing, int x);
    void chooseBreakMode(BreakMode mode);
    void chooseLineSpacing(LineSpacing spacing);

    QPushButton* cmdOK = nullptr;
    BreakMode breakMode_ = BreakMode::WordAndLineBreak;
    LineSpacing lineSpacing_ = LineSpacing::Single;
};
