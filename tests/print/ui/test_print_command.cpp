// The Print command end to end: the editor window, the print window answered by
// the test, and a PDF file in place of the printer. The PDF's pages are rendered
// back to pictures (pdftoppm from poppler-utils) and every printed slot is
// compared with the pads redrawn at its screen page.

#include "document/key_text_box.h"
#include "editor/ui/form1.h"
#include "print/print_plan.h"
#include "print/ui/frm_printer.h"
#include "print/ui/print_command.h"
#include "support/editor_window.h"
#include "support/message_recorder.h"
#include "support/test_support.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sheets whose cells each have a colour of their own, far apart from the others.
QImage sheet(int cell, int rows, int tone) {
    QImage image(10 * cell, rows * cell, QImage::Format_RGB32);
    for (int code = 0; code < rows * 10; ++code) {
        const QColor colour = QColor::fromHsv((code * 97) % 360, 255 - (code % 3) * 60, tone);
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x)
                image.setPixel((code % 10) * cell + x, (code / 10) * cell + y, colour.rgb());
    }
    return image;
}

// Display line i of the test texts says which line it is.
QByteArray numberedLines(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        text += char('a' + i % 20);
        text += char('a' + i / 20 % 20);
        text += "x" + QByteArray::number(i);
        if (i + 1 < count)
            text += "\r\n";
    }
    return text;
}

bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
           std::abs(qBlue(a) - qBlue(b)) <= 8;
}

class PrintCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.ensureLoaded();
        const int cell = form.grid().CellPixels;
        form.setRunicSheets(sheet(cell, 4, 200), sheet(cell, 4, 250));
        form.setHungarianSheets(sheet(cell, 4, 150), sheet(cell, 5, 120), sheet(cell, 5, 90));
        form.showEditor();
        pdfPath = dir.filePath(QStringLiteral("pads.pdf"));
    }

    KeyTextBox& box() { return form.keyTextBox(); }
    int pageLines() const { return form.grid().LastRow + 1; }

    // Runs the Print command: the window answered with the named options, then O K
    // (or Cancel when okButton is false), and the printer set to the PDF file.
    void print(QStringList options, bool okButton = true, bool toPdf = true) {
        PrintCommand command(form, recorder.services(), &form);
        command.runWindow = [&](frmPrinter& window) {
            ++windowsOpened;
            runicAtOpening = window.findChild<QRadioButton*>("optRunic")->isChecked();
            window.show();
            for (const QString& name : options)
                window.findChild<QRadioButton*>(name)->click();
            window.findChild<QPushButton*>(okButton ? "cmdOK" : "cmdCancel")->click();
        };
        command.choosePrinter = [&](QPrinter& printer) {
            ++printersAsked;
            if (!toPdf)
                return true; // the system's printer, as the dialog left it
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
            printer.setResolution(96);
            printable = printer.pageRect(QPrinter::DevicePixel);
            return true;
        };
        command.run();
        chosenScript = command.choice().script;
    }

    // The pictures of the pads at each screen page, drawn by the editor itself.
    QImage padAt(qsizetype firstLine, bool hungarian) {
        box().select(box().lineIndex(firstLine), 0);
        box().setFirstVisibleLine(firstLine);
        return hungarian ? form.hungarianPadImage() : form.runicPadImage();
    }

    // The PDF's pages at 96 DPI, so one device pixel is one picture pixel.
    std::vector<QImage> renderedPages() {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty()) {
            ADD_FAILURE() << "pdftoppm is missing (poppler-utils, scripts/install-deps.sh)";
            return {};
        }
        QProcess::execute(pdftoppm, {"-r", "96", "-png", pdfPath, dir.filePath("page")});
        std::vector<QImage> pages;
        QStringList files = QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name);
        for (const QString& file : files)
            pages.push_back(QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32));
        return pages;
    }

    // Whether slot `index` of the rendered pages shows `pad`, cell by cell.
    bool slotShows(const std::vector<QImage>& pages, int index, const QImage& pad) {
        const print_plan::PaperLayout layout =
            print_plan::layoutOnPaper(pad.deviceIndependentSize(),
                                      form.screen()->logicalDotsPerInchY(), printable.size(), 96);
        const print_plan::SlotPlace place = layout.place(index);
        if (place.sheet >= int(pages.size()))
            return false;
        const QImage& page = pages[place.sheet];
        const int cell = form.grid().CellPixels;
        for (int row = 0; row <= form.grid().LastRow; ++row)
            for (int column = 0; column <= form.grid().LastColumn; ++column) {
                const QPointF centre((column + 0.5) * cell, (row + 0.5) * cell);
                const QPointF printed =
                    printable.topLeft() + place.rect.topLeft() + centre * layout.scale;
                if (!near(page.pixel(printed.toPoint()), pad.pixel(centre.toPoint())))
                    return false;
            }
        return true;
    }

    QTemporaryDir dir;
    testing_support::MessageRecorder recorder{std::nullopt};
    GlyphLooks looks;
    Form1 form{recorder.services(), looks};
    QString pdfPath;
    QRectF printable;
    int windowsOpened = 0;
    int printersAsked = 0;
    bool runicAtOpening = false;
    QString chosenScript; // the print window's choice of pad in the last run
};

