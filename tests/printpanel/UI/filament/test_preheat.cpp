// The preheat page on the simulated board: the codes at opening, start and
// abort, a preheat that outlives its page, the hold-repeat limits and the
// switches; screenshots of its views.
#include "Files/settingsfiles.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/preheat.h"
#include "pagesupport.h"

using namespace pagetest;

namespace {

// Fixture for the preheat page. The page keeps its run state, heater choice and set temperatures
// in static members that outlive it, so each test starts from the same values here: not running,
// both heaters chosen, nozzle 220, bed 50. A test then opens the page, presses its buttons, lets
// the board settle and compares the codes received since the trace was last cleared.
class PreheatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The "0.4-240" extruder gives the page its nozzle maximum of 240, which the limit and cap
        // tests rely on.
        FILESNAMESPACE::SelectExtruderFile()->setSelectExtruderFile("0.4-240");
        Preheat::preheatState = 1;
        Preheat::preheatSetState = 2;
        Preheat::extruderSetTemp = 220;
        Preheat::platformSetTemp = 50;
        Preheat::preheatButtonExtruderState = 0;
        Preheat::preheatButtonPlatformState = 0;
        // Fixed readings replace the board's temperatures, so the label texts can be compared
        // exactly. The lambdas capture nothing and stay valid after the test that installed them.
        FilamentHost::instance()->currentExtruderTemp = [] { return 150; };
        FilamentHost::instance()->targetExtruderTemp = [] { return 220; };
        FilamentHost::instance()->currentPlatformTemp = [] { return 40; };
        FilamentHost::instance()->targetPlatformTemp = [] { return 50; };
        // Settling comes before clearing; otherwise codes still on their way from an earlier test
        // could land in this test's trace.
        settle();
        g_board->clearTrace();
    }
    void TearDown() override
    {
        if (Preheat::instPreheat != nullptr)
            delete Preheat::instPreheat;
        waitGuardIdle();
        // A test may end with the preheat running (state 0), and the static would carry that into
        // the next test.
        Preheat::preheatState = 1;
    }
    Preheat *open()
    {
        openPageOnce(Preheat::instPreheat);
        return Preheat::instPreheat;
    }
    // Calls the page's repeat step n times directly instead of waiting for its timer, so a case
    // gets an exact number of one-degree steps. The method is looked up by its name at run time:
    // after a rename this still compiles, but the steps no longer happen.
    static void tick(Preheat *page, int n)
    {
        for (int i = 0; i < n; ++i)
            QMetaObject::invokeMethod(page, "displayExtruderAndPlatformTempValue");
    }
};

TEST_F(PreheatTest, OpeningIdleSwitchesHeatersOffAndShowsSetUpView)
{
    Preheat *page = open();
    settle();
    // The whole list is compared, not just the order, so one extra code at opening fails the test.
    EXPECT_EQ(commands(), (std::vector<std::string>{"M18", "M140 S0", "M104 S0 T0"})) << joined(commands());
    EXPECT_EQ(text(page, "extruderTemperature"), "220");
    EXPECT_EQ(text(page, "platformTemperature"), "50");
    EXPECT_EQ(button(page, "start_stop")->text(), "Start");
    EXPECT_TRUE(button(page, "extruderTempPlus")->isVisibleTo(page));
    EXPECT_FALSE(page->findChild<QWidget *>("progressBar")->isVisibleTo(page));
}

TEST_F(PreheatTest, RunningPreheatOutlivesThePageAndIsResentOnReopening)
{
    Preheat *page = open();
    settle();
    g_board->clearTrace();
    press(page, "start_stop");
    settle();
    // 220 less the offset of 10.
    EXPECT_EQ(commands(), (std::vector<std::string>{"M140 S50", "M104 S210 T0"})) << joined(commands());
    EXPECT_EQ(Preheat::preheatState, 0);
    EXPECT_EQ(button(page, "start_stop")->text(), "Abort");
    EXPECT_TRUE(page->findChild<QWidget *>("progressBarPlatform")->isVisibleTo(page));
    EXPECT_EQ(text(page, "labelTemperatureExturder"), "150");
    EXPECT_EQ(text(page, "labelTemperatureExturder_2"), QStringLiteral("/220℃"));

    // The pointer turns null when the page is really destroyed, which tells a deleted page from
    // one that is merely hidden.
    QPointer<Preheat> alive(page);
    press(page, "back");
    ASSERT_TRUE(waitFor([&] { return alive.isNull(); }));
    EXPECT_EQ(Preheat::instPreheat, nullptr);
    EXPECT_EQ(Preheat::preheatState, 0);  // the heaters stay on

    settle();
    g_board->clearTrace();
    page = open();
    settle();
    // With the state still 0, the new page sends the heating codes again where an idle opening
    // sends the off codes.
    EXPECT_EQ(commands(), (std::vector<std::string>{"M18", "M140 S50", "M104 S210 T0"})) << joined(commands());
    EXPECT_EQ(button(page, "start_stop")->text(), "Abort");

    settle();
    g_board->clearTrace();
    press(page, "start_stop");
    settle();
    EXPECT_EQ(commands(), (std::vector<std::string>{"M140 S0", "M104 S0 T0"})) << joined(commands());
    EXPECT_EQ(Preheat::preheatState, 1);
    EXPECT_EQ(button(page, "start_stop")->text(), "Start");
}

