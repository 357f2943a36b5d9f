// Typing into the editor window as the keyboard delivers keys: the pads' pictures,
// the status bar, the scroll bar and the command switches follow.

#include "document/key_text_box.h"
#include "editor/ui/form1.h"
#include "editor/ui/pad_widget.h"
#include "editor/write_pads.h"
#include "support/editor_window.h"
#include "support/test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

QImage sheet(int cell, int rows, int tone) {
    QImage image(10 * cell, rows * cell, QImage::Format_RGB32);
    for (int code = 0; code < rows * 10; ++code)
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x)
                image.setPixel((code % 10) * cell + x, (code / 10) * cell + y,
                               qRgb(tone, code * 5, 100));
    return image;
}

class Form1Typing : public ::testing::Test {
protected:
    void SetUp() override {
        form.ensureLoaded();
        const int cell = form.grid().CellPixels;
        // The cell size comes from the loaded form's grid, so loading has to come first. The five
        // tones differ, which lets a pixel tell the sheet as well as the code; the left-to-right
        // runic tests look for tone 40, the second runic sheet.
        form.setRunicSheets(sheet(cell, 4, 10), sheet(cell, 4, 40));
        form.setHungarianSheets(sheet(cell, 4, 70), sheet(cell, 5, 100), sheet(cell, 5, 130));
        form.showEditor();
    }