TEST_F(PrintCommandTest, EveryDisplayLineIsPrintedExactlyOnce) {
    const int lines = 5 * pageLines() - 2; // five screen pages, the last one short
    box().setText(numberedLines(lines));
    box().select(box().lineIndex(pageLines() + 1) + 2, 3); // caret and selection on page 2
    const QByteArray text = box().text();
    const qsizetype selStart = box().selStart();
    const qsizetype firstVisible = box().firstVisibleLine();

    print({"optAllPages"});
    EXPECT_TRUE(recorder.asked.empty());
    const std::vector<QImage> pages = renderedPages();
    ASSERT_EQ(pages.size(), 2u); // the fifth slot starts a second page
    // The editor is as it was.
    EXPECT_EQ(box().text(), text);
    EXPECT_EQ(box().selStart(), selStart);
    EXPECT_EQ(box().selLength(), 3);
    EXPECT_EQ(box().firstVisibleLine(), firstVisible);
    EXPECT_FALSE(testing_support::busyBar(form)->isVisible());

    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(slotShows(pages, slot, padAt(qsizetype(slot) * pageLines(), false)));
        // Not the page one line off either way.
        EXPECT_FALSE(slotShows(pages, slot, padAt(qsizetype(slot) * pageLines() + 1, false)));
    }
    EXPECT_FALSE(slotShows(pages, 5, padAt(4 * pageLines(), false))); // nothing after it
}

TEST_F(PrintCommandTest, CurrentPageOnlyPrintsThePageInViewAtTheTop) {
    box().setText(numberedLines(3 * pageLines()));
    box().setFirstVisibleLine(pageLines());
    box().select(box().lineIndex(pageLines()), 0);
    print({"optCurrent"});
    const std::vector<QImage> pages = renderedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(slotShows(pages, 0, padAt(pageLines(), false)));
    EXPECT_FALSE(slotShows(pages, 1, padAt(2 * pageLines(), false)));
}

TEST_F(PrintCommandTest, HungarianPrintsTheHungarianPadAndTheNextOpeningIsRunic) {
    box().setText(numberedLines(2 * pageLines()));
    print({"optHungarian", "optAllPages"});
    const std::vector<QImage> pages = renderedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(slotShows(pages, 1, padAt(pageLines(), true)));
    EXPECT_FALSE(slotShows(pages, 1, padAt(pageLines(), false)));
    EXPECT_EQ(chosenScript, QStringLiteral("Hungarian"));

    print({}, false);
    EXPECT_TRUE(runicAtOpening);
    EXPECT_EQ(chosenScript, QStringLiteral("Runic"));
}

TEST_F(PrintCommandTest, CancelPrintsNothing) {
    box().setText(numberedLines(30));
    print({"optAllPages"}, false);
    EXPECT_EQ(windowsOpened, 1);
    EXPECT_EQ(printersAsked, 0);
    EXPECT_FALSE(QFile::exists(pdfPath));
    EXPECT_EQ(box().firstVisibleLine(), 0);
}

TEST_F(PrintCommandTest, AnUnwritablePdfGivesThePrinterProblemAndKeepsTheEditor) {
    box().setText(numberedLines(30));
    box().select(7, 0);
    pdfPath = dir.filePath(QStringLiteral("no/such/folder/pads.pdf"));
    recorder.answers.push_back(int(QMessageBox::Ok));
    print({"optAllPages"});
    ASSERT_EQ(recorder.asked.size(), 1u);
    const testing_support::AskedMessage& message = recorder.asked[0];
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("Description of problem: The file ")));
    EXPECT_TRUE(message.title.startsWith(QStringLiteral("Printer Problem: The file ")));
    EXPECT_EQ(message.icon, int(QMessageBox::Critical));
    EXPECT_EQ(box().caret(), 7);
    EXPECT_EQ(box().text(), numberedLines(30));
    EXPECT_FALSE(testing_support::busyBar(form)->isVisible());
}

TEST_F(PrintCommandTest, NoPrinterAtAllGivesThePrinterProblem) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer; the test would print on it";
    box().setText(numberedLines(30));
    recorder.answers.push_back(int(QMessageBox::Ok));
    print({"optCurrent"}, true, false);
    ASSERT_EQ(recorder.asked.size(), 1u);
    EXPECT_EQ(recorder.asked[0].text,
              QStringLiteral("Description of problem: No printer is installed."));
    EXPECT_EQ(recorder.asked[0].title, QStringLiteral("Printer Problem: No printer is installed."));
    EXPECT_EQ(box().text(), numberedLines(30));
}

} // namespace
