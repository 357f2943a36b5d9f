#pragma once

#include "translate/file_facts.h"
#include "translate/input_statistics.h"
#include "translate/input_text.h"

#include <QDialog>
#include <functional>

class KeyTextBox;
class frmFormator;
class QEventLoop;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
struct Services;

// The translator "TRANSLATOR": its whole run takes place in run(). It asks for a
// text file, shows the file's facts and the first pass's statistics with the text
// read, waits for OK, lets the formator choose the layout and then replaces the
// key text of the box with the translation. A cancelled file choice, No at the
// size question, Cancel or closing the window while it waits, and a file that
// cannot be read leave the box as it was.
class frmTranslator : public QDialog {
    Q_OBJECT
public:
    frmTranslator(KeyTextBox& box, const Services& services, QWidget* parent = nullptr,
                  QStatusBar* editorStatus = nullptr);
    ~frmTranslator() override;

    // How the run asks for the file; the default is the open-file dialog. An empty
    // result ends the run quietly.
    void setFileChooser(std::function<QString(QWidget* parent)> chooser);

    // The run; true when the box now holds the translation.
    bool run();
    // The size in bytes of the file the last run chose (0 before one).
    qint64 inputFileSize() const { return InputFileSize; }

    // The question asked before reading more than 32000 bytes.
    static QString sizeQuestionText();
    static QString foldingNotice();
    // How many bytes of the file could not be read, and as what it was read; empty
    // when every byte could.
    static QString unreadableNotice(const InputText& input);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void centreOverParent();
    void setStatusLine(const QString& text);
    bool askAboutSize();
    void showFacts(const QString& path, const InputStatistics& stats);
    bool waitForOK();
    void acceptWait();
    void abandonWait();
    void prepareForTranslating();
    void translateInto(std::span<const QStringView> lines, const frmFormator& layout);
    void setTopmost(bool topmost);
    void reportProblem(const QString& description);

    int lastColumn() const;

    KeyTextBox& box_;
    const Services& services_;
    QStatusBar* editorStatus_;
    std::function<QString(QWidget*)> chooseFile_;

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* fraTextBox = nullptr;
    QLineEdit* Text3 = nullptr;  // name
    QLineEdit* Text5 = nullptr;  // type
    QLineEdit* Text6 = nullptr;  // attribute
    QLineEdit* Text7 = nullptr;  // created
    QLineEdit* Text8 = nullptr;  // modified
    QLineEdit* Text9 = nullptr;  // size
    QLineEdit* Text4 = nullptr;  // lines
    QLineEdit* Text10 = nullptr; // characters
    QLineEdit* Text11 = nullptr; // longest line
    QLineEdit* Text12 = nullptr; // words
    QPushButton* cmdWait = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPlainTextEdit* Text1 = nullptr; // the text read
    QPlainTextEdit* Text2 = nullptr; // the working text of the modes without line breaks
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1 = nullptr; // remaining percentage
    QLabel* Label3 = nullptr; // status line

    qint64 InputFileSize = 0;
    bool WaitingForOK = false;
    bool okPressed_ = false;
    QEventLoop* waitLoop_ = nullptr;
};

// The Translate command's entry: runs the translator over the editor window and
// the key-text box; true when the box holds a new translation.
bool runTranslator(QWidget* parent, KeyTextBox& box, const Services& services,
                   QStatusBar* status = nullptr);
