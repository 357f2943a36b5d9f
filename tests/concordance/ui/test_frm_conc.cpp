// The concordance window against a small stand-in for the editor: its three
// views, built once from the document, and its closing.

#include "app/chart_font.h"
#include "concordance/histogram_picture.h"
#include "concordance/ui/frm_conc.h"
#include "concordance/ui/picture_box.h"
#include "document/key_text_box.h"
#include "support/message_recorder.h"
#include "support/text_only_editor.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Holds everything the window is given, so each test starts with a fresh editor, font slot and
// message recorder. A test opens the window, presses buttons by object name and reads the child
// widgets back.
class ConcordanceWindow : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the window goes before the editor, font
    // slot and recorder it was given. If the window has already closed and been deleted, the
    // pointer is null and the delete does nothing.
    void TearDown() override { delete window; }

    // The text is set first, so it is in place whenever the window comes to read it. The window
    // passed in is the fixture's own pointer, which frmConc::open fills and which later calls use
    // to find the open window.
    frmConc& open(const QByteArray& keyText) {
        editor.box.setText(keyText);
        return *frmConc::open(window, editor, chartFont, messages.services(), nullptr);
    }
    // A missing child is reported by name and null is returned; a fatal ASSERT cannot be used in a
    // function that returns a value.
    template <typename T> T* child(const char* name) {
        T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void press(const char* name) { child<QPushButton>(name)->click(); }
    // With no event loop running, processEvents leaves deleteLater requests waiting, so they are
    // sent explicitly. Without that, a window closed through deleteLater would still exist when a
    // test checks its pointer.
    void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Some boxes are single-line edits and others multi-line, so both types are tried under the
    // same name.
    QString box(int n) {
        const QString name = QStringLiteral("Text1_%1").arg(n);
        if (auto* line = window->findChild<QLineEdit*>(name))
            return line->text();
        if (auto* lines = window->findChild<QPlainTextEdit*>(name))
            return lines->toPlainText();
        ADD_FAILURE() << "no box " << n;
        return {};
    }
    // Label and box share a number: caption(4) describes box(4).
    QString caption(int n) {
        return window->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(n))->text();
    }

    testing_support::TextOnlyEditor editor;
    SharedFontSlot chartFont;
    // A test that expects a message box says how it is answered.
    testing_support::MessageRecorder messages{std::nullopt};
    // Becomes null by itself when the window is destroyed, which is how the tests see that it has
    // gone.
    QPointer<frmConc> window;
};

TEST_F(ConcordanceWindow, ConcordanceShowsTheTreeBuiltOnceFromTheDocument) {
    open("alma kqrte alma\r\nalma 1848");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("CONCORDANCE/HISTOGRAM/STATISTICS"));
    auto* tree = child<QTreeView>("TreeView1");
    // No view shows until its button is pressed.
    EXPECT_FALSE(tree->isVisible());
    EXPECT_FALSE(child<QGroupBox>("fraHistogram")->isVisible());

    press("cmdConcordance");
    ASSERT_TRUE(tree->isVisible());
    EXPECT_EQ(tree->x(), (window->width() - tree->width()) / 2);
    EXPECT_FALSE(child<QLabel>("Label2")->isVisible());
    const QAbstractItemModel* model = tree->model();
    ASSERT_NE(model, nullptr);
    // The tree goes Root, letter, word, count, so three steps down from the root lead to the
    // number. ALMA is counted over both lines: two and one make 3.
    const QModelIndex root = model->index(0, 0);
    EXPECT_EQ(root.data().toString(), QStringLiteral("Root"));
    const QModelIndex alma = model->index(0, 0, model->index(0, 0, root));
    EXPECT_EQ(alma.data().toString(), QStringLiteral("ALMA"));
    EXPECT_EQ(model->index(0, 0, alma).data().toString(), QStringLiteral(" 3"));

    // The document changes; the window keeps the tree it built.
    editor.box.setText("bor");
    // Pressing again after the text has changed would show BOR if the tree were rebuilt; both the
    // model pointer and its first word must stay the same.
    press("cmdConcordance");
    EXPECT_EQ(tree->model(), model);
    EXPECT_EQ(model->index(0, 0, model->index(0, 0, root)).data().toString(),
              QStringLiteral("ALMA"));

    // The command brings the open window forward rather than making another.
    QPointer<frmConc> first = window;
    // The pointer is passed in again, so a second window would replace it and differ from the copy
    // just taken.
    frmConc::open(window, editor, chartFont, messages.services(), nullptr);
    EXPECT_EQ(window, first);
}

