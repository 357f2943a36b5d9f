// The print window "PRINT": its controls, its labels, the page box with its spin
// buttons and beeps, and what O K, Cancel and closing leave chosen.

#include "print/print_plan.h"
#include "print/ui/frm_printer.h"
#include "print/ui/spin_picture.h"
#include "support/test_support.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Works the real print window through its child widgets, found by object name, and compares what
// they show with window.choice(), which follows each click or typed number at once. Most tests
// click before the window is shown and call show() just where closing matters, and none enters a
// modal loop, so every step returns to the test directly. The results read from the window itself,
// printRange() and printScript(), are checked after it has closed. The beep counter belongs to the
// fixture and so outlives the windows, which are locals of the tests.
class FrmPrinter : public ::testing::Test {
protected:
    template <typename T> T* child(frmPrinter& window, const char* name) {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        // The failure names the missing widget. It cannot be an ASSERT, since those return without
        // a value and this function returns a pointer.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void typeInPages(frmPrinter& window, const QString& text, int key = Qt::Key_0) {
        QLineEdit* pages = child<QLineEdit>(window, "txtPages");
        pages->setText(text);
        // setText stands in for the typing, so just the release is sent: a key press would make
        // the line edit insert the character a second time. The key stays Key_0 whatever the text,
        // as the tests only need to tell it from Tab.
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text.right(1));
        QApplication::sendEvent(pages, &release);
    }

    testing_support::BeepCounter beeps;
};

TEST_F(FrmPrinter, OpensWithItsControlsAndNothingChosen) {
    frmPrinter window(12, 25, 9, beeps.sink());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("PRINT"));
    EXPECT_TRUE(window.isModal());
    EXPECT_EQ(child<QLabel>(window, "lblCurrentScreenPage")->text(),
              QStringLiteral(" Current Screen-Page #:   2"));
    EXPECT_EQ(child<QLabel>(window, "lblTotalScreenPage")->text(),
              QStringLiteral(" Total # of Screen-Pages in Text: 2.5"));
    QStringList frames;
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>())
        frames << frame->title();
    // The lists are compared in order, so this also depends on the order in which findChildren
    // meets the frames.
    EXPECT_EQ(frames, (QStringList{"Sreen Page View", "Select which text to print",
                                   "Select how much to print"}));
    const std::pair<const char*, const char*> options[] = {
        {"optRunic", "Runic"},
        {"optHungarian", "Hungarian"},
        {"optAllPages", "All Pages"},
        {"optCurrent", "Current Page Only"},
        {"optToEnd", "From Current Page to End of Document"}};
    for (const auto& [name, text] : options) {
        QRadioButton* option = child<QRadioButton>(window, name);
        EXPECT_EQ(option->text(), QString::fromLatin1(text));
        // The pads start with a choice but the ranges do not, which is why O K is still disabled
        // below.
        EXPECT_EQ(option->isChecked(), QString::fromLatin1(name) == "optRunic") << name;
        // The whole caption shows.
        EXPECT_GE(option->width(), option->sizeHint().width()) << name;
    }
    EXPECT_FALSE(child<QPushButton>(window, "cmdOK")->isEnabled());
    EXPECT_EQ(child<QPushButton>(window, "cmdOK")->text(), QStringLiteral("O K"));
    EXPECT_EQ(child<QPushButton>(window, "cmdCancel")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(child<SpinPicture>(window, "picSpinDown")->size(), QSize(25, 25));
    EXPECT_EQ(window.choice().printRange(), print_plan::Cancelled);
    EXPECT_EQ(window.choice().printScript(), QStringLiteral("Runic"));
    EXPECT_DOUBLE_EQ(window.choice().pageCount(), 2.5);
}

TEST_F(FrmPrinter, OkClosesWithTheChoice) {
    frmPrinter window(0, 100, 9, beeps.sink());
    child<QRadioButton>(window, "optHungarian")->click();
    child<QRadioButton>(window, "optCurrent")->click();
    QPushButton* ok = child<QPushButton>(window, "cmdOK");
    // click() does nothing on a disabled button, so going on without this would make the later
    // failures misleading.
    ASSERT_TRUE(ok->isEnabled());
    EXPECT_EQ(window.choice().printRange(), print_plan::CurrentOnly);
    EXPECT_EQ(window.choice().printScript(), QStringLiteral("Hungarian"));
    // Without show() the window would be invisible anyway and the check after the click would pass
    // for nothing.
    window.show();
    ok->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.printRange(), print_plan::CurrentOnly);
    EXPECT_EQ(window.printScript(), QStringLiteral("Hungarian"));
}

