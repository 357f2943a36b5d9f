// The runic font maker window: its controls, the live sheet, the OK that fills
// the editor's runic sheets, and the colour dialogs.
#include "app/services.h"
#include "editor/ui/form1.h"
#include "fonts/runic_font_maker.h"
#include "fonts/runic_sheets.h"
#include "fonts/ui/frm_ru_fonts.h"
#include "fonts/ui/frm_ru_fonts_parts.h"
#include "support/fake_sheet_receiver.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

class FrmRuFontsTest : public ::testing::Test {
protected:
    // Left without a type, it finds any widget, which is enough for checks of place, tip or
    // palette. A miss is recorded but does not stop the test, and null is returned.
    template <typename T = QWidget> T* control(frmRuFonts& w, const char* name) {
        T* found = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The sheet the window should show for the present runic look.
    QImage expectedSheet(const frmRuFonts& w, int cellPixels, Direction dir) const {
        // Weight and colours are read from the look at the moment of the call, so call this after
        // the change under test. The cell size comes from the caller rather than the window, so a
        // window drawing at the wrong size does not match.
        const RunicLook& s = looks.runic;
        return drawRunicSheet({cellPixels, w.twipsPerPixel(), s.FontWeight, s.RuForeColor,
                               s.RuBackColor, w.devicePixelRatioF()},
                              dir);
    }

    Services services; // silent, no message box expected; a test may answer the colours
    Form1::Hooks hooks;
    GlyphLooks looks;
    // Declared last because it is built from the members above.
    Form1 editor{services, looks, nullptr, &hooks};
};

using testing_support::colorsOf;

} // namespace

TEST_F(FrmRuFontsTest, ControlsCarryTheirCaptionsTipsAndPlaces) {
    frmRuFonts w(looks.runic, services, &editor);
    w.show();
    // Lets the maximized state take effect before any geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "RUNIC FONT MAKER");
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(w.frameGeometry(), w.screen()->availableGeometry());
    // The checks below divide and multiply by a plain 15, so they make sense at this scale alone.
    ASSERT_EQ(w.twipsPerPixel(), 15);

    // The two direction buttons have names opposite to their captions: optLocalLeftToRight is the
    // one that shows the sheet right to left.
    struct Case {
        const char* name;
        QString text, tip;
        QRect twips; // empty size: only the position is fixed
    } cases[] = {
        {"fraSize", "Font \"Magnifier\"", "Select font size", {360, 120, 3255, 3015}},
        {"fraColor", "Font Color", "", {4080, 120, 2295, 1695}},
        {"fraDirection", "Show Font Kind", "", {4080, 2160, 2295, 1335}},
        {"fraWeight", "Font \"Weight\"", "Select font \"Weight\"", {6720, 0, 2535, 3975}},
        {"cmdFontColorR", "Fore Color", "Select font color", {480, 480, 1410, 375}},
        {"cmdBackColorR", "Back Color", "Select background color", {480, 1080, 1410, 375}},
        {"optLocalLeftToRight", "Right To Left", "Show Right-to-Lelf font", {240, 360, 0, 0}},
        {"optLocalRightToLeft", "Left To Right", "Show Left-to-Right font", {240, 840, 0, 0}},
        {"cmdAcceptCurSelR", "O K", "Accept Font", {1080, 3360, 1815, 375}},
        {"optWeights_0", "Lightest", "", {}},
        {"optWeights_4", "", "", {}},
        {"optWeights_9", "Heaviest", "", {}},
        {"lblSize", "Font Size (Pixels) =", "", {360, 405, 0, 0}},
        {"Text1", "274", "", {2400, 360, 615, 360}},
        {"hsbMagnifier", "", "", {840, 885, 1815, 255}},
        {"picBigFrame", "", "", {840, 1125, 1815, 1695}},
        {"picOptionsHolder", "", "", {240, 360, 2055, 3495}},
        {"imgMinus", "", "", {240, 885, 420, 420}},
        {"imgPlus", "", "", {2760, 885, 420, 420}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* widget = control(w, c.name);
        // The miss has already been reported by control(), so the other rows can still be checked.
        if (!widget)
            continue;
        // Each kind of widget keeps its caption under another property. One that has none, such as
        // the scroll bar, leaves this empty and matches the "" in its row.
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(widget))
            text = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(widget))
            text = g->title();
        else if (auto* l = qobject_cast<QLabel*>(widget))
            text = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(widget))
            text = e->text();
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(widget->toolTip(), c.tip);
        if (c.twips.isNull())
            continue;
        // Twips to pixels: fraSize at 360, 120 must stand at 24, 8.
        EXPECT_EQ(widget->pos(), c.twips.topLeft() / 15);
        if (!c.twips.size().isEmpty()) {
            EXPECT_EQ(widget->size(), c.twips.size() / 15);
        }
    }

    auto* ok = control<QAbstractButton>(w, "cmdAcceptCurSelR");
    EXPECT_DOUBLE_EQ(ok->font().pointSizeF(), 13.5);
    EXPECT_TRUE(ok->font().bold());
    EXPECT_TRUE(control<QLineEdit>(w, "Text1")->isReadOnly());

    auto* hsb = control<QScrollBar>(w, "hsbMagnifier");
    // The magnifier counts twips per cell: 150 is a 10-pixel cell.
    EXPECT_EQ(hsb->minimum(), 150);
    // A tenth of the window's width in twips, so that a sheet of ten cells still fits across: a
    // window 1920 pixels wide gives 2880.
    EXPECT_EQ(hsb->maximum(), w.width() * 15 / 10);
    EXPECT_EQ(hsb->pageStep(), 10);
    EXPECT_EQ(hsb->singleStep(), 1);
    // 274 twips is a little over 18 pixels, and the cells drawn from it are 18 pixels wide.
    EXPECT_EQ(hsb->value(), 274);
    EXPECT_TRUE(control<QRadioButton>(w, "optLocalLeftToRight")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(w, "optWeights_0")->isChecked());

    // picF: ten pads by four at top 4080 twips, centred across the screen; the
    // pad centred in its dark frame.
    auto* picF = control<QLabel>(w, "picF");
    EXPECT_TRUE(picF->isVisible());
    EXPECT_EQ(picF->size(), QSize(180, 72));
    EXPECT_EQ(picF->y(), 272);
    // The sheet is centred on the screen, not on its parent, so its place is taken in global
    // coordinates. The screen's own x is subtracted because a second monitor need not start at 0.
    EXPECT_EQ(picF->mapToGlobal(QPoint(0, 0)).x() - w.screen()->geometry().x(),
              (w.screen()->geometry().width() - 180) / 2);
    auto* pad = control<QLabel>(w, "picPad");
    auto* frame = control(w, "picBigFrame");
    EXPECT_EQ(pad->size(), QSize(18, 18));
    EXPECT_EQ(pad->pos(), QPoint((frame->width() - 18) / 2, (frame->height() - 18) / 2));
    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(128, 64, 64));
}

