// The manual feed page on the simulated board: heating and Z homing, feeds of
// the chosen lengths, the abnormal-temperature boundary, cancel with and
// without a running preheat, and the idle close.
#include "Files/settingsfiles.h"
#include "UI/filament/filament.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/manualloadfilament.h"
#include "UI/filament/preheat.h"
#include "pagesupport.h"
#include "platform/timescale.h"

using namespace pagetest;

namespace {

class ManualLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FILESNAMESPACE::SelectExtruderFile()->setSelectExtruderFile("0.4-240");
        FilamentHost::instance()->currentExtruderTemp = [] { return g_nozzleTemp.load(); };
        FilamentHost::instance()->targetExtruderTemp = [] { return g_nozzleTarget.load(); };
        g_nozzleTemp = 25;
        g_nozzleTarget = 240;
        Preheat::preheatState = 1;
        settle();
        g_board->clearTrace();
    }
    void TearDown() override
    {
        delete ManualLoadFilament::instManualLoadFilament;
        delete Filament::instFilament;
        waitGuardIdle();
    }
    static ManualLoadFilament *page() { return ManualLoadFilament::instManualLoadFilament; }
    static bool gone() { return ManualLoadFilament::instManualLoadFilament == nullptr; }
    // Heats and homes until the length buttons show.
    static void reachFeeding()
    {
        g_nozzleTemp = 238;  // target - 2 counts as heated
        ASSERT_TRUE(waitFor([] { return page()->step() == 2; }, 60000)) << joined(commands());
        ASSERT_TRUE(button(page(), "load")->isVisible());
    }
};

TEST_F(ManualLoadTest, FeedsTheChosenLengthsThroughTheMenuAndClosesWithHeatersOff)
{
    openPageOnce(Filament::instFilament);
    press(Filament::instFilament, "manual");
    ASSERT_NE(page(), nullptr);
    press(Filament::instFilament, "manual");  // no second page
    EXPECT_EQ(text(page(), "message"), "Heating extruder...");
    EXPECT_EQ(text(page(), "extruderTargetTemp"), QStringLiteral("/240℃"));
    reachFeeding();
    EXPECT_FALSE(label(page(), "message")->isVisible());

    press(page(), "load");  // 100 mm without a choice
    press(page(), "load");  // ignored while feeding
    ASSERT_TRUE(waitFor([] { return button(page(), "load")->isEnabled(); }, 20000));
    press(page(), "selectThree");
    press(page(), "load");
    ASSERT_TRUE(waitFor([] { return button(page(), "load")->isEnabled(); }, 20000));

    press(page(), "back");  // step 2: no question
    ASSERT_TRUE(waitFor(gone));
    settle();
    const auto codes = commands();
    EXPECT_TRUE(inOrder(codes, {"M104 S230 T0", "G1 Z1000 F300", "M112", "G92 E0", "G1 E100 F180", "G92 E0",
                                "G1 E300 F180", "M140 S0", "M104 S0 T0", "M112", "G1 Z-1000 F300", "M112", "M18"}))
        << joined(codes);
    // The head has left the Z end-stop at the top: a print's homing that
    // follows does not find the switch pressed at once (and stop the board
    // with the print's heating codes still queued).
    EXPECT_NE(g_channel->serialCheckCode(QStringLiteral("M119")).indexOf(QLatin1String("Z-max:0")), -1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "G1 E100 F180"), 1);
    EXPECT_NE(Filament::instFilament, nullptr);  // the menu stays beneath
}

TEST_F(ManualLoadTest, BackDuringAFeedLeavesTheHeatersOff)
{
    openPageOnce(ManualLoadFilament::instManualLoadFilament);
    reachFeeding();
    g_board->setCommandTimeAt("G1 E100 F180", 5000000);  // a feed that takes its time
    press(page(), "load");
    ASSERT_TRUE(waitFor([] {
        const auto codes = commands();
        return std::find(codes.begin(), codes.end(), "G1 E100 F180") != codes.end();
    }, 20000)) << joined(commands());
    g_board->setCommandTimeUs(100);  // what follows the feed is quick again
    press(page(), "back");
    ASSERT_TRUE(waitFor(gone));
    settle();
    EXPECT_EQ(g_board->nozzleTarget(), 0) << joined(commands());
    EXPECT_EQ(g_board->bedTarget(), 0);
}

