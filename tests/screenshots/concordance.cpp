// Pictures of the concordance window's three views for the documentation
// (conc_*.png); TALVERIN_SCREENSHOT_DOCUMENT may name the key-text file shown.
#include "app/chart_font.h"
#include "app/services.h"
#include "concordance/ui/frm_conc.h"
#include "document/key_text_box.h"
#include "screenshots/screenshot_folder.h"
#include "support/text_only_editor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

TEST(ConcordanceScreenshots, EveryView) {
    const QString dir = screenshotFolder();
    QByteArray text = "alma bor alma KORTE szilva alma bor\r\n";
    QFile document(qEnvironmentVariable("TALVERIN_SCREENSHOT_DOCUMENT"));
    // With the variable unset the file name is empty and open fails, so the built-in line of words
    // stays. The same happens when the named file can't be read.
    if (document.open(QIODevice::ReadOnly))
        text = document.readAll();
    testing_support::TextOnlyEditor editor;
    editor.box.setText(text);
    SharedFontSlot chartFont;
    QPointer<frmConc> window;
    const Services services{};
    frmConc::open(window, editor, chartFont, services, nullptr);
    ASSERT_TRUE(window);
    for (const char* view : {"cmdConcordance", "cmdHistogram", "cmdStatistics"}) {
        window->findChild<QPushButton*>(QString::fromLatin1(view))->click();
        // The tree opened down to the first letter's words and their counts.
        if (auto* tree = window->findChild<QTreeView*>(); tree && tree->isVisible()) {
            const QModelIndex root = tree->model()->index(0, 0);
            tree->expand(root);
            const QModelIndex letter = tree->model()->index(0, 0, root);
            tree->expand(letter);
            // The first three words under the letter are opened, which brings their own rows into
            // the picture.
            for (int i = 0; i < 3; ++i)
                tree->expand(tree->model()->index(i, 0, letter));
        }
        QElapsedTimer wait;
        wait.start();
        // The 50 is an upper limit for one round of events, not a pause, so the loop keeps calling
        // until a full second has passed and timers and repaints have had their turn.
        while (wait.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        // Adding 3 to the pointer skips "cmd", so "cmdHistogram" is saved as conc_Histogram.png.
        EXPECT_TRUE(window->grab().save(dir + "/conc_" + QString::fromLatin1(view + 3) + ".png"));
    }
    // QPointer doesn't own its window. It is deleted here while the editor and chartFont it was
    // given still exist.
    delete window;
}

} // namespace