    // Sends the press and the release to the central widget synchronously, so the events can live
    // on the stack and their effects can be checked as soon as this returns. Paint requests may
    // still be waiting in the event loop.
    void key(int qtKey, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
        QApplication::sendEvent(form.centralWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
        QApplication::sendEvent(form.centralWidget(), &release);
    }
    // Takes letters, blanks and '\r'. Qt's key codes for A to Z equal the capital letters'
    // character codes, so the offset from 'A' gives the key; a blank works too, as 0x41 + (0x20 -
    // 0x41) is 0x20, Qt::Key_Space. Capitals carry Shift, since case matters in the key text.
    void typeText(const QString& text) {
        for (QChar c : text) {
            if (c == u'\r')
                key(Qt::Key_Return, QStringLiteral("\r"));
            else
                key(Qt::Key_A + (c.toUpper().unicode() - 'A'), QString(c),
                    c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
    // Reads the cell's top left pixel, enough because the test sheets are flat. The alpha byte is
    // masked off here, so expected colours must be masked in the same way.
    QRgb runicCell(int row, int column) {
        const int cell = form.grid().CellPixels;
        return form.runicPadImage().pixel(column * cell, row * cell) & 0xFFFFFF;
    }

    testing_support::BeepCounter beeps;
    Form1::Hooks hooks;
    GlyphLooks looks;
    // Declared last because it is built from the services, looks and hooks above; it is also
    // destroyed first, while they still exist.
    Form1 form{beeps.services(), looks, nullptr, &hooks};
};

TEST_F(Form1Typing, TypedLettersReachTheBoxThePadsAndTheStatusBar) {
    typeText(QStringLiteral("Sia")); // SZ, I, A
    EXPECT_EQ(form.keyTextBox().text(), QByteArray("Sia"));
    EXPECT_EQ(hooks.panelText(2), QStringLiteral("Line: 1/1"));
    // Columns count from one: after three letters the caret stands at column 4.
    EXPECT_EQ(hooks.panelText(3), QStringLiteral("Column: 4"));
    EXPECT_EQ(hooks.panelText(4), QStringLiteral("Insert"));
    EXPECT_TRUE(hooks.commandsOn());
    EXPECT_EQ(runicCell(0, 0), qRgb(40, 36 * 5, 100) & 0xFFFFFF); // SZ from the LTR sheet
    EXPECT_EQ(beeps.count(), 0);

    // What the window shows is the pads' picture.
    const QImage shown = runicPad(form)->grab().toImage();
    // The grab takes in the whole widget, frame included, so the picture's first pixel is at the
    // contents rectangle's corner.
    const QPoint origin = runicPad(form)->contentsRect().topLeft();
    EXPECT_EQ(shown.pixel(origin) & 0xFFFFFF, qRgb(40, 36 * 5, 100) & 0xFFFFFF);

    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(form.keyTextBox().length(), 0);
    EXPECT_FALSE(hooks.commandsOn());
}

TEST_F(Form1Typing, ScrollBarFollowsTheViewAndMovesIt) {
    const int lastRow = form.grid().LastRow;
    for (int i = 0; i <= lastRow + 1; ++i)
        typeText(QStringLiteral("a\r"));
    QScrollBar* bar = scrollBar(form);
    EXPECT_EQ(bar->maximum(), lastRow + 3);
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(form.keyTextBox().firstVisibleLine(), 2);
    // An "a" would colour column 0 alone, so two equal cells mean that nothing is drawn in the
    // row.
    EXPECT_EQ(runicCell(lastRow, 0), runicCell(lastRow, 1)); // the empty last line

    bar->setValue(0); // the user drags it
    EXPECT_EQ(form.keyTextBox().firstVisibleLine(), 0);
    EXPECT_EQ(runicCell(0, 0), qRgb(40, 0, 100) & 0xFFFFFF);
}

// Fonts brings back a freshly laid-out editor with the key text kept, the caret
// at its start: the scroll bar must stand at the top with the view, or the next
// arrow click scrolls from a place not shown.
TEST_F(Form1Typing, AFreshLayoutKeepsTheTextAndPutsTheScrollBarBackAtTheTop) {
    const int lastRow = form.grid().LastRow;
    for (int i = 0; i <= lastRow + 2; ++i)
        typeText(QStringLiteral("a\r"));
    // The view must have left the top, or finding the bar at 0 afterwards would prove nothing.
    ASSERT_GT(scrollBar(form)->value(), 0);
    const QByteArray typed = form.keyTextBox().text();

    form.runCommand(Command::Fonts);
    const int cell = form.grid().CellPixels;
    form.setRunicSheets(sheet(cell, 4, 20), sheet(cell, 4, 50)); // the font makers' new sheets
    form.showEditor();
    EXPECT_EQ(form.keyTextBox().text(), typed);
    EXPECT_EQ(scrollBar(form)->value(), 0);
    EXPECT_EQ(hooks.panelText(2), QStringLiteral("Line: 1/%1").arg(lastRow + 4));
    EXPECT_TRUE(hooks.commandsOn());
    // Tone 50 belongs to the second of the new runic sheets; the old one would give 40.
    EXPECT_EQ(runicCell(0, 0), qRgb(50, 0, 100) & 0xFFFFFF) << "drawn in the new sheet";
    typeText(QStringLiteral("b"));
    EXPECT_TRUE(form.keyTextBox().text().startsWith("ba\r\n")) << "the caret at the start";

    // Scrolls the new layout past one page, to show that the bar still follows the box after being
    // rebuilt.
    for (int i = 0; i <= lastRow + 2; ++i)
        typeText(QStringLiteral("a\r"));
    EXPECT_EQ(scrollBar(form)->value(), form.keyTextBox().firstVisibleLine());
}

TEST_F(Form1Typing, KeysSentByTheEditorItselfRunTheSameHandling) {
    QByteArray text;
    // Lines alternate, "b" on even indexes and "a" on odd ones, so the colour of the top row shows
    // whether the picture starts at the line the box reports.
    for (int i = 0; i < form.grid().LastRow * 3; ++i)
        text += i % 2 ? "a\r\n" : "b\r\n";
    form.keyTextBox().setText(text);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(hooks.panelText(2), QStringLiteral("Line: 1/%1").arg(form.grid().LastRow * 3 + 1));

    key(Qt::Key_PageDown, {});
    const qsizetype first = form.keyTextBox().firstVisibleLine();
    EXPECT_GT(first, 0);
    EXPECT_EQ(scrollBar(form)->value(), first);
    // An odd first line shows "a", code 0 with green 0; an even one shows "b", code 1 with green
    // 5.
    EXPECT_EQ(runicCell(0, 0), qRgb(40, (first % 2 ? 0 : 1) * 5, 100) & 0xFFFFFF);
}

// The events carry the text "a", so it is the modifier that must keep the letter out.
TEST_F(Form1Typing, AltOrMetaWithALetterTypesNothing) {
    key(Qt::Key_A, QStringLiteral("a"), Qt::AltModifier);
    key(Qt::Key_A, QStringLiteral("a"), Qt::MetaModifier);
    EXPECT_EQ(form.keyTextBox().length(), 0);
    EXPECT_EQ(beeps.count(), 0);
}

TEST_F(Form1Typing, AKeyboardSelectionIsShownAndTheEditCommandsWorkOnIt) {
    typeText(QStringLiteral("abc\rdef"));
    key(Qt::Key_Home, {}, Qt::ControlModifier);
    ASSERT_FALSE(menuAction(form, "&Copy")->isEnabled());
    key(Qt::Key_Right, {}, Qt::ShiftModifier);
    key(Qt::Key_Down, {}, Qt::ShiftModifier);
    // Shift+Right puts the caret at column 1 and Shift+Down keeps that column on the next line, so
    // the selection spans the line break, stored as "\r\n".
    EXPECT_EQ(form.keyTextBox().selectedText(), QByteArray("abc\r\nd"));
    EXPECT_TRUE(menuAction(form, "&Copy")->isEnabled());
    const QImage highlighted = form.runicPadImage();
    EXPECT_NE(runicCell(0, 0), qRgb(40, 0, 100) & 0xFFFFFF); // "a", inverted

    // Ctrl and Shift alone, as for Ctrl+C, leave the highlight.
    key(Qt::Key_Control, {}, Qt::ControlModifier);
    key(Qt::Key_Shift, {}, Qt::ShiftModifier);
    EXPECT_EQ(form.runicPadImage(), highlighted);
    // Copy has to leave the selection standing: Delete then removes the same six characters and
    // "ef" remains.
    form.runCommand(Command::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("abc\r\nd"));
    form.runCommand(Command::Delete);
    EXPECT_EQ(form.keyTextBox().text(), QByteArray("ef"));
    EXPECT_EQ(runicCell(0, 0), qRgb(40, 4 * 5, 100) & 0xFFFFFF); // "e"
}

TEST_F(Form1Typing, TheWheelOverEitherPadScrollsAndAClickOnTheRunicPadPlacesTheCaret) {
    const int lastRow = form.grid().LastRow;
    QByteArray text;
    for (int i = 0; i < lastRow * 3; ++i)
        text += "ab\r\n";
    form.keyTextBox().setText(text);
    for (PadWidget* pad : {runicPad(form), hungarianPad(form)}) {
        const QPointF at(10, 10);
        // An angle delta of -120 is one notch of an ordinary wheel, turned down.
        QWheelEvent down(at, pad->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pad, &down);
        EXPECT_GT(scrollBar(form)->value(), 0);
        EXPECT_EQ(form.keyTextBox().firstVisibleLine(), scrollBar(form)->value());
        // Back to the top, so that the second pad's wheel has to do its own scrolling.
        scrollBar(form)->setValue(0);
    }

    const int cell = form.grid().CellPixels;
    const QPoint second(cell + cell / 2, cell + cell / 2); // row 1, column 1
    emit runicPad(form)->mousePressed(second, Qt::LeftButton);
    emit runicPad(form)->mouseReleased(second, Qt::LeftButton);
    // Each line takes four characters, "ab\r\n", so row 1, column 1 is 4 + 1 = 5, just before the
    // "b".
    EXPECT_EQ(form.keyTextBox().caret(), 5);
    EXPECT_EQ(hooks.panelText(2), QStringLiteral("Line: 2/%1").arg(lastRow * 3 + 1));
}

// The parts of the pads repainted on the screen, as their paint events ask.
class PaintLog : public QObject {
public:
    explicit PaintLog(std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets)
            w->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Several paint events may serve one key, so their regions are united per widget. Grabbing
        // a widget sends it a paint event too, which is why recording is on only while keys are
        // handled.
        if (recording && event->type() == QEvent::Paint)
            painted[watched] += static_cast<QPaintEvent*>(event)->region();
        // False lets the event go on to the pad, which still has to paint itself.
        return false;
    }
    bool recording = false;
    QHash<QObject*, QRegion> painted;
};

// A key repaints only part of each pad: every pixel it changed on the screen must lie
// in that part, and the screen must then show what a redraw of the whole page shows.
TEST_F(Form1Typing, AKeyRepaintsEveryPixelItChangesOnThePads) {
    QByteArray paragraphs;
    for (int i = 0; i < 12; ++i) {
        // The fourth letter of the word changes from one word to the next, so text that moves by a
        // word looks different on the pads.
        for (int w = 0; w < 40; ++w)
            paragraphs += QByteArray("Sza") + char('a' + (i + w) % 20) + "gQ.1 ";
        paragraphs += "\r\n";
    }
    struct Case {
        const char* name;
        bool leftToRight;
        bool atTextEnd;
        QString keys;
    };
    const Case cases[] = {
        {"a letter in the middle of a page", true, false, QStringLiteral("a")},
        {"letters and a blank that rewrap the paragraph", true, false, QStringLiteral("ab c")},
        {"Enter in the middle of a page", true, false, QStringLiteral("\r")},
        {"letters at the text end", true, true, QStringLiteral("abc")},
        {"Enter at the text end", true, true, QStringLiteral("\ra")},
        {"right to left, in the middle of a page", false, false, QStringLiteral("ab c")},
        {"right to left, at the text end", false, true, QStringLiteral("ab\r")},
    };
    PadWidget* pads[] = {runicPad(form), hungarianPad(form)};
    PaintLog log{pads[0], pads[1]};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.runCommand(c.leftToRight ? Command::JustifyLeft : Command::JustifyRight);
        KeyTextBox& box = form.keyTextBox();
        box.setText(paragraphs);
        if (c.atTextEnd) {
            box.select(box.length(), 0);
        } else {
            box.select(box.lineIndex(box.lineCount() / 2), 0);
            box.select(box.lineIndex(box.lineCount() / 2 + form.grid().LastRow / 2) + 5, 0);
        }
        // Delivers the paints still owed for the new text, which would otherwise be recorded as
        // the key's own and hide a missing repaint.
        QApplication::processEvents();
        ASSERT_GT(box.firstVisibleLine(), 0);
        QImage before[2];
        for (int p = 0; p < 2; ++p)
            before[p] = pads[p]->grab().toImage();

        log.painted.clear();
        log.recording = true;
        typeText(c.keys);
        // Updates asked for by the keys are painted from the event loop, so it must run before
        // recording stops.
        QApplication::processEvents();
        log.recording = false;
        EXPECT_EQ(beeps.count(), 0);

        for (int p = 0; p < 2; ++p) {
            const QImage after = pads[p]->grab().toImage();
            int changed = 0;
            for (int y = 0; y < after.height(); ++y) {
                for (int x = 0; x < after.width(); ++x) {
                    if (after.pixel(x, y) == before[p].pixel(x, y))
                        continue;
                    ++changed;
                    ASSERT_TRUE(log.painted[pads[p]].contains(QPoint(x, y)))
                        << "pad " << p << " changed at " << x << "," << y << " unpainted";
                }
            }
            // Without a changed pixel the check above would pass with nothing tested.
            EXPECT_GT(changed, 0);
        }
        // Kept before Refresh redraws the page, to compare the picture built up key by key with a
        // full redraw.
        const QImage shown = form.runicPadImage();
        form.runCommand(Command::Refresh);
        EXPECT_EQ(form.runicPadImage(), shown);
    }
}

// Panels 2 to 9 keep their size while their texts change with every key; a text
// that needs more room widens its panel, which then shows it whole.
TEST_F(Form1Typing, APanelTextLongerThanItsPanelWidensThePanel) {
    // Wide enough for one long text beside the others.
    form.setWindowState(Qt::WindowNoState);
    form.resize(1920, 600);
    QApplication::processEvents();
    for (int panel = 2; panel <= 9; ++panel) {
        SCOPED_TRACE(panel);
        QLabel* label = form.findChild<QLabel*>(QStringLiteral("panel%1").arg(panel));
        ASSERT_NE(label, nullptr);
        const QSize size = label->size();
        // The size was taken before any text was set here, so a short text must neither shrink nor
        // widen the panel.
        form.setPanelText(panel, QStringLiteral("1"));
        EXPECT_EQ(label->size(), size) << "a short text keeps the panel";
        const QString text = QStringLiteral("Write-pad Size: 1040 X 270 and somewhat more");
        form.setPanelText(panel, text);
        EXPECT_EQ(hooks.panelText(panel), text);
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_GT(label->width(), size.width());
        EXPECT_EQ(label->height(), size.height());

        // Texts growing a character at a time, wide and narrow ones, are never clipped.
        QString growing = QStringLiteral("Line: ");
        // The eight characters repeat in turn, mixing wide and narrow ones, and the width is
        // checked after each addition, so a panel that widens one step late is caught.
        for (int n = 0; n < 60; ++n) {
            growing += QChar(u"W1i@ m/."[n % 8]);
            form.setPanelText(panel, growing);
            ASSERT_GE(label->width(), label->sizeHint().width()) << growing.toStdString();
        }
        // Takes the long text out again, since the window is sized for one long text at a time.
        form.setPanelText(panel, QStringLiteral("1"));
    }
}

} // namespace
