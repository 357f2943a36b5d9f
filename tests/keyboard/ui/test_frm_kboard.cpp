/*
 * Checks the keyboard layout dialog by looking up its widgets by object name and clicking its
 * radio buttons. The key option picks the picture, and for the two runic options the writing
 * direction picks between two variants. Tests compare the picture the dialog reports with the
 * pixels in its display label, so a state change that isn't drawn is noticed too.
 */
#include "keyboard/keyboard_picture.h"
#include "keyboard/ui/frm_kboard.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using P = KeyboardPicture;

// A missing name is reported together with that name, and null is returned. EXPECT is used because
// ASSERT can't stand in a function that returns a value.
QRadioButton* option(frmKBoard& w, const char* name) {
    auto* button = w.findChild<QRadioButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    return button;
}

TEST(FrmKBoard, CaptionsAndTooltipsAreTheWindowsOwn) {
    frmKBoard w;
    EXPECT_EQ(w.windowTitle(), "KEYBOARD LAYOUT");
    EXPECT_TRUE(w.isModal());
    const struct {
        const char* name;
        const char* text;
        const char* tip;
    } options[] = {
        {"optEditAndNavigate", "Key press", "Show Navigate keys"},
        {"optSingle", "Key press", "Single letters"},
        {"optDouble", "Shift + Key press", "Double and long letters"},
        {"optRunicSingles", "Key press", "Singles"},
        {"optRunicDoubles", "Shift + Key press", "Double and long"},
        {"optLeftToRight", "Left to Right", "Write direction LTR"},
        {"optRightToLeft", "Right to Left", "Write direction RTL"},
    };
    for (const auto& o : options) {
        SCOPED_TRACE(o.name);
        QRadioButton* button = option(w, o.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), o.text);
        EXPECT_EQ(button->toolTip(), o.tip);
    }
    auto* ok = w.findChild<QPushButton*>("cmdOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "O K");
    EXPECT_EQ(ok->toolTip(), "Return to Editor");
    QStringList labels;
    // picTank is a QLabel as well but holds the picture, so it is left out of the captions.
    for (const QLabel* label : w.findChildren<QLabel*>())
        if (label->objectName() != "picTank")
            labels << label->text();
    // findChildren follows the object tree, so sorting keeps the check independent of creation
    // order.
    labels.sort();
    EXPECT_EQ(labels, QStringList({"Edit and Navigate", "Hungarian Alphabet", "Runic Alphabet"}));
    EXPECT_EQ(w.findChild<QGroupBox*>("fraKeyLocations")->title(), "Show key locations for:");
}

// The display box shows the picture the options choose, and the direction frame
// comes and goes with the runic pictures.
TEST(FrmKBoard, ClicksShowTheirPicture) {
    frmKBoard w;
    w.show();
    auto* tank = w.findChild<QLabel*>("picTank");
    auto* direction = w.findChild<QGroupBox*>("fraDirection");
    ASSERT_NE(tank, nullptr);
    ASSERT_NE(direction, nullptr);
    const auto shows = [&](P picture) {
        EXPECT_EQ(w.shownPicture(), picture);
        // QImage equality also compares formats, and the pixmap may have converted the picture, so
        // the expected one is brought to the same format first.
        EXPECT_EQ(tank->pixmap().toImage(),
                  w.picture(picture).convertToFormat(tank->pixmap().toImage().format()));
    };

    shows(P::picHsingle);
    EXPECT_TRUE(option(w, "optSingle")->isChecked());
    EXPECT_TRUE(option(w, "optLeftToRight")->isChecked());
    EXPECT_FALSE(direction->isVisible());

    option(w, "optRunicDoubles")->click();
    EXPECT_TRUE(direction->isVisible());
    shows(P::Picture2);
    option(w, "optRightToLeft")->click();
    shows(P::picRdouble);
    // The direction chosen under the double letters still holds for the single ones: right to left
    // gives picRsingle here.
    option(w, "optRunicSingles")->click();
    shows(P::picRsingle);
    option(w, "optLeftToRight")->click();
    shows(P::Picture1);

    option(w, "optEditAndNavigate")->click();
    EXPECT_FALSE(direction->isVisible());
    shows(P::picEditNavigate);
    option(w, "optDouble")->click();
    shows(P::picHdouble);
    EXPECT_EQ(tank->size(), keyboardPictureSize(w.keyUnit()));
}

TEST(FrmKBoard, OkClosesTheWindow) {
    frmKBoard w;
    // exec blocks until the dialog closes, so the click is queued beforehand and runs inside the
    // dialog's own event loop.
    QTimer::singleShot(0, &w, [&] { w.findChild<QPushButton*>("cmdOK")->click(); });
    EXPECT_EQ(w.exec(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
}

} // namespace
