/*
 * Drives the info window through its real widgets with synthetic mouse, wheel and key events, and
 * checks label texts, bar values and painted pixels. The fixture gives each test a new window
 * whose message boxes and help calls go to recorders, and tests read the results back from those.
 * Sun and moon tests write into the window's shared observation, then call AcceptIt to bring the
 * labels up to it. Drive tests install their lister, space query and timeout before selecting the
 * Drives tab, because selecting it starts the query, and then pump the event loop until the answer
 * or the timeout arrives.
 */
#include "app/chart_font.h"
#include "app/help_topics.h"
#include "app/services.h"
#include "app/ui/help.h"
#include "app/ui/help_viewer.h"
#include "info/info_maps.h"
#include "info/observation.h"
#include "info/system_facts.h"
#include "info/ui/about_tab.h"
#include "info/ui/drives_tab.h"
#include "info/ui/frm_tabs.h"
#include "info/ui/info_widgets.h"
#include "info/ui/memory_tab.h"
#include "info/ui/moon_tab.h"
#include "info/ui/observer_input.h"
#include "info/ui/sun_tab.h"
#include "info/ui/system_tab.h"
#include "support/message_recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextCursor>
#include <QWheelEvent>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using testing_support::MessageRecorder;

// Built from the code point, so comparisons don't depend on how the source file is encoded.
const QString Degree(QChar(0x00B0));

// Delivers a left click straight to the widget, without the window system, so it also works while
// the window is hidden. sendEvent is synchronous: the widget's handlers have run when this
// returns. `at` is in the widget's own coordinates.
void pressAndRelease(QWidget* widget, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // The last but one button argument names the button that changed and the next the buttons
    // still held, so a release has left first and none after it.
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Members are built in declaration order and the window comes last, in SetUp, because it is handed
// chartFont and services. TearDown deletes it while those still exist.
class InfoWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Expected figures such as "4,096,000" are in US form. Setting the default locale before
        // the window is built keeps the machine's own setting out of default-locale formatting.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        window = new frmTabs(chartFont, services);
    }
    void TearDown() override {
        // The pointer is null if the test already closed or deleted its window, and deleting null
        // does nothing.
        delete window.data();
        // The default locale belongs to the whole process, so it must not leak into tests that run
        // later.
        QLocale::setDefault(QLocale::system());
    }

    // Lets queued work (the drive answers) come in until `done` or a time limit.
    static void waitFor(const std::function<bool()>& done, int ms = 5000) {
        // Reaching the limit is not reported here: the caller's own expectations have to notice
        // that `done` never came true. If `done` is true at the start, no event is processed. A
        // `done` that stays false makes this a fixed pause that still handles events.
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    static void click(QWidget* widget) {
        pressAndRelease(widget, QPoint(widget->width() / 2, widget->height() / 2));
    }

    // The window gets this slot at construction but doesn't own it, so a test can still look into
    // it after the window is gone.
    SharedFontSlot chartFont;
    // A test that expects a message box says how it is answered.
    MessageRecorder messages{std::nullopt};
    Help help;
    // Must stay below messages and help, since its initializer uses both.
    const Services services = messages.servicesWithHelp(help);
    // Becomes null when the window is destroyed by whatever route, which is how the closing test
    // sees that it is gone.
    QPointer<frmTabs> window;
};

TEST_F(InfoWindow, SevenTabsInOrderStartingOnAbout) {
    // The leading blanks belong to the captions and are compared too.
    const QStringList captions = {"  Memory", "  Time", "  System", "  Drives",
                                  "About",    "  Moon", "  Sun"};
    ASSERT_EQ(window->sstAbout->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(window->sstAbout->tabText(i), captions[i]);
    EXPECT_EQ(window->currentTab(), frmTabs::About);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->aboutTab->title->text(), "TALVERIN ");
    EXPECT_EQ(window->aboutTab->version->text(), "Version 1.4.1");
}

