#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

class Concordance;
class ConcordanceModel;
struct Histogram;
class EditorInterface;
class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeView;
class SharedFontSlot;
struct Services;

// The concordance window "CONCORDANCE/HISTOGRAM/STATISTICS", not modal: three
// views of the editor's document, each shown by its button. The tree, the
// histogram and the statistics are made once, on the first press that needs them,
// from the document as it is then; O K closes the window and the next opening
// starts afresh.
class frmConc : public QWidget {
    Q_OBJECT
public:
    // `editorWindow` is the editor's own window, which the concordance window
    // stands centred over; `chartFont` the font slot shared with the other windows
    // that draw rotated labels, let go when this window closes.
    frmConc(EditorInterface& editor, SharedFontSlot& chartFont, const Services& services,
            QWidget* editorWindow);
    ~frmConc() override;

    // The editor's Concordance command: shows `window`, made first when none is
    // open, and brings it to the front.
    static frmConc* open(QPointer<frmConc>& window, EditorInterface& editor,
                         SharedFontSlot& chartFont, const Services& services,
                         QWidget* editorWindow);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createButtons();
    void createTree();
    void createHistogram();
    void createStatistics();
    void createProgress();
    QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QColor& color,
                     int x, int y);

    // The buttons.
    void showConcordance();
    void showHistogram();
    void showStatistics();
    void hideViews();
    void centre(QWidget* view);

    void DoTree();
    // False when there are too few words: the message was shown and the window
    // is closing.
    bool DoHistogram();
    void fillStatistics(const Histogram& histogram);
    void drawChart(const Histogram& histogram);
    void showStatus(const QString& text);
    void hideStatus();
    void showProgress(qint64 value, qint64 maximum);

    EditorInterface& editor_;
    SharedFontSlot& chartFont_;
    const Services& services_;
    std::unique_ptr<Concordance> concordance_;
    ConcordanceModel* model_ = nullptr;
    bool TreeBuilt = false;
    bool ChartsDone = false;

    QPushButton* cmdConcordance = nullptr;
    QPushButton* cmdHistogram = nullptr;
    QPushButton* cmdStatistics = nullptr;
    QPushButton* cmdOK = nullptr;
    QTreeView* TreeView1 = nullptr;
    QProgressBar* prbS = nullptr;
    QLabel* Label2 = nullptr;

    QGroupBox* fraHistogram = nullptr;
    PictureBox* picYaxis = nullptr;
    PictureBox* picGraph = nullptr;
    QLabel* lblX1 = nullptr;
    QLabel* lblLongestWord = nullptr;

    QGroupBox* fraStatistics = nullptr;
    std::array<QLabel*, 10> Label1{};
    std::array<QWidget*, 10> Text1{}; // line boxes; box 4 is a two-line box
};
