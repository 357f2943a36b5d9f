#pragma once

#include "find/find_session.h"

#include <QDialog>

class EditorInterface;
class FindFieldPair;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSlider;
struct Services;
struct CommandSwitches;
struct SearchReport;

// The find window "FIND/REPLACE/COUNT": the find and replacement texts, each a
// key-text box behind the spelling box that shows it, with its history; the Find,
// Replace and Count-Direction buttons; the status line, the progress bar and the
// current-line slider. It is created once and only hidden between showings, so the
// texts and histories carry over. Every button also works pressed by program while
// the window is hidden. The work is FindSession's; the window shows its reports.
class frmFind : public QDialog {
    Q_OBJECT
public:
    // `services`: the beep and the message boxes' answerer, which outlive the window.
    frmFind(EditorInterface& editor, const Services& services, QWidget* parent);
    ~frmFind() override;

    // Every showing: the window centred, the search starting at the editor's
    // selection, the fields arranged. findMode is "Find", "Count" or "Replace".
    void activate(const QString& findMode);

    // The buttons.
    void FindNext();
    void FindPrevious();
    void ReplaceOnce();
    void ReplaceAll();
    void UpCount();
    void DownCount();
    void AllCount();
    void Cancel();

    const FindSession& session() const { return session_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void reject() override;

private:
    void buildFields();
    void buildButtons();
    void buildStatus();
    QPushButton* addButton(QWidget* frame, const char* name, const QString& text, int x, int y,
                           void (frmFind::*press)());
    QGroupBox* addFrame(const char* name, const QString& title, const QColor& colour, int x, int y,
                        int width, int height);

    QByteArray findText() const;
    QByteArray replaceText() const;
    bool CheckForEmpty();
    void SetUpSearch();
    void CheckIfFound(const SearchReport& report);
    void showLine(qsizetype line);
    void showStatus(const QString& text);
    void showProgress(qint64 value, qint64 maximum);
    void applySwitches(const CommandSwitches& switches);
    void showEditorSelection();
    void hideReplaceFields();
    void showReplaceFields();
    void blinkReplaceLabel();
    void spellingClicked();
    void sliderMoving();
    void sliderTaken();

    EditorInterface& editor_;
    const Services& services_;
    FindSession session_;
    FindFieldPair* findPair_ = nullptr;
    FindFieldPair* replacePair_ = nullptr;

    QLabel* lblWhat = nullptr;
    QLineEdit* txtFindUser = nullptr;
    QLineEdit* txtFindServer = nullptr;
    QLabel* picDownBtnFind = nullptr;
    QListWidget* lstFindUser = nullptr;
    QListWidget* lstFindServer = nullptr;
    QLabel* lblReplace = nullptr;
    QLineEdit* txtReplaceUser = nullptr;
    QLineEdit* txtReplaceServer = nullptr;
    QLabel* picDownBtnReplace = nullptr;
    QListWidget* lstReplaceUser = nullptr;
    QListWidget* lstReplaceServer = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* cmdFindNext = nullptr;
    QPushButton* cmdFindPrevious = nullptr;
    QGroupBox* fraReplace = nullptr;
    QPushButton* cmdReplaceOnce = nullptr;
    QPushButton* cmdReplaceAll = nullptr;
    QGroupBox* fraCount = nullptr;
    QPushButton* cmdUpCount = nullptr;
    QPushButton* cmdDownCount = nullptr;
    QPushButton* cmdAllCount = nullptr;
    QGroupBox* fraStatus = nullptr;
    QLabel* lblStatus = nullptr;
    QProgressBar* prbSearchStatus = nullptr;
    QGroupBox* fraCurrentLine = nullptr;
    QSlider* sliCurrentLine = nullptr;
    QPushButton* cmdCancel = nullptr;
    bool blinking_ = false;
};