TEST_F(InfoWindow, ChoosingATabRunsItsSetUpAndResetsDayAndOffset) {
    // Nothing is set up before its tab is chosen.
    EXPECT_TRUE(window->memoryTab->physical.total->text().isEmpty());
    EXPECT_TRUE(window->systemTab->txtSy->toPlainText().isEmpty());

    // Neither value can survive by chance: the day is long past, and 7.25 is no whole number of
    // hours while the expected offset is one.
    window->observation().setObservationDate(QDate(1999, 3, 3));
    window->observation().TimeOffset = 7.25;
    window->selectTab(frmTabs::Memory);
    EXPECT_TRUE(window->memoryTab->physical.total->text().endsWith("K"));
    EXPECT_TRUE(window->memoryTab->virtualMemory.usedPercent->text().endsWith("%"));
    EXPECT_EQ(window->observation().observationDate(), QDate::currentDate());
    const QDateTime now = QDateTime::currentDateTime();
    // The offset is UTC minus local time, so it is positive west of Greenwich. The hours alone
    // lose the date, and the next line folds the difference into -11 to 12: local 22 with UTC 3
    // gives -19, then 5; local 8 with UTC 23 gives 15, then -9.
    int expected = now.toUTC().time().hour() - now.time().hour();
    expected += expected <= -12 ? 24 : expected > 12 ? -24 : 0;
    EXPECT_EQ(window->observation().TimeOffset, expected);

    window->selectTab(frmTabs::System);
    EXPECT_TRUE(window->systemTab->txtSy->toPlainText().contains(" Computer-name: "));
}

TEST(InfoMaps, TheMapsComeFromTheProgramsResources) {
    // A missing resource would give a plain black picture.
    const QImage location = locationMapBase();
    // Asserted before the pixels are read, since QImage::pixel needs coordinates inside the
    // picture.
    ASSERT_EQ(location.size(), QSize(158, 95));
    // With 360 degrees across 158 columns, column 10 is about 157 degrees west and column 88 about
    // 20 degrees east.
    EXPECT_EQ(location.pixel(10, 50), qRgb(0, 0, 0));       // the Pacific
    EXPECT_EQ(location.pixel(88, 47), qRgb(255, 255, 255)); // Central Africa
    const QImage zone = zoneMapBase();
    ASSERT_EQ(zone.size(), QSize(245, 124));
    EXPECT_EQ(zone.pixel(10, 62), qRgb(0, 0, 255));
    EXPECT_EQ(zone.pixel(132, 62), qRgb(255, 0, 0)); // 22 degrees east on the equator
}

TEST_F(InfoWindow, SunTabShowsTheDefaultPlace) {
    window->selectTab(frmTabs::Sun);
    ObserverInput* input = window->sunTab->input();
    EXPECT_EQ(input->latitudeLabel()->text(), "  45.51" + Degree);
    EXPECT_EQ(input->longitudeLabel()->text(), " -73.45" + Degree);
    EXPECT_EQ(input->offsetLabel()->text(), "5 Hrs.");
    // The bars count hundredths of a degree. Latitude is negated, 45.51 becoming -4551, because a
    // vertical bar has its minimum at the top; longitude keeps its sign, as the next check shows.
    EXPECT_EQ(input->latitudeBar()->value(), -4551); // north is up, the bar's low end
    EXPECT_EQ(input->longitudeBar()->value(), -7345);
    EXPECT_FALSE(window->sunTab->lblSunLight->text().isEmpty());
    // The map carries the yellow cross through the place.
    const QImage& map = input->map()->image();
    // Longitude runs linearly from -180 at the left edge, so -73.45 lies 0.296 of the way across;
    // a map 158 wide would give column 46. Row 5 is near the north edge, well away from the
    // cross's horizontal line at 45.51 degrees, so the upright line is what gets tested.
    const int x = int((-73.45 + 180) / 360 * map.width());
    EXPECT_EQ(map.pixel(x, 5), qRgb(255, 255, 0));

    // Default place, 2000 June 21.
    window->observation().setObservationDate(QDate(2000, 6, 21));
    // Setting the date changes the observation; the labels are checked after AcceptIt has worked
    // from it.
    window->sunTab->AcceptIt();
    EXPECT_EQ(window->sunTab->lblSunUp->text(), "04:05 ");
    EXPECT_EQ(window->sunTab->lblSunUpAz->text(), "54.38" + Degree + " ");
    EXPECT_EQ(window->sunTab->lblSunSet->text(), "19:46 ");
    // The setting point mirrors the rising point about north: 360 - 54.38 = 305.62.
    EXPECT_EQ(window->sunTab->lblSunSetAz->text(), "305.62" + Degree + " ");
}

