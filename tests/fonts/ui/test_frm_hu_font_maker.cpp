// The Hungarian font maker window: its controls, the side frame, the font list,
// the colour buttons and the OK that hands the sheets to the editor.
#include "app/services.h"
#include "editor/ui/form1.h"
#include "fonts/hungarian_font.h"
#include "fonts/ui/frm_hu_font_maker.h"
#include "support/fake_sheet_receiver.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The visibility helpers below walk this list. The frame's own cmdFrameOK is left out, since it is
// used while these five are hidden.
const char* const kTopButtons[] = {"cmdFontList", "cmdFontInfo", "cmdFontColor", "cmdBackColor",
                                   "cmdAccept"};

// findChild searches all levels, so a control inside the side frame is found by name alone. A
// missing name or a wrong type gives null: the failure is recorded with the name but the test runs
// on, so a caller that uses the pointer at once would crash there.
template <typename T> T* child(const QWidget& w, const char* name) {
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QPushButton* button(const QWidget& w, const char* name) {
    return child<QPushButton>(w, name);
}

// isVisible needs the window itself to be shown too, so this is false before maker.show().
bool topButtonsShown(const QWidget& w) {
    for (const char* name : kTopButtons)
        if (!button(w, name)->isVisible())
            return false;
    return true;
}

// Not the negation of topButtonsShown: with some buttons shown and others hidden both return
// false, so a half-done switch fails either check.
bool topButtonsHidden(const QWidget& w) {
    for (const char* name : kTopButtons)
        if (button(w, name)->isVisible())
            return false;
    return true;
}

// Looks for one exact match, so a pixel blended at a glyph's edge does not count. The conversion
// to RGB32 drops the alpha, which lets the pixels compare equal to opaque colours such as Qt::red.
// A null image has no rows and gives false.
bool sheetHasColor(const QImage& sheet, const QColor& color) {
    const QImage image = sheet.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

class FrmHuFontMakerTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared. The editor is given services, looks and
    // hooks, so it has to stay last; it is then also destroyed first.
    Services services; // silent, no message box expected; a test may answer the colours
    Form1::Hooks hooks;
    // The maker writes the user's choices straight into looks.hungarian, which is where the tests
    // read them back.
    GlyphLooks looks;
    SharedFontSlot chartFont;
    Form1 editor{services, looks, nullptr, &hooks};
};

} // namespace

TEST_F(FrmHuFontMakerTest, OpensMaximizedWithItsControlsInPlace) {
    frmHuFontMaker maker(looks.hungarian, looks.runic, chartFont, services, &editor);
    maker.show();
    EXPECT_EQ(maker.windowTitle(), QStringLiteral("HUNGARIAN FONT MAKER"));
    EXPECT_TRUE(maker.windowState() & Qt::WindowMaximized);

    // Places are in twips at 15 to the pixel: 2160 gives x = 144. The buttons start 1920 twips, or
    // 128 pixels, apart, and each is 109 wide.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        int leftTwips;
    } buttons[] = {
        {"cmdFontList", "Font List", "Show available fonts", 240},
        {"cmdFontInfo", "Font Info", "Dispaly font information", 2160},
        {"cmdFontColor", "Font Color", "Change font color", 4080},
        {"cmdBackColor", "Font Back Color", "Change font back color", 6000},
        {"cmdAccept", "O K", "Accept current font", 7920},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        QPushButton* w = button(maker, b.name);
        EXPECT_EQ(w->text(), QString::fromLatin1(b.caption));
        EXPECT_EQ(w->toolTip(), QString::fromLatin1(b.tip));
        EXPECT_EQ(w->geometry(), QRect(b.leftTwips / 15, 8, 109, 23));
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_FALSE(child<QGroupBox>(maker, "fraHide")->isVisible());

    QListWidget* list = child<QListWidget>(maker, "lstFontList");
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed << list->item(i)->text();
    // The order matters as well as the names, because a row number of this list is what
    // HuFontIndex stores.
    EXPECT_EQ(listed, hungarianFontList());
    EXPECT_EQ(list->currentRow(), 0);

    // The letter sheet is the preview, centred below the buttons.
    QLabel* preview = child<QLabel>(maker, "picHuLens");
    // Ten cells by four at 18 pixels each make 180 by 72. In a window 1024 wide the left edge is
    // (1024 - 180) / 2 = 422.
    EXPECT_EQ(preview->geometry(), QRect((maker.width() - 180) / 2, 144, 180, 72));
    // QImage's comparison also looks at the pixel format, which may change on the way through a
    // pixmap, so both sides are brought to RGB32 first.
    EXPECT_EQ(preview->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              maker.sheets().picHuLens.convertToFormat(QImage::Format_RGB32));
}