TEST_F(ConcordanceWindow, StatisticsAndHistogramAreMadeTogetherFromTheTree) {
    // ALMA three times, KÖRTE and SZEM filed; 1848 (trimmed to 184) counts only
    // for the widths.
    open("alma alma kqrte\r\nalma 1848 Sem");
    press("cmdStatistics");
    ASSERT_TRUE(child<QGroupBox>("fraStatistics")->isVisible());
    // Showing one view hides the other two.
    EXPECT_FALSE(child<QGroupBox>("fraHistogram")->isVisible());
    EXPECT_FALSE(child<QTreeView>("TreeView1")->isVisible());
    EXPECT_EQ(caption(9), QStringLiteral("Vocabulary:"));
    EXPECT_EQ(box(9), QStringLiteral("3"));
    EXPECT_EQ(box(0), QStringLiteral("5"));
    // Three times ALMA, KÖRTE and SZEM give 12 + 5 + 4 = 21 letters over 5 words, which is 4.2.
    EXPECT_EQ(box(1), QStringLiteral("4.2"));
    EXPECT_EQ(box(3), QStringLiteral("5"));
    EXPECT_EQ(caption(4), QStringLiteral("The longest word:"));
    EXPECT_EQ(box(4), QStringLiteral("KÖRTE  "));
    // The shortest width, 3, comes from 184, while the filed words are all 4 or 5 wide. Width 4
    // occurs four times: ALMA three times and SZEM once.
    EXPECT_EQ(box(8), QStringLiteral("3"));
    EXPECT_EQ(box(6), QStringLiteral("4"));
    EXPECT_EQ(box(7), QStringLiteral("4"));

    press("cmdHistogram");
    ASSERT_TRUE(child<QGroupBox>("fraHistogram")->isVisible());
    EXPECT_FALSE(child<QGroupBox>("fraStatistics")->isVisible());
    EXPECT_EQ(child<QLabel>("lblLongestWord")->text(), QStringLiteral("5"));
    const QImage graph = child<PictureBox>("picGraph")->image();
    int barPixels = 0;
    for (int y = 0; y < graph.height(); ++y)
        for (int x = 0; x < graph.width(); ++x)
            barPixels += graph.pixelColor(x, y) == kBarColor;
    // A loose lower bound, since the exact number of bar pixels depends on the size of the
    // picture.
    EXPECT_GT(barPixels, 100);
    // The top tick, naming the greatest count (4), stands level with the tallest
    // bar's top in the window.
    const auto* axisPicture = child<PictureBox>("picYaxis");
    const auto* graphPicture = child<PictureBox>("picGraph");
    const QImage axis = axisPicture->image();
    // Both searches run from the top and stop at the first row that matches, black at the axis
    // picture's right edge or the bar colour in the graph. Adding each picture's y turns its own
    // row into a position in the window.
    int tickRow = -1, barRow = -1;
    for (int y = 0; y < axis.height() && tickRow < 0; ++y)
        if (axis.pixelColor(axis.width() - 1, y) == QColor(Qt::black))
            tickRow = y + axisPicture->y();
    for (int y = 0; y < graph.height() && barRow < 0; ++y)
        for (int x = 0; x < graph.width(); ++x)
            if (graph.pixelColor(x, y) == kBarColor)
                barRow = y + graphPicture->y();
    ASSERT_GE(tickRow, 0);
    // The pixel count above already shows that there is a bar, so barRow was found. Two pixels are
    // allowed for rounding in two pictures drawn separately.
    EXPECT_NEAR(barRow, tickRow, 2);
    EXPECT_TRUE(chartFont.holdsFont());

    press("cmdOK");
    settle();
    EXPECT_TRUE(window.isNull());
    // The chart font is held while the histogram is in use and must be let go with the window.
    EXPECT_FALSE(chartFont.holdsFont());
}

TEST_F(ConcordanceWindow, FewerThanTwoFiledWordsCloseTheWindowWithAMessage) {
    // The recorder starts without an answer, so this has to be set before the button brings up the
    // message.
    messages.defaultAnswer = QMessageBox::Ok;
    // Only alma is filed; neither the number nor the word in brackets is.
    open("alma 1848 (bor)");
    press("cmdHistogram");
    settle();
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, QStringLiteral("Not enough words in Write-Pads"));
    EXPECT_EQ(messages.asked[0].title, QStringLiteral("Insufficient data"));
    EXPECT_EQ(messages.asked[0].icon, int(QMessageBox::Information));
    // The window goes without cmdOK being pressed; the lack of data alone closes it.
    EXPECT_TRUE(window.isNull());
}

// Closing the window gives the keyboard back to the editor's window.
TEST_F(ConcordanceWindow, ClosingGivesTheKeyboardBackToTheEditor) {
    QWidget editorWindow;
    editorWindow.show();
    editor.box.setText("alma bor alma");
    // The fixture's open passes no editor window, so this test makes the call itself.
    frmConc::open(window, editor, chartFont, messages.services(), &editorWindow);
    QApplication::processEvents();
    // Unless the concordance window is active first, the last check could pass without the
    // keyboard ever having moved.
    ASSERT_EQ(QApplication::activeWindow(), window.data());
    press("cmdOK");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &editorWindow);
}

} // namespace