TEST_F(InfoWindow, SpinsStopShortOfTwelveHours) {
    // The recorder starts without an answer, so a test that provokes a box has to supply one
    // first.
    messages.defaultAnswer = QMessageBox::Ok;
    window->selectTab(frmTabs::Sun);
    ObserverInput* input = window->sunTab->input();
    // Written directly into the observation, which the spin reads when clicked: 11.5 plus a
    // quarter hour gives 11.75.
    window->observation().TimeOffset = 11.5;
    click(input->spinUp());
    EXPECT_EQ(input->offsetLabel()->text(), "11.75 Hrs.");
    EXPECT_TRUE(messages.asked.empty());
    // One more quarter would make 12, so the click is refused with a warning and the offset stays
    // at 11.75.
    click(input->spinUp());
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, "Can't increase more");
    EXPECT_EQ(messages.asked[0].icon, int(QMessageBox::Warning));
    EXPECT_EQ(window->observation().TimeOffset, 11.75);

    // The same limit on the other side: a quarter less than -11.75 would be -12.
    window->observation().TimeOffset = -11.75;
    click(window->sunTab->input()->spinDown());
    // The recorder keeps the earlier box, so the second one raises the count to two and sits at
    // index 1.
    ASSERT_EQ(messages.asked.size(), 2u);
    EXPECT_EQ(messages.asked[1].text, "Can't decrease more");
    EXPECT_EQ(window->observation().TimeOffset, -11.75);
    // The spin shows its normal arrow again after the click.
    EXPECT_EQ(input->spinDown()->image(), spinArrow(false, false));
}