TEST_F(FrmRuFontsTest, StartUpFillsBothEditorSheetsAndClosesBeforeAccepted) {
    frmRuFonts w(looks.runic, services, &editor);
    bool closedWhenAccepted = false;
    int accepted = 0;
    // Visibility is noted inside the signal, because after DoIt returns it could no longer be told
    // whether the window closed before or after it.
    QObject::connect(&w, &frmRuFonts::accepted, [&] {
        ++accepted;
        closedWhenAccepted = !w.isVisible();
    });
    w.show();
    w.AcceptIt();
    w.DoIt();

    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(closedWhenAccepted);
    EXPECT_EQ(editor.grid().CellPixels, 18);
    // 180 by 72 pixels at 15 twips each.
    EXPECT_EQ(w.sheetTwips(), QSize(2700, 1080));
    const GlyphSheets& sheets = hooks.sheets();
    // One OK delivers both directions, although the window shows one at a time.
    EXPECT_EQ(sheets.picRuLensRTL, expectedSheet(w, 18, Direction::RightToLeft));
    EXPECT_EQ(sheets.picRuLensLTR, expectedSheet(w, 18, Direction::LeftToRight));
    // The last cell of the bottom row holds no letter, so the back colour is all it contains.
    EXPECT_EQ(colorsOf(sheets.picRuLensRTL.copy(9 * 18, 3 * 18, 18, 18)),
              QSet<QRgb>{QColor(Qt::white).rgb()});
}

// The magnifier offers no cell taller than the editor's runic pad once the editor
// has measured its bars; the editor reports the pad it lays out.
TEST_F(FrmRuFontsTest, MagnifierStopsAtTheHeightOfTheEditorsPad) {
    testing_support::FakeSheetReceiver receiver(18);
    // Given in twips, like the magnifier's values.
    receiver.padHeight = 600;
    frmRuFonts w(looks.runic, services, &receiver);
    w.show();
    // The limit from the width has to be the larger one here, or a maximum of 600 would not show
    // that the pad's height was used.
    ASSERT_GT(w.width() * 15 / 10, 600);
    EXPECT_EQ(control<QScrollBar>(w, "hsbMagnifier")->maximum(), 600);

    // Zero until the editor has been laid out. With the same unloaded editor the first test finds
    // the magnifier limited by the width alone.
    EXPECT_EQ(editor.padHeightTwips(), 0);
    editor.ensureLoaded();
    const auto* pad = editor.findChild<QWidget*>(QStringLiteral("picRuWritePad"));
    // The tolerance of 15 twips is one pixel of rounding.
    EXPECT_NEAR(editor.padHeightTwips(), pad->height() * 15, 15);
}

