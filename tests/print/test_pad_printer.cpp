// The print loop on a small editor without windows, into PDF files: how many
// slots and sheets each range gives, the pad it takes, and the editor as it was
// afterwards.

#include "editor/editor_interface.h"
#include "editor/test_write_pads_fixture.h"
#include "print/pad_printer.h"
#include "print/print_plan.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The editor interface over the window-free editor of the pad tests. Every
// picture handed out is recorded, so a test sees what went to paper.
class FakeEditor : public EditorInterface {
public:
    // The grid repeats the editor's 19, 3 and 8 in another order; change the two together.
    FakeEditor() : editor(19, 3, 8) {
        grid_ = {8, 19, 3, 60};
        editor.followsBox = true;
    }

    KeyTextDocument& document() override { return editor.box; }
    const PadGrid& grid() const override { return grid_; }
    void setPanelText(int, const QString&) override {}
    void showSelectionOnPads() override {}
    void setCommandEnabled(Command, bool) override {}
    QImage runicPadImage() override { return taken(editor.pads.runicPad(), "Runic"); }
    QImage hungarianPadImage() override { return taken(editor.pads.hungarianPad(), "Hungarian"); }

    // Called once for each picture requested. It notes the first visible line in either case, but
    // stores a picture and pad name only when it hands one out.
    QImage taken(const QImage& pad, const char* which) {
        // firstLines grows with every call, even for an empty picture, so its size is the number
        // of this request, counted from 0.
        if (int(firstLines.size()) == nullPicture) {
            firstLines.push_back(editor.box.firstVisibleLine());
            return {};
        }
        const bool shown = editor.pads.caretShown();
        if (shown)
            editor.pads.hideCaret();
        // A deep copy taken with the caret hidden, since the pad is redrawn for the next slot. The
        // caret comes back only if it was showing.
        QImage copy = pad.copy();
        if (shown)
            editor.pads.showCaret();
        pictures.push_back(copy);
        pads.push_back(which);
        firstLines.push_back(editor.box.firstVisibleLine());
        return copy;
    }

    pads_test::Editor editor;
    PadGrid grid_;
    std::vector<QImage> pictures;
    std::vector<std::string> pads;
    std::vector<qsizetype> firstLines;
    // -1 matches no request number, so by default no picture is withheld.
    int nullPicture = -1; // the picture handed out empty, by its number
};

// Display lines "L0", "L1", ... of a text.
QByteArray numberedLines(int count) {
    QByteArray text;
    // No line break follows the last line; one there would add an empty line and could add a slot.
    for (int i = 0; i < count; ++i)
        text += "l" + QByteArray::number(i) + (i + 1 < count ? "\r\n" : "");
    return text;
}

class PadPrinterTest : public ::testing::Test {
protected:
    PadPrinter::Result print(int range, const QString& script = QStringLiteral("Runic")) {
        // Goes out of scope when print returns, before the temporary folder is removed with the
        // fixture.
        QPdfWriter pdf(dir.filePath(QStringLiteral("out.pdf")));
        pdf.setResolution(300);
        PadPrinter printer(fake);
        printer.progress = [this](int printed, int total) {
            progress.emplace_back(printed, total);
        };
        return printer.print(pdf, range, script, 96);
    }

    QTemporaryDir dir;
    FakeEditor fake;
    std::vector<std::pair<int, int>> progress;
};

TEST_F(PadPrinterTest, RangesGiveTheirSlotsOneScreenPageApart) {
    fake.editor.load(numberedLines(25).constData()); // LastRow 3: 4 lines a screen page
    const PadPrinter::Result all = print(print_plan::AllPages);
    EXPECT_EQ(all.outcome, PadPrinter::Result::Outcome::Printed);
    // 25 lines at 4 a page make six full pages and one with a single line.
    EXPECT_EQ(all.slotsPrinted, 7);
    EXPECT_EQ(all.sheets, 2); // the fifth slot starts a second sheet
    EXPECT_EQ(fake.firstLines, (std::vector<qsizetype>{0, 4, 8, 12, 16, 20, 24}));
    EXPECT_EQ(progress.back(), std::make_pair(7, 7));

    fake.firstLines.clear();
    // The current page starts at the line the box shows on top, here 8.
    fake.editor.box.setFirstVisibleLine(8);
    EXPECT_EQ(print(print_plan::CurrentOnly).slotsPrinted, 1);
    EXPECT_EQ(fake.firstLines, (std::vector<qsizetype>{8}));

    fake.firstLines.clear();
    // A positive range counts the pages after the current one: 2 gives the pages at 8, 12 and 16.
    // The box is still at 8 because the print before put it back.
    EXPECT_EQ(print(2).sheets, 1);
    EXPECT_EQ(fake.firstLines, (std::vector<qsizetype>{8, 12, 16}));
}