// Where a part of a scroll bar lies on the screen.
QPoint scrollBarPart(QScrollBar* bar, QStyle::SubControl part) {
    // QScrollBar::initStyleOption is protected, so the option is filled from the public getters.
    // The style places the thumb and the track on both sides of it from range, page step and
    // position, so a result is out of date once the bar has moved.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    // The point is in the bar's own coordinates, as pressAndRelease and QTest::mouseClick take it.
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

// Every way of moving the latitude bar moves the place as the thumb moves: up is
// north, on both tabs.
TEST_F(InfoWindow, LatitudeBarMovesNorthWhenItsThumbGoesUp) {
    // A click on a part of the bar, else a turn of the wheel, else the Up key.
    const struct {
        const char* name;
        // SC_None means the case is no click; the wheel field then decides between wheel and key.
        QStyle::SubControl part;
        // In Qt's eighths of a degree of wheel rotation, so 120 is one notch. Zero together with
        // SC_None selects the Up key.
        int wheel;
        // One bar unit is 0.01 degree, so an arrow or key gives 0.01 and a page of 10 units 0.10.
        // A wheel notch gives 0.03, three single steps under Qt's default of three lines a notch.
        // Positive is north.
        float northward; // degrees
    } cases[] = {
        {"top arrow", QStyle::SC_ScrollBarSubLine, 0, 0.01f},
        {"bottom arrow", QStyle::SC_ScrollBarAddLine, 0, -0.01f},
        {"track above", QStyle::SC_ScrollBarSubPage, 0, 0.10f},
        {"track below", QStyle::SC_ScrollBarAddPage, 0, -0.10f},
        {"wheel up", QStyle::SC_None, 120, 0.03f},
        {"wheel down", QStyle::SC_None, -120, -0.03f},
        {"up key", QStyle::SC_None, 0, 0.01f},
    };
    // Against the thumb: dragging it to the top goes to the north pole.
    window->resize(800, 600);
    // Shown before geometry is read, so that the layout has given the bars their real sizes and
    // the part rectangles mean something.
    window->show();
    for (const frmTabs::Tab tab : {frmTabs::Sun, frmTabs::Moon}) {
        window->selectTab(tab);
        ObserverInput* input =
            tab == frmTabs::Sun ? window->sunTab->input() : window->moonTab->input();
        QScrollBar* bar = input->latitudeBar();
        const QPoint thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
        QMouseEvent press(QEvent::MouseButtonPress, thumb, bar->mapToGlobal(thumb), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        // The drag keeps the thumb's x because a style may snap the thumb back when the pointer
        // strays too far sideways.
        const QPoint top(thumb.x(), 0);
        // No button changes during a move, but the left one is still held; without it in the held
        // set this would be a hover, not a drag.
        QMouseEvent drag(QEvent::MouseMove, top, bar->mapToGlobal(top), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &drag);
        QMouseEvent release(QEvent::MouseButtonRelease, top, bar->mapToGlobal(top), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
        // The thumb was gripped at its centre, so a pointer at y 0 asks for more than the track
        // allows and the bar stops at its minimum, -9000, which is 90 degrees north.
        EXPECT_FLOAT_EQ(float(window->observation().ObserverLatitude), 90.0f);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The drag left the place at the pole, where a step north has no room. Setting up
            // again moves it away, and also undoes the step of the case before.
            input->setUp();
            const float before = float(window->observation().ObserverLatitude);
            if (c.part != QStyle::SC_None) {
                // The part is located anew for each case, since the thumb, and with it the track
                // above and below, moves with the value.
                pressAndRelease(bar, scrollBarPart(bar, c.part));
            } else if (c.wheel != 0) {
                const QPoint at(bar->width() / 2, bar->height() / 2);
                QWheelEvent wheel(at, bar->mapToGlobal(at), {}, {0, c.wheel}, Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(bar, &wheel);
            } else {
                // Sent directly to the bar, so this case doesn't depend on keyboard focus.
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
                QApplication::sendEvent(bar, &key);
            }
            const float moved = float(window->observation().ObserverLatitude) - before;
            // The tolerance is a tenth of the smallest step: float rounding passes, a missing or
            // doubled step of 0.01 does not.
            EXPECT_NEAR(moved, c.northward, 0.001f);
            EXPECT_EQ(input->latitudeLabel()->text(),
                      coordinateLabel(float(window->observation().ObserverLatitude)));
        }
    }
}

TEST_F(InfoWindow, EveryLineOfTheSystemReportShowsWhole) {
    // Invented facts with a long processor name replace the machine's own, so the result doesn't
    // hang on where the test runs.
    SystemFacts facts;
    facts.computerName = "workstation";
    facts.kernelName = "Linux";
    facts.kernelRelease = "6.1.0-18-amd64";
    facts.pageSize = 4096;
    facts.highestAddress = 0x7FFFFFFFEFFF;
    facts.processors = 64;
    facts.processorName = "Intel(R) Xeon(R) Platinum 8375C CPU @ 2.90GHz"; // 46 of 48 at most
    window->show();
    window->selectTab(frmTabs::System);
    SystemTab* tab = window->systemTab;
    // Replaces the report that selecting the tab put there.
    tab->showReport(facts);
    // Lets pending layout work finish, so the scroll bar ranges below belong to the new text.
    QApplication::processEvents();
    QPlainTextEdit* box = tab->txtSy;
    // A scroll range of zero means nothing lies outside the box: vertically no line is left over,
    // horizontally none is too wide.
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    // QPlainTextEdit scrolls by whole lines, so the range alone might not reveal a last line cut
    // off at the bottom. The cursor's rectangle at the end of the text is in viewport coordinates
    // and shows it.
    EXPECT_LE(box->cursorRect(end).bottom(), box->viewport()->height());
    // Text that fits its box would still be cut if the box stuck out of the tab.
    EXPECT_TRUE(tab->rect().contains(box->geometry()));
}

TEST_F(InfoWindow, AClickedScrollBarTakesTheKeys) {
    window->show();
    window->activateWindow();
    window->selectTab(frmTabs::Sun);
    // Activation arrives as an event, so it has to be processed before focus can be judged.
    QApplication::processEvents();
    QScrollBar* bar = window->sunTab->input()->longitudeBar();
    // Pressing the middle of the thumb leaves the value as it is, so the click changes nothing but
    // the focus.
    QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarSlider));
    // Qt reports no focus widget while none of the program's windows is active, so the rest would
    // fail for reasons outside the window.
    if (!window->isActiveWindow())
        GTEST_SKIP() << "the platform gave the window no focus";
    EXPECT_EQ(QApplication::focusWidget(), bar);
    const int before = bar->value();
    // The key goes to whichever widget holds the focus, not to `bar` by name, so the value moves
    // if the click really gave the bar the keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), before + bar->pageStep());
}

TEST_F(InfoWindow, LongitudeBarSetsTheOffsetFromItsZone) {
    window->selectTab(frmTabs::Moon);
    ObserverInput* input = window->moonTab->input();
    const struct {
        // Hundredths of a degree, east positive, while the offset is positive to the west. The
        // cases fit 15 degrees an hour, rounded: 20 east is 1.33 and gives -1, 10 west is 0.67 and
        // gives 1, 73.45 west is 4.9 and gives 5.
        int bar;
        const char* offset;
    } cases[] = {{2000, "-1 Hrs."}, {-1000, "1 Hrs."}, {0, "0 Hrs."}, {-7345, "5 Hrs."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar);
        // setValue emits valueChanged just as a user's move does, so the tab reacts through its
        // normal connection.
        input->longitudeBar()->setValue(c.bar);
        EXPECT_EQ(input->offsetLabel()->text(), c.offset);
        EXPECT_FLOAT_EQ(float(window->observation().ObserverLongitude), c.bar / 100.0f);
    }
    // The date bar counts days from today, negative into the past.
    input->dateBar()->setValue(-10000);
    EXPECT_EQ(window->observation().observationDate(), QDate::currentDate().addDays(-10000));
    input->dateBar()->setValue(22000);
    EXPECT_EQ(window->observation().observationDate(), QDate::currentDate().addDays(22000));
}

TEST_F(InfoWindow, AllDayCasesAtLatitudeEighty) {
    window->selectTab(frmTabs::Sun);
    SunTab* sun = window->sunTab;
    // The latitude bar is negated, so -8000 is 80 degrees north.
    sun->input()->latitudeBar()->setValue(-8000);
    sun->input()->longitudeBar()->setValue(0);
    // Taken once and read after both AcceptIt calls, so the test relies on the reference following
    // what is painted later.
    const QImage& chart = sun->pic2->image();
    const QPoint inside(chart.width() / 2 + 30, chart.height() / 2 + 20);

    // In June the sun stands about 23.4 degrees north, so at latitude 80 its lowest point is 80 +
    // 23.4 - 90 = 13.4 degrees above the horizon and it doesn't set.
    window->observation().setObservationDate(QDate(2000, 6, 21));
    sun->AcceptIt();
    EXPECT_EQ(sun->lblSunSet->text(), "Sun up all day");
    EXPECT_EQ(sun->lblSunLight->text(), "24 Hrs.");
    EXPECT_EQ(chart.pixel(inside), qRgb(255, 255, 0));

    // In December the highest point is 90 - 80 - 23.4 = -13.4 degrees, so the sun doesn't rise.
    window->observation().setObservationDate(QDate(2000, 12, 21));
    sun->AcceptIt();
    // The message for a sun that stays down goes into the rise label, the one for a sun that stays
    // up into the set label.
    EXPECT_EQ(sun->lblSunUp->text(), "Sun down all day");
    EXPECT_EQ(sun->lblSunLight->text(), "0 Hrs. 0 Minutes");
    EXPECT_EQ(chart.pixel(inside), qRgb(0, 0, 128));
}

TEST_F(InfoWindow, MoonTabTextsAndPicture) {
    window->selectTab(frmTabs::Moon);
    MoonTab* moon = window->moonTab;
    window->observation().setObservationDate(QDate(2000, 1, 1));
    moon->AcceptIt();
    // A lunation lasts about 29.5 days and the last quarter comes near day 22, so an age of 24.43
    // agrees with the waning crescent below.
    EXPECT_EQ(moon->lblMoonAge->text(), "  24.43 Days");
    EXPECT_EQ(moon->lblMoonDistance->text(), "  63.14 Earth Radii");
    EXPECT_EQ(moon->lblMoonPhase->text(), "  Waning Crescent");
    EXPECT_EQ(moon->lblMoonUp->text(), " 02:37");
    EXPECT_EQ(moon->lblMoonUpAz->text(), " 104.75" + Degree);
    EXPECT_EQ(moon->lblMoonSet->text(), " 13:23");

    window->observation().setObservationDate(QDate(2000, 1, 21));
    moon->AcceptIt();
    EXPECT_EQ(moon->lblMoonPhase->text(), "  Full Moon");
    const QImage& picture = moon->picPd->image();
    // Just below the centre lies the lit disc of a full moon; the next check, three pixels in from
    // a corner, finds the dark sky around it.
    EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2 + 5), qRgb(255, 255, 0));
    EXPECT_EQ(picture.pixel(3, picture.height() - 3), qRgb(0, 0, 128));
}