// The sheets are cut into the cells the editor's layout makes, whatever size the
// maker drew before that layout ran.
TEST_F(FrmRuFontsTest, OkRedrawsTheSheetsAtTheCellSizeOfTheEditorsLayout) {
    testing_support::FakeSheetReceiver receiver(24);
    frmRuFonts w(looks.runic, services, &receiver);
    w.show();
    w.AcceptIt();
    ASSERT_EQ(w.sheetTwips(), QSize(2700, 1080)); // drawn at 18 pixels a cell
    w.DoIt();

    // The redraw changes the window's own sheet as well: 3600 by 1440 twips.
    EXPECT_EQ(w.sheetTwips(), QSize(10 * 24 * 15, 4 * 24 * 15));
    EXPECT_EQ(receiver.runicRtl, expectedSheet(w, 24, Direction::RightToLeft));
    EXPECT_EQ(receiver.runicLtr, expectedSheet(w, 24, Direction::LeftToRight));
    EXPECT_EQ(receiver.runicBack, looks.runic.RuBackColor);
}

TEST_F(FrmRuFontsTest, LeftToRightShownThenOkGivesTheSameSheets) {
    frmRuFonts w(looks.runic, services, &editor);
    w.show();
    // Despite its name, this button selects left to right.
    control<QRadioButton>(w, "optLocalRightToLeft")->click();
    EXPECT_FALSE(w.showsRightToLeft());
    EXPECT_EQ(w.sheetPicture(), expectedSheet(w, 18, Direction::LeftToRight));
    w.DoIt();
    // The direction on show is only a preview; each editor sheet still gets its own.
    EXPECT_EQ(hooks.sheets().picRuLensRTL, expectedSheet(w, 18, Direction::RightToLeft));
    EXPECT_EQ(hooks.sheets().picRuLensLTR, expectedSheet(w, 18, Direction::LeftToRight));
}

TEST_F(FrmRuFontsTest, MagnifierRedrawsTheWholeSheetAtEveryPosition) {
    frmRuFonts w(looks.runic, services, &editor);
    w.show();
    auto* hsb = control<QScrollBar>(w, "hsbMagnifier");
    // 150 and 300 are whole pixels, 10 and 20, while 151 falls between two. The maximum is read
    // once, before the loop starts.
    for (int value : {150, 151, 300, hsb->maximum()}) {
        SCOPED_TRACE(value);
        hsb->setValue(value);
        const int cell = cellPixelsFor(value, 15);
        // The look keeps the magnifier's exact value, not the one rounded to whole pixels.
        EXPECT_EQ(looks.runic.FontSize, value);
        EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), QString::number(value));
        EXPECT_EQ(w.grid(), GridValues::forCell(cell, 15));
        EXPECT_EQ(w.sheetPicture(), expectedSheet(w, cell, Direction::RightToLeft));
        EXPECT_EQ(control<QLabel>(w, "picF")->size(), QSize(10 * cell, 4 * cell));
        EXPECT_EQ(w.sheetTwips().width(), 10 * cell * 15);
        // The pad is left holding ZS, the last letter drawn.
        EXPECT_EQ(w.padPicture(),
                  drawRunicCell(39, {cell, 15, 1, Qt::black, Qt::white, w.devicePixelRatioF()},
                                Direction::RightToLeft));
    }
    // The loop ended at the maximum, so this is a real change of value and goes from the largest
    // cells straight to the smallest.
    hsb->setValue(150);
    EXPECT_EQ(w.grid().W, 150); // 10-pixel cells
}

TEST_F(FrmRuFontsTest, ReopeningAtTheDesignValueStillComputesTheGrid) {
    // A scroll bar set to the value it already has sends no valueChanged, so the grid must not
    // depend on that signal to be computed.
    looks.runic.FontSize = MagnifierDesignValue;
    looks.runic.FontWeight = 3;
    frmRuFonts w(looks.runic, services, &editor);
    w.show();
    // An 18-pixel cell is 18 * 15 = 270 twips each way.
    EXPECT_EQ(w.grid(), GridValues::forPad(270, 270));
    EXPECT_EQ(w.sheetPicture(), expectedSheet(w, 18, Direction::RightToLeft));
    // Weights count from 1 and the buttons from 0, so weight 3 checks button 2.
    EXPECT_TRUE(control<QRadioButton>(w, "optWeights_2")->isChecked());

    // Shown again (the Fonts command) after the user left it left to right.
    control<QRadioButton>(w, "optLocalRightToLeft")->click();
    w.hide();
    w.show();
    // Each showing starts right to left again, and the checked button has to follow.
    EXPECT_TRUE(w.showsRightToLeft());
    EXPECT_TRUE(control<QRadioButton>(w, "optLocalLeftToRight")->isChecked());
}