TEST_F(PreheatTest, SwitchesChooseTheHeaters)
{
    Preheat *page = open();
    press(page, "switchPlatform");
    press(page, "switchExtruder");
    EXPECT_FALSE(button(page, "start_stop")->isEnabled());  // nothing to heat
    press(page, "switchPlatform");
    EXPECT_TRUE(button(page, "start_stop")->isEnabled());

    settle();
    g_board->clearTrace();
    press(page, "start_stop");
    settle();
    // A nozzle that is not chosen gets 0, never 0 less the offset.
    EXPECT_EQ(commands(), (std::vector<std::string>{"M140 S50", "M104 S0 T0"})) << joined(commands());
    // 1 means the platform alone; the fixture's 2 means both heaters.
    EXPECT_EQ(Preheat::preheatSetState, 1);
    EXPECT_TRUE(label(page, "labelPlatform")->isVisibleTo(page));
    EXPECT_FALSE(label(page, "extruder")->isVisibleTo(page));
    EXPECT_EQ(text(page, "labelTemperaturePlatform"), "40");
}

TEST_F(PreheatTest, HoldRepeatStaysWithinItsLimits)
{
    struct Case {
        const char *button;
        int *value;
        int start;
        int ticks;
        int expected;
        const char *disabled;  // the button the limit disables, or null
    };
    // Steps beyond a limit change nothing: from 238, five steps give 239, 240 and then stay at
    // 240, and the plus button is disabled. The rows with null stop short of the limit.
    const Case cases[] = {
        {"extruderTempMinus", &Preheat::extruderSetTemp, 21, 1, 20, "extruderTempMinus"},
        {"extruderTempMinus", &Preheat::extruderSetTemp, 30, 3, 27, nullptr},
        {"extruderTempPlus", &Preheat::extruderSetTemp, 238, 5, 240, "extruderTempPlus"},
        {"extruderTempPlus", &Preheat::extruderSetTemp, 200, 8, 208, nullptr},
        {"platformTempMinus", &Preheat::platformSetTemp, 22, 5, 20, "platformTempMinus"},
        {"platformTempPlus", &Preheat::platformSetTemp, 99, 1, 100, "platformTempPlus"},
        {"platformTempPlus", &Preheat::platformSetTemp, 60, 2, 62, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.start));
        *c.value = c.start;
        // The start value is written before the page opens, and each case gets a new page, so a
        // button disabled by one case does not affect the next.
        Preheat *page = open();
        press(page, c.button, false);
        tick(page, c.ticks);
        QTest::mouseRelease(button(page, c.button), Qt::LeftButton);
        EXPECT_EQ(*c.value, c.expected);
        if (c.disabled != nullptr)
            EXPECT_FALSE(button(page, c.disabled)->isEnabled());
        delete page;
        waitGuardIdle();
    }
}

TEST_F(PreheatTest, ReleaseStopsTheRepeatAndAQuickReleaseChangesNothing)
{
    Preheat *page = open();
    press(page, "extruderTempPlus");  // pressed and released at once
    // Three repeat periods are long enough for a repeat that was still running to show.
    QTest::qWait(3 * Preheat::kRepeatMs);
    EXPECT_EQ(Preheat::extruderSetTemp, 220);

    // Held: the value climbs; after the release it stays.
    press(page, "extruderTempMinus", false);
    // Falling from 220 to 218 takes two steps, so this proves the repeat and not just a single
    // change.
    ASSERT_TRUE(waitFor([] { return Preheat::extruderSetTemp <= 218; }, 30000));
    QTest::mouseRelease(button(page, "extruderTempMinus"), Qt::LeftButton);
    // Read after the release, because the value may already have passed 218 by then.
    const int held = Preheat::extruderSetTemp;
    QTest::qWait(3 * Preheat::kRepeatMs);
    EXPECT_EQ(Preheat::extruderSetTemp, held);
    EXPECT_EQ(text(page, "extruderTemperature"), QString::number(held));
}

TEST_F(PreheatTest, OpeningCapsTheNozzleSetTemperatureAtTheNozzleMaximum)
{
    // Above the selected extruder's 240; opening the page writes the capped value back to the
    // static, not only to the label.
    Preheat::extruderSetTemp = 250;
    Preheat *page = open();
    EXPECT_EQ(Preheat::extruderSetTemp, 240);
    EXPECT_EQ(text(page, "extruderTemperature"), "240");
}

TEST_F(PreheatTest, Screenshots)
{
    for (const char *language : kLanguages) {
        labelfit::ScopedLanguage lang(language);
        Preheat *page = open();
        screenshot(QStringLiteral("preheat-setup-%1").arg(language), page);
        press(page, "start_stop");
        screenshot(QStringLiteral("preheat-both-%1").arg(language), page);
        press(page, "start_stop");
        press(page, "switchExtruder");
        press(page, "start_stop");
        screenshot(QStringLiteral("preheat-platform-%1").arg(language), page);
        press(page, "start_stop");
        // Switches the nozzle back on, since the heater choice outlives the page and the next
        // language must start with both heaters again.
        press(page, "switchExtruder");
        delete page;
        waitGuardIdle();
    }
}

}  // namespace