TEST_F(InfoWindow, AboutButtonsOnlySaySuspended) {
    messages.defaultAnswer = QMessageBox::Ok;
    for (const char* caption : {"Check Upgrade", "Send E-Mail"}) {
        // The buttons are found by caption among the tab's children.
        for (QPushButton* button : window->aboutTab->findChildren<QPushButton*>())
            if (button->text() == QLatin1String(caption))
                button->click();
    }
    // A caption that matched no button would click nothing, so this count also proves that both
    // buttons exist.
    ASSERT_EQ(messages.asked.size(), 2u);
    for (const auto& asked : messages.asked) {
        EXPECT_EQ(asked.text, "Suspended");
        EXPECT_EQ(asked.icon, int(QMessageBox::NoIcon));
    }
}

// Each tab's Help button shows its topic in the help the window is handed: the
// sun and moon tabs as a topic, the others as a popup after the keyword index.
TEST_F(InfoWindow, EachHelpButtonShowsItsTabsTopic) {
    struct Case {
        int tab;
        // Expected in the last call the click makes; the first call of the click is derived from
        // it further down.
        int command;
        long long context;
    };
    const Case cases[] = {{frmTabs::Memory, HelpCommand::ContextPopup, 170},
                          {frmTabs::Time, HelpCommand::ContextPopup, 190},
                          {frmTabs::System, HelpCommand::ContextPopup, 280},
                          {frmTabs::Drives, HelpCommand::ContextPopup, 150},
                          {frmTabs::About, HelpCommand::ContextPopup, 160},
                          {frmTabs::Moon, HelpCommand::Context, 180},
                          {frmTabs::Sun, HelpCommand::Context, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        QPushButton* helpButton = nullptr;
        // The tab constants double as page indexes of the tab widget.
        for (QPushButton* button : window->sstAbout->widget(c.tab)->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Help"))
                helpButton = button;
        ASSERT_NE(helpButton, nullptr);
        // The viewer's log grows from case to case, so the calls of this click begin at the old
        // size.
        const qsizetype before = help.viewer().calls().size();
        helpButton->click();
        const auto& calls = help.viewer().calls();
        ASSERT_GE(calls.size(), before + 2);
        EXPECT_EQ(calls.back().command, c.command);
        EXPECT_EQ(calls.back().data, c.context);
        // The opening call depends on the kind: a topic is preceded by ForceFile, a popup by
        // PartialKey. The topic itself is the last call.
        EXPECT_EQ(calls[before].command, c.command == HelpCommand::Context
                                             ? HelpCommand::ForceFile
                                             : HelpCommand::PartialKey);
        EXPECT_TRUE(help.viewer().currentUrl().endsWith(QStringLiteral("#ctx%1").arg(c.context)));
    }
}

TEST_F(InfoWindow, AHungDriveDoesNotFreezeTheWindow) {
    messages.defaultAnswer = QMessageBox::Ok;
    DrivesTab* drives = window->drivesTab;
    VolumeEntry slow;
    slow.rootPath = "/mnt/dead nfs";
    slow.fileSystemType = "nfs4";
    slow.device = "server:/export";
    drives->setVolumeLister([slow] { return std::vector<VolumeEntry>{slow}; });
    // Three seconds is longer than both time limits checked below, so neither can be met by
    // waiting for this answer.
    drives->setSpaceQuery([](const QString&) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        return VolumeSpace{};
    });
    drives->setQueryTimeout(200);
    QElapsedTimer timer;
    timer.start();
    window->selectTab(frmTabs::Drives);
    // If the query ran on the window's own thread, selecting the tab would take the full three
    // seconds.
    EXPECT_LT(timer.elapsed(), 1000);
    waitFor([&] { return !messages.asked.empty(); });
    // Under three seconds, so the box came from the 200 ms timeout and not from the query's
    // return.
    EXPECT_LT(timer.elapsed(), 2500);
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, "Operation cancelled.\nCheck your drive.");
    EXPECT_EQ(messages.asked[0].title, "Disk Drive Problem");
    EXPECT_EQ(messages.asked[0].icon, int(QMessageBox::Critical));
    EXPECT_EQ(drives->Drive1->currentText(), "/mnt/dead nfs");
    // The nfs4 type makes the drive remote, and the text adds a slash to the path.
    EXPECT_EQ(drives->txtDriveType->text(), "Drive /mnt/dead nfs/ is remote.");
    // No label: the volume name keeps its dash; the figures too.
    EXPECT_EQ(drives->txtVolumeName->text(), "-");
    EXPECT_EQ(drives->txtDiscCap->text(), "-");
    // The window is never shown here, so isVisible would be false whatever the tab did.
    // isVisibleTo asks whether the chart would appear once the window does.
    EXPECT_FALSE(drives->picPieChart->isVisibleTo(window));
}