TEST_F(FrmRuFontsTest, WeightOptionsSetTheStrokeWidthAndSitOnTheirLines) {
    frmRuFonts w(looks.runic, services, &editor);
    w.show();
    control<QRadioButton>(w, "optWeights_9")->click();
    EXPECT_EQ(looks.runic.FontWeight, 10);
    EXPECT_EQ(w.sheetPicture(), expectedSheet(w, 18, Direction::RightToLeft));
    control<QRadioButton>(w, "optWeights_1")->click();
    EXPECT_EQ(looks.runic.FontWeight, 2);
    EXPECT_EQ(w.sheetPicture(), expectedSheet(w, 18, Direction::RightToLeft));

    auto* holder = control<WeightOptionsHolder>(w, "picOptionsHolder");
    const QList<WeightSample>& samples = holder->samples();
    ASSERT_EQ(samples.size(), 10);
    for (int i = 0; i < 10; ++i) {
        auto* option = control<QRadioButton>(w, qPrintable(QStringLiteral("optWeights_%1").arg(i)));
        EXPECT_EQ(option->y(), samples[i].optionTop) << i;
        // Ten lines divide the holder's height into eleven equal parts. At a height of 233 pixels
        // the first lies at about 21.18 and the last at about 211.82; the tight tolerance means
        // they are not rounded to pixels.
        EXPECT_NEAR(samples[i].line.y1(), (i + 1) * holder->height() / 11.0, 1e-9);
    }
    // A sample's pen width is not simply its weight: going by the count from 1, row 6 stands for
    // weight 7, but its line is drawn 10 wide.
    EXPECT_EQ(samples[6].penWidth, 10);
}

TEST_F(FrmRuFontsTest, ColourButtonsTakeTheChosenColour) {
    frmRuFonts w(looks.runic, services, &editor);
    w.show();
    QList<QColor> offered;
    // Notes the colour each dialog starts from, then answers dark red the first time and dark blue
    // after that.
    services.answerColor = [&](const QColor& initial) -> std::optional<QColor> {
        offered.append(initial);
        return offered.size() == 1 ? QColor(200, 0, 0) : QColor(0, 0, 90);
    };
    control<QAbstractButton>(w, "cmdFontColorR")->click();
    control<QAbstractButton>(w, "cmdBackColorR")->click();
    // Each dialog opens on the colour in use, black for the letters and white for the ground, in
    // the order of the clicks.
    EXPECT_EQ(offered, (QList<QColor>{Qt::black, Qt::white}));
    EXPECT_EQ(looks.runic.RuForeColor, QColor(200, 0, 0));
    EXPECT_EQ(looks.runic.RuBackColor, QColor(0, 0, 90));
    EXPECT_EQ(w.sheetPicture(), expectedSheet(w, 18, Direction::RightToLeft));
    // Exactly two colours: neither an old one nor a blend at the strokes' edges may remain.
    EXPECT_EQ(colorsOf(w.padPicture()),
              (QSet<QRgb>{QColor(200, 0, 0).rgb(), QColor(0, 0, 90).rgb()}));
    // The weight options take on the new back colour too.
    EXPECT_EQ(control(w, "optWeights_3")->palette().color(QPalette::Window), QColor(0, 0, 90));

    w.DoIt();
    EXPECT_EQ(colorsOf(hooks.sheets().picRuLensLTR),
              (QSet<QRgb>{QColor(200, 0, 0).rgb(), QColor(0, 0, 90).rgb()}));
}

// A cancelled dialog changes nothing, on the first opening as on any later one.
TEST_F(FrmRuFontsTest, CancelledColourDialogKeepsTheColour) {
    // Neither colour is a default, so a cancel that fell back to black or white would be noticed.
    looks.runic.RuForeColor = QColor(0, 128, 0);
    looks.runic.RuBackColor = QColor(255, 255, 0);
    frmRuFonts w(looks.runic, services, &editor);
    w.show();
    const QImage before = w.sheetPicture();
    // An empty answer stands for Cancel.
    services.answerColor = [](const QColor&) { return std::nullopt; };
    control<QAbstractButton>(w, "cmdFontColorR")->click();
    control<QAbstractButton>(w, "cmdBackColorR")->click();
    EXPECT_EQ(looks.runic.RuForeColor, QColor(0, 128, 0));
    EXPECT_EQ(looks.runic.RuBackColor, QColor(255, 255, 0));
    EXPECT_EQ(w.sheetPicture(), before);
}
