// The jog page against the simulated board: the move lines, the stop on
// release and after the safety time, the read-back, and the busy marks.
#include <QtCore/QTimer>
#include <QtCore/QTranslator>

#include "UI/buildprint/printjobhost.h"
#include "UI/calibration/manual.h"
#include "UI/calibration/positionreply.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "labelfit.h"
#include "screenshot.h"
#include "support.h"

namespace {

using Codes = std::vector<std::string>;

// The simulated board keeps its position from test to test, so SetUp() declares a known one; the
// labels checked on opening, X 0 and Z 100, come from it.
class ManualTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settle();
        // Home-like start: the head where the homing leaves it.
        g_channel->serialSendCode("G92 X0 Y0 Z100");
        // settle() watches the link and not the board's own queue, so the queue is waited for
        // separately before the trace is cleared.
        ASSERT_TRUE(QTest::qWaitFor([] { return g_board->queuedCount() == 0; }, 30000));
        settle();
        g_board->clearTrace();
    }
    void TearDown() override
    {
        delete Manual::instManual;
        waitGuardClear();
    }
};

TEST_F(ManualTest, OpeningSwitchesTheMotorsOffAndReadsThePosition)
{
    Manual::openPage();
    ASSERT_NE(Manual::instManual, nullptr);
    settle();
    // The motors are switched off first and the position is read after that.
    EXPECT_EQ(codes(), (Codes{"M18", "M114"}));
    EXPECT_EQ(labelText(Manual::instManual, "labelX"), "X: 0.00");
    EXPECT_EQ(labelText(Manual::instManual, "labelZ"), "Z: 100.00");
}

TEST_F(ManualTest, EachArrowRunsItsAxisAndTheReleaseStopsIt)
{
    // An arrow asks for a travel of 1000 and relies on the release to stop it; the simulated head
    // ends at its limits, 80 in X, 75 in Y, and 0 or 150 in Z. The Y arrows are reversed: "Yp"
    // sends a negative Y.
    struct Case {
        const char *button, *line, *label, *shown;
    } cases[] = {
        {"Xp", "G1 X1000 F2000", "labelX", "X: 80.00"},  {"Xm", "G1 X-1000 F2000", "labelX", "X: -80.00"},
        {"Yp", "G1 Y-1000 F2000", "labelY", "Y: -75.00"}, {"Ym", "G1 Y1000 F2000", "labelY", "Y: 75.00"},
        {"Zp", "G1 Z1000 F300", "labelZ", "Z: 150.00"},   {"Zm", "G1 Z-1000 F300", "labelZ", "Z: 0.00"},
    };
    Manual::openPage();
    Manual *page = Manual::instManual;
    for (const Case &c : cases) {
        settle();
        g_board->clearTrace();
        press(page, c.button);
        // The simulated move is done before the stop arrives.
        settle();
        // Released only once the move has ended, so the position read after the stop is the limit
        // and not a point on the way.
        ASSERT_TRUE(QTest::qWaitFor([] { return g_board->queuedCount() == 0; }, 30000));
        release(page, c.button);
        settle();
        EXPECT_EQ(codes(), (Codes{c.line, "M112", "M114"})) << c.button;
        EXPECT_EQ(labelText(page, c.label), c.shown) << c.button;
    }
}

TEST_F(ManualTest, TheSafetyStopFiresOncePerPress)
{
    tessaro::ScopedTimeScale fast(0.01);
    Manual::openPage();
    Manual *page = Manual::instManual;
    // Found by type alone, so the page's safety timer must stay the first QTimer among its
    // children.
    QTimer *safety = page->findChild<QTimer *>();
    ASSERT_NE(safety, nullptr);
    settle();
    g_board->clearTrace();
    press(page, "Zp");
    EXPECT_TRUE(safety->isActive());
    // The button is still held here, so this stop can only come from the timer.
    ASSERT_TRUE(QTest::qWaitFor([] { return countOf(codes(), "M112") == 1; }, 30000));
    EXPECT_FALSE(safety->isActive());
    settle();
    EXPECT_EQ(codes(), (Codes{"G1 Z1000 F300", "M112", "M114"}));
    release(page, "Zp");
    settle();
    // The release sends its own stop and read even after the timer has done so. Five codes and no
    // more show that the timer did not start again.
    EXPECT_EQ(codes(), (Codes{"G1 Z1000 F300", "M112", "M114", "M112", "M114"}));
    EXPECT_FALSE(safety->isActive());
}