// A mount whose statfs never answers: the others are listed and shown, it is
// asked only when chosen, and its late answer after the failure box is dropped.
TEST_F(InfoWindow, AHungMountIsListedAndOnlyTheChosenDriveIsAsked) {
    messages.defaultAnswer = QMessageBox::Ok;
    DrivesTab* drives = window->drivesTab;
    VolumeEntry root, dead;
    root.rootPath = "/";
    root.fileSystemType = "ext4";
    dead.rootPath = "/mnt/dead";
    dead.fileSystemType = "nfs4";
    dead.device = "server:/export";
    drives->setVolumeLister([root, dead] { return std::vector<VolumeEntry>{root, dead}; });
    // Used by the test and by the query, which runs on another thread, so the mutex guards both
    // `released` and `asked`. The lambdas share ownership, so a query that outlasts the test body
    // still has valid state.
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
        QStringList asked;
    };
    auto shared = std::make_shared<Shared>();
    drives->setSpaceQuery([shared](const QString& path) {
        std::unique_lock lock(shared->mutex);
        // Noted before any waiting, so a request that hangs is counted as well.
        shared->asked << path;
        VolumeSpace space;
        if (path == u"/") {
            space.ok = true;
            // 8 sectors of 512 bytes make a 4096-byte cluster, and 1000 of them the 4,096,000
            // expected below.
            space.sectorsPerCluster = 8;
            space.bytesPerSector = 512;
            space.totalClusters = 1000;
            space.freeClusters = 500;
        } else {
            // Waiting gives up the mutex, so `asked` and `release` can still lock it. The
            // predicate covers spurious wake-ups and a release that came before the wait.
            shared->changed.wait(lock, [&] { return shared->released; });
        }
        return space;
    });
    const auto release = [shared] {
        const std::lock_guard lock(shared->mutex);
        shared->released = true;
        shared->changed.notify_all();
    };
    const auto asked = [shared] {
        const std::lock_guard lock(shared->mutex);
        // Returns a copy made under the lock, so the comparison runs on a list the query can't
        // change.
        return shared->asked;
    };
    drives->setQueryTimeout(200);

    window->selectTab(frmTabs::Drives);
    EXPECT_EQ(drives->Drive1->count(), 2);
    EXPECT_EQ(drives->Drive1->currentText(), "/");
    // A dash stands in the field until figures arrive, so its change marks the answer.
    waitFor([&] { return drives->txtDiscCap->text() != u"-"; });
    EXPECT_EQ(drives->txtDiscCap->text(), "4,096,000");
    // The dead mount is in the list but has not been queried yet.
    EXPECT_EQ(asked(), QStringList({"/"}));
    EXPECT_TRUE(messages.asked.empty());

    drives->Drive1->setCurrentIndex(1);
    waitFor([&] { return !messages.asked.empty(); });
    EXPECT_EQ(messages.asked.size(), 1u);
    release(); // the late answer, a failure too
    // The condition never holds, so this handles events for 400 ms, time for the released answer
    // to be delivered and ignored.
    waitFor([] { return false; }, 400);
    EXPECT_EQ(messages.asked.size(), 1u);
    // The figures of the first drive were cleared and did not come back.
    EXPECT_EQ(drives->txtDiscCap->text(), "-");
    EXPECT_EQ(asked(), QStringList({"/", "/mnt/dead"}));
    release();
}