TEST_F(FrmHuFontMakerTest, SideFrameShowsTheListOrTheInformation) {
    frmHuFontMaker maker(looks.hungarian, looks.runic, chartFont, services, &editor);
    maker.show();
    auto* frame = child<QGroupBox>(maker, "fraHide");
    auto* list = child<QListWidget>(maker, "lstFontList");
    auto* info = child<QPlainTextEdit>(maker, "txtFontInfo");

    // click() runs the connected slots before it returns, so the new state can be checked without
    // an event loop.
    button(maker, "cmdFontList")->click();
    EXPECT_TRUE(topButtonsHidden(maker));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->title(), QStringLiteral("Font Selector"));
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(info->isVisible());

    button(maker, "cmdFrameOK")->click();
    EXPECT_TRUE(topButtonsShown(maker));
    EXPECT_FALSE(frame->isVisible());

    // The same frame serves both buttons; only its title and the child it shows are swapped.
    button(maker, "cmdFontInfo")->click();
    EXPECT_TRUE(topButtonsHidden(maker));
    EXPECT_EQ(frame->title(), QStringLiteral("Font Information"));
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(info->isReadOnly());
    // The text edit hands its lines back with a bare \n, while fontInfo uses \r\n. The replacement
    // is made on a copy because replace() changes the string in place.
    EXPECT_EQ(
        info->toPlainText(),
        QString(maker.sheets().fontInfo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(info->toPlainText().startsWith(QStringLiteral("FONT NAME: ")));
    // The information is shown in the same two colours as the Hungarian sheets.
    EXPECT_EQ(info->palette().color(QPalette::Base), looks.hungarian.HuBackColor);
    EXPECT_EQ(info->palette().color(QPalette::Text), looks.hungarian.HuForeColor);
}

TEST_F(FrmHuFontMakerTest, ChoosingAFontRedrawsTheSheetsAtOnce) {
    frmHuFontMaker maker(looks.hungarian, looks.runic, chartFont, services, &editor);
    maker.show();
    const int mono = int(maker.fontList().indexOf(QStringLiteral("DejaVu Sans Mono")));
    // indexOf gives -1 for a font that is not installed. Row 0 is already the current one, so
    // choosing it would change nothing to test.
    if (mono <= 0)
        GTEST_SKIP() << "needs DejaVu Sans Mono after the first font";
    const QImage before = maker.sheets().picHuLens;

    // Selecting the row is enough; the frame's OK is not pressed.
    child<QListWidget>(maker, "lstFontList")->setCurrentRow(mono);
    EXPECT_EQ(looks.hungarian.HuFontIndex, mono);
    EXPECT_TRUE(
        maker.sheets().fontInfo.startsWith(QStringLiteral("FONT NAME: DejaVu Sans Mono\r\n")));
    EXPECT_NE(maker.sheets().picHuLens, before);
}

// The chosen colour is taken and the sheets redrawn in it; a cancelled dialog
// keeps the colour there was. The top buttons are out of reach while it is open.
TEST_F(FrmHuFontMakerTest, ColourButtonsTakeTheChoiceAndCancelKeepsTheColour) {
    // The member pointer says which field of the look the button must change, so one loop body
    // serves both colours.
    const struct {
        const char* button;
        QColor HungarianLook::*color;
    } cases[] = {{"cmdFontColor", &HungarianLook::HuForeColor},
                 {"cmdBackColor", &HungarianLook::HuBackColor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Without this reset the red text colour of the first pass would still be in the sheets,
        // and the red searched for in the second pass would prove nothing about the back colour.
        looks.hungarian = HungarianLook{};
        frmHuFontMaker maker(looks.hungarian, looks.runic, chartFont, services, &editor);
        maker.show();
        bool buttonsHiddenMeanwhile = false;
        std::optional<QColor> answer = QColor(Qt::red);
        // Takes the place of the colour dialog, so it runs while the dialog would be open. It
        // refers to this pass's locals, so every pass has to install its own.
        services.answerColor = [&](const QColor&) {
            buttonsHiddenMeanwhile = topButtonsHidden(maker);
            return answer;
        };

        button(maker, c.button)->click();
        EXPECT_EQ(looks.hungarian.*c.color, QColor(Qt::red));
        EXPECT_TRUE(sheetHasColor(maker.sheets().picHuLens, Qt::red));
        EXPECT_TRUE(sheetHasColor(maker.sheets().picNotAlphaHu, Qt::red));
        // The maker is also given the runic look, and this sheet must not pick up the Hungarian
        // choice.
        EXPECT_FALSE(sheetHasColor(maker.sheets().picNotAlphaRu, Qt::red));
        EXPECT_TRUE(buttonsHiddenMeanwhile);
        EXPECT_TRUE(topButtonsShown(maker));

        // An empty answer stands for Cancel. The callback reads the variable when it is called, so
        // it need not be installed again.
        answer.reset();
        button(maker, c.button)->click();
        // The colour kept is the red accepted just before, not the default.
        EXPECT_EQ(looks.hungarian.*c.color, QColor(Qt::red));
        EXPECT_TRUE(topButtonsShown(maker));
    }
}

TEST_F(FrmHuFontMakerTest, OkHandsTheSheetsToTheEditorAndShowsIt) {
    frmHuFontMaker maker(looks.hungarian, looks.runic, chartFont, services, &editor);
    int accepted = 0;
    QObject::connect(&maker, &frmHuFontMaker::accepted, [&] { ++accepted; });
    maker.show();
    // Fills the slot so that the check after OK can tell that accepting empties it.
    chartFont.hold(QFont(QStringLiteral("rockwel")));

    button(maker, "cmdAccept")->click();
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(maker.isVisible());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(chartFont.holdsFont());
    const GlyphSheets& sheets = hooks.sheets();
    EXPECT_EQ(sheets.picHuLens, maker.sheets().picHuLens);
    EXPECT_EQ(sheets.picNotAlphaRu, maker.sheets().picNotAlphaRu);
    // The editor keeps this sheet under a different name from the maker's.
    EXPECT_EQ(sheets.picHuNotAlphaHu, maker.sheets().picNotAlphaHu);
    // Device-independent sizes leave out the screen's scale factor, so these hold on a scaled
    // display too. The letters take four rows of ten cells, the other signs five.
    const int cell = editor.grid().CellPixels;
    EXPECT_EQ(sheets.picHuLens.deviceIndependentSize().toSize(), QSize(10 * cell, 4 * cell));
    EXPECT_EQ(sheets.picHuNotAlphaHu.deviceIndependentSize().toSize(), QSize(10 * cell, 5 * cell));
}

// A sheet drawn before the editor's layout ran is drawn again at the cell size
// that layout makes.
TEST_F(FrmHuFontMakerTest, OkRedrawsTheSheetsAtTheCellSizeOfTheEditorsLayout) {
    // Reports 24-pixel cells, unlike the 18 the maker draws at first, so a sheet that was not
    // redrawn shows up by its size.
    testing_support::FakeSheetReceiver receiver(24);
    frmHuFontMaker maker(looks.hungarian, looks.runic, chartFont, services, &receiver);
    maker.MatrixMaker();
    // Makes sure the first drawing really was at 18; otherwise the sizes checked after DoIt would
    // not prove a redraw.
    ASSERT_EQ(maker.sheets().picHuLens.deviceIndependentSize().toSize(), QSize(10 * 18, 4 * 18));
    maker.DoIt();

    EXPECT_EQ(receiver.shown, 1);
    EXPECT_EQ(receiver.huLetters, maker.sheets().picHuLens);
    EXPECT_EQ(receiver.huLetters.deviceIndependentSize().toSize(), QSize(10 * 24, 4 * 24));
    EXPECT_EQ(receiver.huNotAlphaRu.deviceIndependentSize().toSize(), QSize(10 * 24, 5 * 24));
    EXPECT_EQ(receiver.huNotAlphaHu.deviceIndependentSize().toSize(), QSize(10 * 24, 5 * 24));
    EXPECT_EQ(receiver.hungarianBack, looks.hungarian.HuBackColor);
}

// The start routine draws and accepts without showing the window or any input;
// a font index left from a longer list falls back into the list.
TEST_F(FrmHuFontMakerTest, StartUpDrawsAndAcceptsWithoutBeingShown) {
    looks.hungarian.HuFontIndex = 10000;
    frmHuFontMaker maker(looks.hungarian, looks.runic, chartFont, services, &editor);
    maker.MatrixMaker();
    const int last = int(maker.fontList().size()) - 1;
    // The corrected index is written back to the look, not just used for the drawing: with twelve
    // fonts, 10000 becomes 11.
    EXPECT_EQ(looks.hungarian.HuFontIndex, last);
    EXPECT_EQ(child<QListWidget>(maker, "lstFontList")->currentRow(), last);
    EXPECT_TRUE(sheetHasColor(maker.sheets().picHuLens, looks.hungarian.HuForeColor));

    maker.DoIt();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(hooks.sheets().picHuLens.isNull());
}