TEST_F(PadPrinterTest, EverySlotIsTheScreenPageRedrawnWithoutTheCaret) {
    fake.editor.load(numberedLines(10).constData());
    print(print_plan::AllPages, QStringLiteral("Hungarian"));
    ASSERT_EQ(fake.pictures.size(), 3u);
    for (size_t i = 0; i < fake.pictures.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fake.pads[i], "Hungarian");
        // A second set of pads over the same box draws the page independently, and the pictures
        // must agree pixel for pixel.
        WritePads fresh(fake.editor.box);
        fake.editor.setupPads(fresh);
        fresh.drawPage(qsizetype(i) * 4);
        EXPECT_EQ(fake.pictures[i], fresh.hungarianPad());
    }
}

TEST_F(PadPrinterTest, TheEditorIsAsBeforeAfterThePrint) {
    fake.editor.load(numberedLines(25).constData());
    KeyTextBox& box = fake.editor.box;
    // The negative length puts the caret at the front end of the selection, so restoring just
    // start and length would lose its side.
    box.select(box.lineIndex(14) + 2, -5); // a selection made backwards
    // 11 is no multiple of the 4-line page, so a position rounded to a page would be caught.
    box.setFirstVisibleLine(11);
    const auto before = fake.editor.freshPicture();
    const qsizetype caret = box.caret();
    const qsizetype start = box.selStart();

    print(print_plan::AllPages);
    EXPECT_EQ(box.caret(), caret);
    EXPECT_EQ(box.selStart(), start);
    EXPECT_EQ(box.selLength(), 5);
    EXPECT_EQ(box.firstVisibleLine(), 11);
    EXPECT_EQ(fake.editor.pads.runicPad(), before.first);
}

TEST_F(PadPrinterTest, AnUnwritableFileIsNotStartedAndNothingMoves) {
    fake.editor.load(numberedLines(25).constData());
    // The folder doesn't exist, so the file can't be opened and the print must give up before it
    // asks for a picture or scrolls the box.
    QPdfWriter pdf(dir.filePath(QStringLiteral("no/such/folder/out.pdf")));
    PadPrinter printer(fake);
    const PadPrinter::Result result = printer.print(pdf, print_plan::AllPages, "Runic", 96);
    EXPECT_EQ(result.outcome, PadPrinter::Result::Outcome::NotStarted);
    EXPECT_EQ(result.slotsPrinted, 0);
    EXPECT_TRUE(fake.pictures.empty());
    EXPECT_EQ(fake.editor.box.firstVisibleLine(), 0);
}

TEST_F(PadPrinterTest, ASlotWithoutAPictureIsReportedAndThePrintGoesOn) {
    fake.editor.load(numberedLines(12).constData());
    fake.nullPicture = 1;
    QPdfWriter pdf(dir.filePath(QStringLiteral("out.pdf")));
    PadPrinter printer(fake);
    QStringList problems;
    printer.slotProblem = [&](const QString& description) { problems << description; };
    const PadPrinter::Result result = printer.print(pdf, print_plan::AllPages, "Runic", 96);
    EXPECT_EQ(result.outcome, PadPrinter::Result::Outcome::Printed);
    // Twelve lines give three slots, and the empty one isn't counted as printed.
    EXPECT_EQ(result.slotsPrinted, 2);
    EXPECT_EQ(problems, QStringList{"The pad has no picture to print."});
    EXPECT_EQ(fake.firstLines, (std::vector<qsizetype>{0, 4, 8}));
}

TEST_F(PadPrinterTest, CancelledPrintsNothing) {
    fake.editor.load(numberedLines(25).constData());
    // A cancelled range prints no slot and never asks the editor for a picture.
    const PadPrinter::Result result = print(print_plan::Cancelled);
    EXPECT_EQ(result.slotsPrinted, 0);
    EXPECT_TRUE(fake.pictures.empty());
}

} // namespace