TEST_F(InfoWindow, DriveFiguresAndPie) {
    DrivesTab* drives = window->drivesTab;
    VolumeEntry disk;
    disk.rootPath = "/media/stick";
    disk.label = "My Stick";
    disk.fileSystemType = "vfat";
    drives->setVolumeLister([disk] { return std::vector<VolumeEntry>{disk}; });
    drives->setSpaceQuery([](const QString&) {
        VolumeSpace space;
        space.ok = true;
        space.sectorsPerCluster = 8;
        space.bytesPerSector = 512;
        // As a count this passes the signed 32-bit limit of 2,147,483,647. At 4096 bytes a cluster
        // it makes 12,288,000,000,000 bytes, far beyond the unsigned one.
        space.totalClusters = 3'000'000'000ULL; // past 32 bits of bytes and of clusters
        space.freeClusters = 750'000'000ULL;
        return space;
    });
    bool shown = false;
    // Connected before the tab is selected, so the signal can't be missed.
    QObject::connect(drives, &DrivesTab::driveShown, [&] { shown = true; });
    window->selectTab(frmTabs::Drives);
    waitFor([&] { return shown; });
    EXPECT_EQ(drives->Drive1->currentText(), "/media/stick [My Stick]");
    EXPECT_EQ(drives->txtVolumeName->text(), " [My Stick]");
    EXPECT_EQ(drives->txtTotC->text(), "3,000,000,000");
    EXPECT_EQ(drives->txtDiscCap->text(), "12,288,000,000,000");
    // 750,000,000 free clusters times 4096 bytes; against 3,000,000,000 in total that is the
    // 25.00% below.
    EXPECT_EQ(drives->txtTotFreeB->text(), "3,072,000,000,000");
    EXPECT_EQ(drives->txtPercentFree->text(), "25.00%");
    EXPECT_TRUE(drives->picPieChart->isVisibleTo(window));
}