TEST_F(ManualLoadTest, AbnormalTemperatureBoundary)
{
    for (int temp : {290, 291}) {
        SCOPED_TRACE(temp);
        settle();
        g_board->clearTrace();
        openPageOnce(ManualLoadFilament::instManualLoadFilament);
        g_nozzleTemp = temp;
        const bool abnormal = waitFor(
            [] { return text(page(), "message").startsWith("Abnormal"); }, temp == 290 ? 2500 : 20000);
        EXPECT_EQ(abnormal, temp == 291);
        if (abnormal) {
            settle();
            EXPECT_TRUE(inOrder(commands(), {"M112", "M140 S0", "M104 S0 T0"})) << joined(commands());
            press(page(), "back");  // closes at once, no question
            EXPECT_TRUE(waitFor(gone));
            settle();
        } else {
            EXPECT_EQ(page()->step(), 0);  // 290 is too hot for the window but normal
            delete page();
        }
    }
}

TEST_F(ManualLoadTest, ConfirmedCancelLeavesARunningPreheatOn)
{
    for (int state : {1, 0}) {
        SCOPED_TRACE(state);
        Preheat::preheatState = state;
        openPageOnce(ManualLoadFilament::instManualLoadFilament);
        settle();
        g_board->clearTrace();
        answerConfirmation("ok");
        press(page(), "back", false);
        ASSERT_TRUE(waitFor(gone));
        settle();
        const auto codes = commands();
        EXPECT_TRUE(inOrder(codes, {"M112", "M112", "M18"})) << joined(codes);
        // A preheat keeps the nozzle on; otherwise its last word is off (sent
        // again after the page's own "M112", which empties the board's queue).
        EXPECT_EQ(lastNozzleWord(codes), state == 0 ? "" : "M104 S0 T0") << joined(codes);
    }
}

TEST_F(ManualLoadTest, IdleCloseSwitchesTheHeatersOff)
{
    openPageOnce(ManualLoadFilament::instManualLoadFilament);
    reachFeeding();
    tessaro::ScopedTimeScale fast(0.002);
    settle();
    g_board->clearTrace();
    // 302 still checks, each a board exchange: minutes on a busy machine.
    ASSERT_TRUE(waitFor(gone, 600000));
    settle();
    const auto codes = commands();
    EXPECT_TRUE(inOrder(codes, {"M112", "M140 S0", "M104 S0 T0", "M112", "M18"})) << joined(codes);
    size_t checks = 0;
    for (const auto &c : g_board->receivedCodes())
        checks += c == "M121";
    EXPECT_GE(checks, 301u);
}

TEST_F(ManualLoadTest, Screenshots)
{
    for (const char *language : kLanguages) {
        labelfit::ScopedLanguage lang(language);
        g_nozzleTemp = 120;
        openPageOnce(ManualLoadFilament::instManualLoadFilament);
        waitFor([] { return text(page(), "extruderCurrentTemp") == "120"; }, 30000);
        screenshot(QStringLiteral("manual-heating-%1").arg(language), page());
        reachFeeding();
        press(page(), "selectTwo");
        screenshot(QStringLiteral("manual-feeding-%1").arg(language), page());
        g_nozzleTemp = 300;
        waitFor([] { return label(page(), "message")->isVisible(); }, 30000);
        screenshot(QStringLiteral("manual-abnormal-%1").arg(language), page());
        delete page();
        openPageOnce(Filament::instFilament);
        screenshot(QStringLiteral("filament-menu-%1").arg(language), Filament::instFilament);
        delete Filament::instFilament;
    }
}

}  // namespace