TEST_F(FrmPrinter, CancelAndClosingChooseNothing) {
    {
        frmPrinter window(0, 100, 9, beeps.sink());
        // A range is chosen first so that Cancel has something to discard. The second half does
        // the same for closing.
        child<QRadioButton>(window, "optAllPages")->click();
        window.show();
        child<QPushButton>(window, "cmdCancel")->click();
        EXPECT_EQ(window.printRange(), print_plan::Cancelled);
        EXPECT_EQ(window.choice().printRange(), print_plan::Cancelled);
    }
    frmPrinter window(0, 100, 9, beeps.sink());
    child<QRadioButton>(window, "optAllPages")->click();
    window.show();
    window.close();
    EXPECT_EQ(window.printRange(), print_plan::Cancelled);
}

TEST_F(FrmPrinter, PageBoxChoosesPagesOrTheRestOfTheText) {
    frmPrinter window(10, 50, 9, beeps.sink()); // page 2 of 5
    QRadioButton* toEnd = child<QRadioButton>(window, "optToEnd");
    QRadioButton* all = child<QRadioButton>(window, "optAllPages");
    all->click();
    // An empty box read as typed text would beep and become 1, so both the silence and the option
    // still checked show that the Tab release was passed over.
    typeInPages(window, QString(), Qt::Key_Tab); // tabbing in chooses nothing
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_TRUE(all->isChecked());

    typeInPages(window, QStringLiteral("2"));
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(window.choice().printRange(), 2);
    // Qt's exclusive radio buttons do not let the checked one be switched off by clicking it, so
    // having none checked is a state the window has to bring about itself.
    EXPECT_FALSE(all->isChecked()); // no range option while a number is chosen
    EXPECT_FALSE(toEnd->isChecked());

    // Page 2 of 5 leaves 3 pages, and 7 is more than that: the window beeps, empties the box and
    // checks the to-the-end option in its place.
    typeInPages(window, QStringLiteral("7"));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(toEnd->isChecked());
    EXPECT_TRUE(child<QLineEdit>(window, "txtPages")->text().isEmpty());
    EXPECT_EQ(window.choice().printRange(), print_plan::ToEnd);
    EXPECT_TRUE(child<QPushButton>(window, "cmdOK")->isEnabled());
}

TEST_F(FrmPrinter, SpinButtonsStepThePagesAndShowTheirPressedFace) {
    frmPrinter window(0, 100, 9, beeps.sink());
    SpinPicture* down = child<SpinPicture>(window, "picSpinDown");
    SpinPicture* up = child<SpinPicture>(window, "picSpinUp");
    QLineEdit* pages = child<QLineEdit>(window, "txtPages");
    down->click(); // an empty box counts as 0: beeps and becomes 1
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(pages->text(), QStringLiteral("1"));
    EXPECT_EQ(window.choice().printRange(), 1);
    EXPECT_TRUE(child<QPushButton>(window, "cmdOK")->isEnabled());
    up->click();
    up->click();
    EXPECT_EQ(pages->text(), QStringLiteral(" 3"));
    EXPECT_EQ(window.choice().printRange(), 3);

    using D = SpinPicture::Direction;
    EXPECT_NE(SpinPicture::face(D::Decrease, false), SpinPicture::face(D::Decrease, true));
    EXPECT_NE(SpinPicture::face(D::Decrease, false), SpinPicture::face(D::Increase, false));
    // The triangles point away from each other: tall at the base, thin at the tip.
    const auto darkIn = [](const QImage& face, int x) {
        int count = 0;
        for (int y = 3; y < 22; ++y)
            count += qGray(face.pixel(x, y)) < 60;
        return count;
    };
    const QImage decrease = SpinPicture::face(D::Decrease, false);
    const QImage increase = SpinPicture::face(D::Increase, false);
    // Columns 9 and 15 lie three pixels either side of the middle column, 12. Less dark at 9 than
    // at 15 means a tip on the left, so Decrease points left and Increase right.
    EXPECT_LT(darkIn(decrease, 9), darkIn(decrease, 15));
    EXPECT_GT(darkIn(increase, 9), darkIn(increase, 15));
    // setDown shows the button pressed without a click, so the chosen pages do not change.
    up->setDown(true);
    // QImage's comparison also takes the pixel format into account, so the grabbed picture is
    // converted before it is compared with the face.
    EXPECT_EQ(up->grab().toImage().convertToFormat(QImage::Format_RGB32),
              SpinPicture::face(D::Increase, true));
}

} // namespace
