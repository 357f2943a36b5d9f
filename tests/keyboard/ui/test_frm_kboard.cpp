// The keyboard window: its controls, the pictures its options show, and O K.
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

template <typename T = QWidget> T* control(const frmKBoard& w, const char* name) {
    T* found = w.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// What the display box shows, as an image.
QImage shownImage(const frmKBoard& w) {
    return control<QLabel>(w, "picTank")->pixmap().toImage();
}

TEST(FrmKBoard, ControlsCarryTheirCaptionsAndTips) {
    frmKBoard w;
    EXPECT_EQ(w.windowTitle(), "KEYBOARD LAYOUT");
    EXPECT_TRUE(w.isModal());
    const struct {
        const char* name;
        const char* text;
        const char* tip;
    } cases[] = {
        {"optEditAndNavigate", "Key press", "Show Navigate keys"},
        {"optSingle", "Key press", "Single letters"},
        {"optDouble", "Shift + Key press", "Double and long letters"},
        {"optRunicSingles", "Key press", "Singles"},
        {"optRunicDoubles", "Shift + Key press", "Double and long"},
        {"optLeftToRight", "Left to Right", "Write direction LTR"},
        {"optRightToLeft", "Right to Left", "Write direction RTL"},
        {"cmdOK", "O K", "Return to Editor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = control<QAbstractButton>(w, c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), c.text);
        EXPECT_EQ(button->toolTip(), c.tip);
    }
    EXPECT_EQ(control<QGroupBox>(w, "fraKeyLocations")->title(), "Show key locations for:");
    EXPECT_TRUE(control<QGroupBox>(w, "fraDirection")->title().isEmpty());
    QStringList labels;
    for (const QLabel* label : w.findChildren<QLabel*>())
        labels << label->text();
    for (const char* caption : {"Edit and Navigate", "Hungarian Alphabet", "Runic Alphabet"})
        EXPECT_TRUE(labels.contains(caption)) << caption;
    const QFont okFont = control<QPushButton>(w, "cmdOK")->font();
    EXPECT_TRUE(okFont.bold());
    EXPECT_EQ(okFont.pointSize(), 12);
}

TEST(FrmKBoard, OptionsShowTheirPicturesAndTheDirectionFrame) {
    QWidget editor;
    editor.setGeometry(0, 0, 1366, 728);
    editor.show();
    frmKBoard w(&editor);
    w.show();
    QApplication::processEvents();
    auto* frame = control<QGroupBox>(w, "fraDirection");

    // The opening choice.
    EXPECT_TRUE(control<QRadioButton>(w, "optSingle")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(w, "optLeftToRight")->isChecked());
    EXPECT_EQ(w.shownPicture(), P::picHsingle);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(shownImage(w), w.picture(P::picHsingle));

    const struct {
        const char* click;
        P picture;
        bool frameShown;
    } steps[] = {
        {"optDouble", P::picHdouble, false},
        {"optRunicDoubles", P::Picture2, true},
        {"optRightToLeft", P::picRdouble, true},
        {"optRunicSingles", P::picRsingle, true},
        {"optLeftToRight", P::Picture1, true},
        {"optEditAndNavigate", P::picEditNavigate, false},
        {"optSingle", P::picHsingle, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.click);
        control<QRadioButton>(w, step.click)->click();
        EXPECT_EQ(w.shownPicture(), step.picture);
        EXPECT_EQ(frame->isVisible(), step.frameShown);
        EXPECT_EQ(shownImage(w), w.picture(step.picture));
    }

    // Centred over the editor, with the whole picture in view.
    EXPECT_NEAR(w.frameGeometry().center().x(), editor.frameGeometry().center().x(), 1);
    auto* tank = control<QLabel>(w, "picTank");
    EXPECT_EQ(tank->size(), keyboardPictureSize(w.keyUnit()));
    EXPECT_TRUE(w.rect().contains(tank->geometry()));
    EXPECT_TRUE(w.rect().contains(control<QWidget>(w, "fraKeyLocations")->geometry()));
}

TEST(FrmKBoard, EveryPictureIsDrawnAtTheWindowsDensity) {
    frmKBoard w;
    for (int i = 0; i < KeyboardPictureCount; ++i) {
        const QImage& image = w.picture(static_cast<P>(i));
        EXPECT_EQ(image.devicePixelRatio(), w.devicePixelRatioF());
        EXPECT_EQ(image.deviceIndependentSize().toSize(), keyboardPictureSize(w.keyUnit()));
    }
}

TEST(FrmKBoard, OkCloses) {
    frmKBoard w;
    QTimer::singleShot(0, &w, [&] { control<QPushButton>(w, "cmdOK")->click(); });
    EXPECT_EQ(w.exec(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
}

// Pictures of the window with each of its pictures, for the documentation, taken
// only when TALVERIN_SCREENSHOT_DIR names a folder.
TEST(FrmKBoard, Screenshots) {
    const QString dir = qEnvironmentVariable("TALVERIN_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set TALVERIN_SCREENSHOT_DIR to take the pictures";
    frmKBoard w;
    w.show();
    QApplication::processEvents();
    const struct {
        std::vector<const char*> clicks;
        const char* file;
    } shots[] = {
        {{"optSingle"}, "keyboard_hungarian.png"},
        {{"optDouble"}, "keyboard_hungarian_shift.png"},
        {{"optEditAndNavigate"}, "keyboard_editing.png"},
        {{"optRunicSingles", "optLeftToRight"}, "keyboard_runic_ltr.png"},
        {{"optRunicDoubles", "optLeftToRight"}, "keyboard_runic_shift_ltr.png"},
        {{"optRunicSingles", "optRightToLeft"}, "keyboard_runic_rtl.png"},
        {{"optRunicDoubles", "optRightToLeft"}, "keyboard_runic_shift_rtl.png"},
    };
    for (const auto& shot : shots) {
        for (const char* click : shot.clicks)
            control<QRadioButton>(w, click)->click();
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(dir + "/" + shot.file)) << shot.file;
    }
}

} // namespace
