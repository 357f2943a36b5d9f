// Pictures of the keyboard window for the documentation, one for each of its seven
// pictures.
#include "keyboard/ui/frm_kboard.h"
#include "screenshots/screenshot_folder.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

QRadioButton* option(frmKBoard& w, const char* name) {
    // The function returns a pointer, and gtest's ASSERT macros work only in functions returning
    // void, hence EXPECT with the button's name in the failure.
    auto* button = w.findChild<QRadioButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    return button;
}

TEST(KeyboardScreenshots, EachOfTheSevenPictures) {
    const QString dir = screenshotFolder();
    frmKBoard w;
    w.show();
    const struct {
        const char* file;
        // Clicked in order on the one window, which keeps its state from shot to shot. The runic
        // shots therefore choose both the key set and the direction, and don't rely on what the
        // shot before left selected.
        std::vector<const char*> clicks;
    } shots[] = {
        {"keyboard_hungarian_plain", {"optSingle"}},
        {"keyboard_hungarian_shift", {"optDouble"}},
        {"keyboard_editing", {"optEditAndNavigate"}},
        {"keyboard_runic_plain_ltr", {"optRunicSingles", "optLeftToRight"}},
        {"keyboard_runic_shift_ltr", {"optRunicDoubles", "optLeftToRight"}},
        {"keyboard_runic_plain_rtl", {"optRunicSingles", "optRightToLeft"}},
        {"keyboard_runic_shift_rtl", {"optRunicDoubles", "optRightToLeft"}},
    };
    for (const auto& shot : shots) {
        for (const char* name : shot.clicks)
            option(w, name)->click();
        // Repaints the clicks have queued are handled before the window is grabbed.
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QDir(dir).filePath(QString(shot.file) + ".png")));
    }
}

} // namespace
