// The change page on the simulated board: the whole change through the menu,
// the ok press without and with filament, cancels in each kind of step with
// the way out while the filament moves, and the abnormal temperature.
#include "Files/settingsfiles.h"
#include "UI/filament/filament.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/preheat.h"
#include "UI/filament/unloadfilament.h"
#include "pagesupport.h"
#include "platform/timescale.h"

using namespace pagetest;

namespace {

class UnloadFilamentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareFeedBench();
    }
    void TearDown() override
    {
        delete UnloadFilament::instUnloadFilament;
        delete Filament::instFilament;
        g_board->setCommandTimeUs(100);
        g_board->setFilament(true);
        Preheat::preheatState = 1;
        waitGuardIdle();
    }
    static UnloadFilament *page() { return UnloadFilament::instUnloadFilament; }
    static bool gone() { return UnloadFilament::instUnloadFilament == nullptr; }
    static bool atStep(int s) { return page() != nullptr && page()->step() == s; }

    tessaro::ScopedTimeScale fast{0.1};
};

TEST_F(UnloadFilamentTest, ChangesThroughTheMenuAndClosesWithHeatersOff)
{
    openPageOnce(Filament::instFilament);
    press(Filament::instFilament, "unload");
    press(Filament::instFilament, "unload");  // no second page
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(text(page(), "label"), "Heating extruder...");
    g_nozzleTemp = 238;
    ASSERT_TRUE(waitFor([] { return atStep(4); }, 30000)) << joined(commands());
    ASSERT_TRUE(waitFor([] { return button(page(), "ok")->isVisible(); }));
    EXPECT_EQ(text(page(), "label"), "Pull out  filament,\n feed new filament, press [OK].");

    g_board->setFilament(false);
    press(page(), "ok");
    EXPECT_TRUE(waitFor([] { return text(page(), "label") == "Please insert the filament"; }));
    EXPECT_TRUE(button(page(), "ok")->isVisible());
    g_board->setFilament(true);
    press(page(), "ok");
    EXPECT_TRUE(waitFor([] { return !button(page(), "ok")->isVisible(); }));
    EXPECT_EQ(button(page(), "close")->text(), "ok");
    ASSERT_TRUE(waitFor(gone, 60000));
    settle();
    const auto codes = commands();
    EXPECT_TRUE(inOrder(codes, {"M104 S230 T0", "M112", "G92 E0", "G1 E10 F180", "G1 E-600 F2000", "M112", "M112",
                                "G92 E0", "G1 E330 F2000", "G1 E700 F180", "M112", "M140 S0", "M104 S0 T0", "M112",
                                "M18", "G92 E0"}))
        << joined(codes);
    EXPECT_EQ(codes.back(), "G92 E0") << joined(codes);
    EXPECT_NE(Filament::instFilament, nullptr);
}

TEST_F(UnloadFilamentTest, CancelInEachKindOfStep)
{
    // Heating, confirmed: a preheat holding the heaters keeps them.
    for (int state : {1, 0}) {
        SCOPED_TRACE(state);
        Preheat::preheatState = state;
        openPageOnce(UnloadFilament::instUnloadFilament);
        settle();
        g_board->clearTrace();
        answerConfirmation("ok");
        press(page(), "close", false);
        ASSERT_TRUE(waitFor(gone));
        settle();
        const auto codes = commands();
        // A preheat keeps the nozzle on; otherwise its last word is off (sent
        // again after the page's own "M112", which empties the board's queue).
        EXPECT_EQ(lastNozzleWord(codes), state == 0 ? "" : "M104 S0 T0") << joined(codes);
        EXPECT_EQ(codes.back(), "G92 E0") << joined(codes);
    }

    // While the filament moves out: a way out that stops and cools, even with
    // a preheat running.
    Preheat::preheatState = 0;
    g_board->setCommandTimeUs(1500000);
    openPageOnce(UnloadFilament::instUnloadFilament);
    g_nozzleTemp = 240;
    ASSERT_TRUE(waitFor([] { return atStep(3); }, 30000));
    EXPECT_TRUE(button(page(), "close")->isVisible());
    settle();
    g_board->clearTrace();
    answerConfirmation("ok");
    press(page(), "close", false);
    ASSERT_TRUE(waitFor(gone));
    settle();
    EXPECT_TRUE(inOrder(commands(), {"M112", "M140 S0", "M104 S0 T0", "M112", "M18", "G92 E0"}))
        << joined(commands());

    // Waiting for the new filament: closes without a question, heaters off.
    g_board->setCommandTimeUs(100);
    openPageOnce(UnloadFilament::instUnloadFilament);
    ASSERT_TRUE(waitFor([] { return atStep(4); }, 30000));
    settle();
    g_board->clearTrace();
    press(page(), "close");
    ASSERT_TRUE(waitFor(gone));
    settle();
    EXPECT_TRUE(inOrder(commands(), {"M140 S0", "M104 S0 T0", "M112", "M18", "G92 E0"})) << joined(commands());
}

TEST_F(UnloadFilamentTest, AbnormalTemperatureStopsTheMachine)
{
    checkAbnormalTemperature(UnloadFilament::instUnloadFilament);
}

TEST_F(UnloadFilamentTest, Screenshots)
{
    for (const char *language : kLanguages) {
        labelfit::ScopedLanguage lang(language);
        g_nozzleTemp = 120;
        g_board->setCommandTimeUs(1500000);
        openPageOnce(UnloadFilament::instUnloadFilament);
        waitFor([] { return text(page(), "extruderTemp") == "120"; }, 30000);
        screenshot(QStringLiteral("change-heating-%1").arg(language), page());
        g_nozzleTemp = 240;
        waitFor([] { return atStep(3); }, 30000);
        screenshot(QStringLiteral("change-unloading-%1").arg(language), page());
        g_board->setCommandTimeUs(100);
        waitFor([] { return atStep(4) && button(page(), "ok")->isVisible(); }, 30000);
        screenshot(QStringLiteral("change-pullout-%1").arg(language), page());
        delete page();
    }
}

}  // namespace
