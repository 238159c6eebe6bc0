// The load page on the simulated board: the whole load with the prompt for
// filament, cancels in each kind of step, and the worker stopped before the
// page's closing codes.
#include "Files/settingsfiles.h"
#include "UI/filament/filament.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/loadfilament.h"
#include "UI/filament/preheat.h"
#include "pagesupport.h"
#include "platform/timescale.h"

using namespace pagetest;

namespace {

class LoadFilamentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareFeedBench();
    }
    void TearDown() override
    {
        delete LoadFilament::instLoadFilament;
        delete Filament::instFilament;
        g_board->setCommandTimeUs(100);
        g_board->setFilament(true);
        waitGuardIdle();
    }
    static LoadFilament *page() { return LoadFilament::instLoadFilament; }
    static bool gone() { return LoadFilament::instLoadFilament == nullptr; }
    static bool atStep(int s) { return page() != nullptr && page()->step() == s; }

    tessaro::ScopedTimeScale fast{0.1};
};

TEST_F(LoadFilamentTest, LoadsThroughTheMenuAfterThePromptAndClosesWithHeatersOff)
{
    g_board->setFilament(false);
    openPageOnce(Filament::instFilament);
    press(Filament::instFilament, "load");
    press(Filament::instFilament, "load");  // no second page
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(text(page(), "label"), "Heating extruder...");
    g_nozzleTemp = 238;
    ASSERT_TRUE(waitFor([] { return text(page(), "label") == "Please insert the filament"; }, 30000));
    EXPECT_EQ(button(page(), "close")->text(), "ok");
    EXPECT_EQ(page()->step(), 2);
    g_board->setFilament(true);
    ASSERT_TRUE(waitFor(gone, 60000));
    settle();
    const auto codes = commands();
    EXPECT_TRUE(inOrder(codes, {"M104 S230 T0", "G1 Z1000 F300", "M112", "M112", "G92 E0", "G1 E330 F2000",
                                "G1 E700 F180", "M112", "M140 S0", "M104 S0 T0", "M112", "M18"}))
        << joined(codes);
    // Nothing the page asked comes after its stop.
    EXPECT_EQ(codes.back(), "M18") << joined(codes);
    EXPECT_NE(Filament::instFilament, nullptr);
}

TEST_F(LoadFilamentTest, CancelInEachKindOfStep)
{
    // Heating, confirmed, with and without a preheat holding the heaters.
    for (int state : {1, 0}) {
        SCOPED_TRACE(state);
        Preheat::preheatState = state;
        openPageOnce(LoadFilament::instLoadFilament);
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
        EXPECT_EQ(codes.back(), "M18") << joined(codes);
    }
    Preheat::preheatState = 1;

    // Declined: the page goes on.
    openPageOnce(LoadFilament::instLoadFilament);
    answerConfirmation("cancel");
    press(page(), "close", false);
    ASSERT_FALSE(gone());

    // Fast feed: ignored; slow feed: ends at once, heaters off.
    g_nozzleTemp = 240;
    g_board->setCommandTimeUs(1500000);  // the moves take long enough to press during them
    ASSERT_TRUE(waitFor([] { return atStep(4); }, 60000));
    press(page(), "close");
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
    EXPECT_FALSE(gone());
    // The worker moves to the step at once; the label follows by queued signal.
    ASSERT_TRUE(waitFor([] { return atStep(5) && text(page(), "label") == "Press ok when new color appears"; }, 60000))
        << (page() != nullptr ? text(page(), "label").toStdString() : "no page");
    settle();
    g_board->clearTrace();
    press(page(), "close");
    ASSERT_TRUE(waitFor(gone));
    settle();
    EXPECT_TRUE(inOrder(commands(), {"M140 S0", "M104 S0 T0", "M112", "M18"})) << joined(commands());
}

TEST_F(LoadFilamentTest, AbnormalTemperatureStopsTheMachine)
{
    checkAbnormalTemperature(LoadFilament::instLoadFilament);
}

TEST_F(LoadFilamentTest, Screenshots)
{
    for (const char *language : kLanguages) {
        labelfit::ScopedLanguage lang(language);
        g_board->setFilament(false);
        g_nozzleTemp = 120;
        openPageOnce(LoadFilament::instLoadFilament);
        waitFor([] { return text(page(), "extruderTemp") == "120"; }, 30000);
        screenshot(QStringLiteral("load-heating-%1").arg(language), page());
        g_nozzleTemp = 240;
        waitFor([] { return atStep(2) && text(page(), "label") != LoadFilament::tr("Heating extruder..."); }, 30000);
        screenshot(QStringLiteral("load-insert-%1").arg(language), page());
        g_board->setCommandTimeUs(1500000);
        g_board->setFilament(true);
        waitFor([] { return atStep(5); }, 60000);
        screenshot(QStringLiteral("load-slow-%1").arg(language), page());
        delete page();
        g_board->setCommandTimeUs(100);
    }
}

}  // namespace