TEST_F(InfoWindow, OkClosesAndTheNextOpeningStartsAfresh) {
    // Gives the slot something to lose, so the last check shows that closing emptied it.
    chartFont.hold(QFont());
    window->selectTab(frmTabs::Sun);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    EXPECT_FLOAT_EQ(float(window->observation().ObserverLatitude), 45.51f);
    for (QPushButton* button : window->sunTab->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("O K"))
            button->click();
    // Deletion on close is deferred, and processEvents would not carry it out at this level;
    // sending the posted DeferredDelete events does.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(chartFont.holdsFont());
}

TEST_F(InfoWindow, SunriseOpensBesideTheEditorAndRerunsTheSetUp) {
    // Empties the pointer, so openInfoWindow has to build a window instead of reusing the
    // fixture's.
    delete window.data();
    ASSERT_TRUE(
        openInfoWindow(window, Command::SunriseTab, nullptr, chartFont, messages.services()));
    // A plain copy of the address, to tell later whether the same window was used again.
    frmTabs* opened = window;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->currentTab(), frmTabs::Sun);
    EXPECT_FALSE(opened->isModal());
    // Moves the place to 20 degrees east, so the reset by the second opening becomes visible.
    opened->sunTab->input()->longitudeBar()->setValue(2000);
    EXPECT_EQ(opened->sunTab->input()->offsetLabel()->text(), "-1 Hrs.");
    // Opening again on the tab already shown still resets the place.
    ASSERT_TRUE(
        openInfoWindow(window, Command::SunriseTab, nullptr, chartFont, messages.services()));
    EXPECT_EQ(window, opened);
    EXPECT_EQ(opened->sunTab->input()->offsetLabel()->text(), "5 Hrs.");
    // Find belongs to no tab: the call returns false and leaves the open window alone.
    EXPECT_FALSE(openInfoWindow(window, Command::Find, nullptr, chartFont, messages.services()));
    EXPECT_EQ(window, opened);
}

// Closing the window, as O K or Escape does, gives the keyboard back to the editor.
TEST_F(InfoWindow, ClosingGivesTheKeyboardBackToTheEditor) {
    delete window.data();
    QWidget editorWindow;
    editorWindow.show();
    ASSERT_TRUE(
        openInfoWindow(window, Command::SunriseTab, &editorWindow, chartFont, messages.services()));
    QApplication::processEvents();
    // Asserted because the final check would prove nothing if the editor had kept the keyboard
    // throughout.
    ASSERT_EQ(QApplication::activeWindow(), window.data());
    // reject is the slot QDialog runs for Escape.
    window->reject();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &editorWindow);
}

} // namespace