TEST_F(ManualTest, APositionThatCannotBeReadShowsAsUnknown)
{
    // A reply counts only if X, Y and Z can all be read. A missing axis makes the whole position
    // invalid instead of reading as 0, which would look like a real place.
    struct Case {
        const char *reply;
        bool valid;
    } cases[] = {{"ok X:12.5 Y:-3 Z:7.25 A:0.00", true}, {"", false}, {"m_gpio_mutex timeout", false},
                 {"Send failed for parseResult.", false}, {"ok X:1 Y:2", false}, {"ok X:a Y:2 Z:3", false}};
    for (const Case &c : cases)
        EXPECT_EQ(readBoardPosition(c.reply).valid, c.valid) << c.reply;
    const BoardPosition p = readBoardPosition(cases[0].reply);
    EXPECT_EQ(positionText('X', true, p.x), "X: 12.50");
    EXPECT_EQ(positionText('Y', true, p.y), "Y: -3.00");
    EXPECT_EQ(positionText('Z', false, 0), "Z: --");

    tessaro::ScopedTimeScale fast(0.01);
    tessaro::ScopedSilenceScale silence(0.05);  // the silent exchange's reads take 50 ms
    // Silent before the page opens, so its very first read fails.
    g_board->setFault(boardsim::Fault::Silent, true);
    Manual::openPage();
    // The page is up at once, the position unknown until the board answers;
    // the failed read leaves it unknown.
    EXPECT_TRUE(Manual::instManual->isVisible());
    EXPECT_EQ(labelText(Manual::instManual, "labelX"), "X: --");
    // Lets the failed read run to its end; the label checks below would otherwise only repeat the
    // state at opening.
    settle();
    g_board->setFault(boardsim::Fault::Silent, false);
    EXPECT_EQ(labelText(Manual::instManual, "labelX"), "X: --");
    EXPECT_EQ(labelText(Manual::instManual, "labelZ"), "Z: --");
}

TEST_F(ManualTest, ClosingStopsFreesTheMotorsAndClearsTheBusyMarks)
{
    ASSERT_TRUE(servicebusy::mark());  // as the settings menu does before it opens the page
    Manual::openPage();
    Manual *page = Manual::instManual;
    press(page, "Xp");
    settle();
    g_board->clearTrace();
    // Pressed while the arrow is still held: closing has to stop the move itself, since no release
    // will come.
    press(page, "back");
    ASSERT_TRUE(QTest::qWaitFor([] { return Manual::instManual == nullptr; }, 30000));
    settle();
    // The stop comes before the motors are freed, and the position is not read again for a page
    // that is going.
    EXPECT_EQ(codes(), (Codes{"M112", "M18"}));
    EXPECT_EQ(PrintJobHost::instance()->machineStatus(), 0);
    EXPECT_EQ(PrintJobHost::instance()->moveMode(), 0);
}

TEST_F(ManualTest, Screenshots)
{
    for (const char *language : labelfit::kLanguageKeys) {
        labelfit::ScopedLanguage scoped(language);
        Manual::openPage();
        // Waits for the position, so the pictures show numbers and not the unknown marks.
        settle();
        EXPECT_EQ(labelfit::cutReport(Manual::instManual), "") << language;
        screenshot(QStringLiteral("manual-%1").arg(language), Manual::instManual);
        delete Manual::instManual;
    }
}

}  // namespace
