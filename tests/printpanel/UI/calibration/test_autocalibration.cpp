// Nine-point levelling against the simulated board: the visits with their
// exact lines, the stored mesh, "No" after the centre, back mid-way, the
// centre-only shift, a move that never ends, the Z step rules, and a second
// ok press while the question is open.
#include <QtCore/QTimer>
#include <cmath>
#include <QtCore/QTranslator>

#include "Dialog/onelabledialog.h"
#include "Dialog/twobuttondialog.h"
#include "Files/autoextrudercalfile.h"
#include "Files/settingsvalues.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/calibration/autocalibration.h"
#include "UI/calibration/zstep.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "confirmation.h"
#include "labelfit.h"
#include "screenshot.h"
#include "support.h"

namespace {

using Codes = std::vector<std::string>;

// The levelling lines only: no polls, stops, slot checks or homing runs.
Codes levelCodes()
{
    Codes out;
    for (const std::string &c : codes()) {
        // Homing runs carry a travel of 1000, so "1000 F" finds them on any axis and in both
        // directions. The levelling moves go no further than 70 in X and Y and pass the filter.
        if (c == "M119" || c == "M121" || c == "M112" || c == "M18" || c.find("1000 F") != std::string::npos)
            continue;
        out.push_back(c);
    }
    return out;
}

// Needs nine heights, as the index is not checked. Points count from 1, so heights[0] becomes
// point 1 and heights[4] the centre, point 5.
void setMesh(const std::vector<float> &heights)
{
    for (int i = 0; i < 9; ++i)
        FILESNAMESPACE::AutoExtruderCalFile()->setPoint(i + 1, heights[i]);
}

// Returns the points in the order setMesh() takes them, so a whole mesh compares as one vector.
std::vector<float> mesh()
{
    std::vector<float> out;
    for (int i = 1; i <= 9; ++i)
        out.push_back(FILESNAMESPACE::AutoExtruderCalFile()->getPoint(i));
    return out;
}

QString switchText() { return FILESNAMESPACE::AutoCalibrationSwitchFile()->getAutoCalibrationSwitch(); }

// The page and its question are reached through static instance pointers, so a test that stops at
// a failed ASSERT leaves them behind; TearDown() deletes both before the next test opens its own.
// The usual course of a test is setMesh(), open(), adjusting(), then presses, with the board's
// trace compared at the end.
class LevellingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The link is drained before the trace is cleared, or late codes of the previous test
        // would count as this one's.
        settle();
        g_board->clearTrace();
        FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch("OFF");
    }
    void TearDown() override
    {
        delete AutoCalibration::instAutoCalibration;
        delete TwoButtonDialog::instTwoButtonDialog;
        g_board->setFault(boardsim::Fault::BusyStuck, false);
        // The click guard is shared and outlives the page, so it has to run out here and not
        // during the next test.
        waitGuardClear();
    }

    AutoCalibration *open(calibration_level_method method = level_nine_points)
    {
        // The mesh must be set before this, as the page starts its homing and first travel on
        // opening. It returns while the waiting notice is still up; callers go through adjusting()
        // before they press anything.
        AutoCalibration::instAutoCalibration = new AutoCalibration(method, nullptr);
        AutoCalibration::instAutoCalibration->show();
        return AutoCalibration::instAutoCalibration;
    }
    // Until the point is under the nozzle and the controls are back.
    static bool adjusting(AutoCalibration *page)
    {
        // The wait runs the event loop, which is what lets the page take the board's answers and
        // move on. A visible ok is not enough: it must be enabled and the notice gone, or a press
        // could come during a move.
        return QTest::qWaitFor(
            [page] {
                QToolButton *ok = page->findChild<QToolButton *>("ok");
                return ok->isVisible() && ok->isEnabled() && OneLableDialog::instOneLableDialog == nullptr;
            },
            20000);
    }
    static void pressOk(AutoCalibration *page)
    {
        // The guard set by the previous press has to clear first, so that quick presses in a row
        // each count.
        waitGuardClear();
        press(page, "ok");
    }
    static void pressArrow(AutoCalibration *page, const char *name)
    {
        waitGuardClear();
        press(page, name);
    }
    // Answers the centre's question once it is up (polled from the modal loop).
    static void answerQuestion(bool yes) { testsupport::answerConfirmation(yes ? "ok" : "cancel"); }
    static QString shown(AutoCalibration *page) { return child(page, "showLabelZ")->text(); }
};

TEST_F(LevellingTest, NinePointsVisitedInOrderAndStored)
{
    tessaro::ScopedTimeScale fast(kAnsweringBoardScale);
    setMesh({-2.5f, -2.8f, -3.1f, -2.9f, -3.0f, -2.7f, -2.6f, -3.2f, -2.4f});
    AutoCalibration *page = open();
    ASSERT_TRUE(adjusting(page));
    EXPECT_EQ(page->step(), 5);
    // The label shows the height plus 3: the centre's -3.0 reads 0.00, and point 1 at -2.5 reads
    // 0.50 further down.
    EXPECT_EQ(shown(page), "0.00");
    // The reference is the smallest height, -3.2.
    Codes expect = {"G92 X80 Y-75 Z153.20", "G1 X0 Y0 F2000", "G1 Z30 F300", "G1 Z0.20"};
    EXPECT_EQ(levelCodes(), expect);

    // Centre two steps down: 0.10, then 0.00 (never -0.00); shown -0.20.
    pressArrow(page, "Zm");
    pressArrow(page, "Zm");
    EXPECT_EQ(shown(page), "-0.20");
    expect.insert(expect.end(), {"G1 Z0.10 F200", "G1 Z0.00 F200"});
    // The press below does not return until the question is answered, so the answer has to be
    // armed before it.
    answerQuestion(true);
    pressOk(page);
    ASSERT_TRUE(adjusting(page));
    EXPECT_EQ(page->step(), 1);
    EXPECT_EQ(shown(page), "0.50");
    // The reference stays the one taken at opening.
    expect.insert(expect.end(), {"G1 Z30 F300", "G1 X-70 Y70 F2000", "G1 Z0.70"});

    // The others: point 1 one step up, the rest as stored.
    pressArrow(page, "Zp");
    // Point 1 starts at -2.5 + 3.2 = 0.70, and one step up makes 0.80.
    expect.push_back("G1 Z0.80 F200");
    // Point 5 is missing because the centre came first. In the middle row point 4 lies at X70 and
    // point 6 at X-70, against the direction of the outer rows. Each Z is the stored height plus
    // 3.2: point 2 gives -2.8 + 3.2 = 0.40, and point 8, the reference itself, 0.00.
    const struct {
        int point;
        const char *xy, *z;
    } visits[] = {{2, "G1 X0 Y70 F2000", "G1 Z0.40"},   {3, "G1 X70 Y70 F2000", "G1 Z0.10"},
                  {4, "G1 X70 Y0 F2000", "G1 Z0.30"},   {6, "G1 X-70 Y0 F2000", "G1 Z0.50"},
                  {7, "G1 X-70 Y-70 F2000", "G1 Z0.60"}, {8, "G1 X0 Y-70 F2000", "G1 Z0.00"},
                  {9, "G1 X70 Y-70 F2000", "G1 Z0.80"}};
    for (const auto &v : visits) {
        pressOk(page);
        ASSERT_TRUE(adjusting(page)) << v.point;
        EXPECT_EQ(page->step(), v.point);
        expect.insert(expect.end(), {"G1 Z30 F300", v.xy, v.z});
    }
    EXPECT_EQ(child(page, "ok")->text(), "ok");
    EXPECT_EQ(switchText(), "OFF");
    // This ok stores point 9 and moves to step 10, past the last point. The switch turns ON here
    // and not earlier, so a mesh that is only partly walked is not in use.
    pressOk(page);
    EXPECT_EQ(page->step(), 10);
    EXPECT_EQ(switchText(), "ON");
    EXPECT_EQ(child(page, "ok")->text(), "Completed");
    EXPECT_FALSE(child(page, "Zp")->isEnabled());
    // The vectors compare floats exactly, so the 0.1 steps may leave no rounding remains: point 1
    // is -2.5 + 0.1 and the centre -3.0 - 0.2.
    EXPECT_EQ(mesh(), (std::vector<float>{-2.4f, -2.8f, -3.1f, -2.9f, -3.2f, -2.7f, -2.6f, -3.2f, -2.4f}));
    // The file holds the two-decimal lines.
    QFile f(TOP_DIR + "/auto-calibration");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Point1:-2.40\r\nPoint2:-2.80\r\nPoint3:-3.10\r\nPoint4:-2.90\r\nPoint5:-3.20\r\n"
                                      "Point6:-2.70\r\nPoint7:-2.60\r\nPoint8:-3.20\r\nPoint9:-2.40\r\n"));

    // The last ok homes, declares the new centre and closes.
    pressOk(page);
    ASSERT_TRUE(QTest::qWaitFor([] { return AutoCalibration::instAutoCalibration == nullptr; }, 20000));
    // The new centre is -3.2, so the line is 150 + 3.2 again and happens to match the one sent at
    // opening.
    expect.push_back("G92 X80 Y-75 Z153.20");
    EXPECT_EQ(levelCodes(), expect);
    EXPECT_EQ(PrintJobHost::instance()->machineStatus(), 0);
}

TEST_F(LevellingTest, FactoryFileAndNoAfterTheCentre)
{
    tessaro::ScopedTimeScale fast(kAnsweringBoardScale);
    setMesh({-1, -1, -1, -1, -3, -1, -1, -1, -1});
    // Starting from ON makes the OFF at the end a change by the page, not a leftover of SetUp().
    FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch("ON");
    AutoCalibration *page = open();
    ASSERT_TRUE(adjusting(page));
    // The centre is itself the smallest height, so it is approached at 0.00.
    EXPECT_EQ(levelCodes(), (Codes{"G92 X80 Y-75 Z153.00", "G1 X0 Y0 F2000", "G1 Z30 F300", "G1 Z0.00"}));
    EXPECT_EQ(shown(page), "0.00");
    pressArrow(page, "Zp");
    pressArrow(page, "Zp");
    answerQuestion(false);
    pressOk(page);
    ASSERT_TRUE(QTest::qWaitFor([] { return AutoCalibration::instAutoCalibration == nullptr; }, 20000));
    // "No" ends the visits but keeps the centre: -3 + 0.2 = -2.8, with the other eight untouched.
    EXPECT_EQ(mesh(), (std::vector<float>{-1, -1, -1, -1, -2.8f, -1, -1, -1, -1}));
    EXPECT_EQ(switchText(), "OFF");
    // The closing line follows the new centre, 150 + 2.8 = 152.80.
    EXPECT_EQ(levelCodes().back(), "G92 X80 Y-75 Z152.80");
}

TEST_F(LevellingTest, BackMidwayKeepsTheStoredPoints)
{
    tessaro::ScopedTimeScale fast(kAnsweringBoardScale);
    setMesh({-1, -1, -1, -1, -3, -1, -1, -1, -1});
    AutoCalibration *page = open();
    ASSERT_TRUE(adjusting(page));
    answerQuestion(true);
    pressOk(page);
    ASSERT_TRUE(adjusting(page));
    // Label and move agree here because the reference is -3: the label is -1 + 3 and the move -1 -
    // (-3), both 2.00.
    EXPECT_EQ(shown(page), "2.00");
    EXPECT_EQ(levelCodes().back(), "G1 Z2.00");
    pressArrow(page, "Zm");
    // This ok stores point 1 and travels to point 2, where the test then leaves.
    pressOk(page);
    ASSERT_TRUE(adjusting(page));
    settle();
    // Cleared while the page rests at point 2, so what follows is sent by back alone.
    g_board->clearTrace();
    waitGuardClear();
    press(page, "back");
    ASSERT_TRUE(QTest::qWaitFor([] { return AutoCalibration::instAutoCalibration == nullptr; }, 30000));
    // The page's last codes go through the board link after it has gone.
    settle();
    EXPECT_EQ(codes(), (Codes{"M112", "M18"}));
    // Points are stored one by one at their ok, so point 1 keeps -1.1 although the round was
    // broken off. The switch stays OFF.
    EXPECT_EQ(mesh(), (std::vector<float>{-1.1f, -1, -1, -1, -3, -1, -1, -1, -1}));
    EXPECT_EQ(switchText(), "OFF");
}

TEST_F(LevellingTest, CentreOnlyShiftsTheWholeMesh)
{
    tessaro::ScopedTimeScale fast(kAnsweringBoardScale);
    setMesh({0.5f, 1.0f, 0, 0, 0, 0, 0, 0, 0});
    AutoCalibration *page = open(level_centre_only);
    ASSERT_TRUE(adjusting(page));
    // This method goes down to the centre without the lift to Z30 that the nine-point round makes.
    EXPECT_EQ(levelCodes(), (Codes{"G92 X80 Y-75 Z150.00", "G1 X0 Y0 F2000", "G1 Z0 F300"}));
    for (int i = 0; i < 4; ++i)
        pressArrow(page, "Zp");
    EXPECT_EQ(shown(page), "3.40");
    pressOk(page);
    // The centre moved by four steps of 0.1, and the same 0.4 is added to every point, so the
    // shape of the mesh is kept: 0.5 becomes 0.9 and 1.0 becomes 1.4. No question is asked on this
    // path, so no answer is armed.
    EXPECT_EQ(mesh(), (std::vector<float>{0.9f, 1.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}));
    EXPECT_EQ(child(page, "ok")->text(), "Completed");
    pressOk(page);
    ASSERT_TRUE(QTest::qWaitFor([] { return AutoCalibration::instAutoCalibration == nullptr; }, 20000));
    // A centre above zero lowers the declared height: 150 - 0.4 = 149.60.
    EXPECT_EQ(levelCodes().back(), "G92 X80 Y-75 Z149.60");
}

TEST_F(LevellingTest, AMoveThatNeverEndsIsStoppedAndLeavesTheExit)
{
    tessaro::ScopedTimeScale fast(kAnsweringBoardScale);
    setMesh({-1, -1, -1, -1, -3, -1, -1, -1, -1});
    AutoCalibration *page = open();
    ASSERT_TRUE(adjusting(page));
    pressArrow(page, "Zm");
    answerQuestion(true);
    // The board keeps one command queued for ever: "M121" never says "F".
    g_board->setCommandTimeUs(1000 * 1000 * 1000);
    pressOk(page);
    // A command now takes 1000 s, far beyond this wait, so back can appear only because the page
    // gave up on the move.
    ASSERT_TRUE(QTest::qWaitFor([page] { return child(page, "back")->isVisible(); }, 60000));
    // The board must answer normally again before the way out is tried, as closing the page sends
    // codes too.
    g_board->setCommandTimeUs(0);
    EXPECT_EQ(OneLableDialog::instOneLableDialog, nullptr);
    EXPECT_FALSE(child(page, "ok")->isVisible());
    EXPECT_TRUE(child<QLabel>(page, "label")->text().contains("did not finish"));
    // The centre is stored before the travel starts, -3 - 0.1 = -3.1, so the failed move does not
    // lose it; leaving by back does not undo it either.
    EXPECT_FLOAT_EQ(FILESNAMESPACE::AutoExtruderCalFile()->getPoint(5), -3.1f);
    waitGuardClear();
    press(page, "back");
    ASSERT_TRUE(QTest::qWaitFor([] { return AutoCalibration::instAutoCalibration == nullptr; }, 30000));
    EXPECT_FLOAT_EQ(FILESNAMESPACE::AutoExtruderCalFile()->getPoint(5), -3.1f);
}

TEST_F(LevellingTest, ASecondOkWhileTheQuestionIsOpenDoesNotHang)
{
    tessaro::ScopedTimeScale fast(kAnsweringBoardScale);
    setMesh({-1, -1, -1, -1, -3, -1, -1, -1, -1});
    AutoCalibration *page = open();
    ASSERT_TRUE(adjusting(page));
    bool secondReturned = false;
    QTimer poll;
    // pressOk() below stays in the question's own event loop, so the second press has to come from
    // a timer that fires inside that loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TwoButtonDialog *q = TwoButtonDialog::instTwoButtonDialog;
        // Waits for the guard of the first press to clear as well; otherwise the guard, and not
        // the page, could be what turns the second press away.
        if (q == nullptr || !q->isVisible() || OneTimesClicked()->isHasClicked())
            return;
        // Stopped first, because waitGuardClear() runs events and the timer would enter this
        // handler again.
        poll.stop();
        // The slot is called by name since the question lies in front of the page and takes the
        // mouse.
        QMetaObject::invokeMethod(page, "on_ok_pressed");
        secondReturned = true;
        waitGuardClear();
        QTest::mousePress(q->findChild<QToolButton *>("ok"), Qt::LeftButton);
    });
    poll.start(10);
    pressOk(page);
    EXPECT_TRUE(secondReturned);
    ASSERT_TRUE(adjusting(page));
    // One step on from the centre, not two: the second ok did not advance the round.
    EXPECT_EQ(page->step(), 1);

    // With another question already open the centre is stored and the
    // controls come back instead of leaving the page without a way out.
    delete page;
    page = open();
    ASSERT_TRUE(adjusting(page));
    // Occupies the place of the single question, so the page cannot ask its own.
    auto *other = new TwoButtonDialog("t", "x", "", "", nullptr);
    pressArrow(page, "Zp");
    pressOk(page);
    // Still at the centre, with ok usable, though the height is already stored as -3 + 0.1 = -2.9.
    EXPECT_EQ(page->step(), 5);
    EXPECT_TRUE(child(page, "ok")->isVisible());
    EXPECT_FLOAT_EQ(FILESNAMESPACE::AutoExtruderCalFile()->getPoint(5), -2.9f);
    delete other;
}

TEST(ZStepRules, StepSnapReachAndDecimals)
{
    struct Case {
        float start;
        const char *presses;
        const char *sent;  // the last Z sent, two decimals; "" when refused
        const char *shown;
    } cases[] = {
        {0.0f, "-", "-0.10", "2.90"},  {0.0f, "-+", "0.00", "3.00"},   {0.0f, "----------", "-1.00", "2.00"},
        {0.2f, "--", "0.00", "2.80"},  {4.9f, "+", "5.00", "3.10"},    {5.0f, "+", "", "3.00"},
        {-5.0f, "-", "", "3.00"},      {7.0f, "+", "", "3.00"},        {7.0f, "-", "6.90", "2.90"},
    };
    for (const Case &c : cases) {
        // The offset starts at 3 and moves with z. The reach is 5 to either side: 4.9 may step to
        // 5.00, a step beyond is refused and changes neither value, and from 7.0 a step back
        // towards the range is allowed, giving 6.90.
        float z = c.start, offset = 3.0f;
        QString last;
        for (const char *p = c.presses; *p; ++p)
            if (zstep::step(z, offset, *p == '+' ? 1 : -1))
                last = zstep::fixed(z, 2);
        EXPECT_EQ(last, QLatin1String(c.sent)) << c.start << c.presses;
        EXPECT_EQ(zstep::fixed(offset, 2), QLatin1String(c.shown)) << c.start << c.presses;
    }
    float z = 0.0f, offset = 0.0f;
    zstep::step(z, offset, -1);
    zstep::step(z, offset, +1);
    // An equality test takes -0.0 for 0.0, so the sign bit is checked; a negative zero would reach
    // the board and the label with a minus sign.
    EXPECT_FALSE(std::signbit(z));
    EXPECT_EQ(zstep::fixed(150.0 - -3.0, 2), "153.00");
    EXPECT_EQ(zstep::fixed(-0.3, 1), "-0.3");
}

TEST_F(LevellingTest, Screenshots)
{
    tessaro::ScopedTimeScale fast(kAnsweringBoardScale);
    setMesh({-1, -1, -1, -1, -3, -1, -1, -1, -1});
    for (const char *language : labelfit::kLanguageKeys) {
        labelfit::ScopedLanguage scoped(language);
        AutoCalibration *page = open();
        // open() returns with the notice already up, so the waiting state can be checked and
        // pictured before adjusting() waits it away.
        EXPECT_EQ(labelfit::cutReport(OneLableDialog::instOneLableDialog), "") << language;
        screenshot(QStringLiteral("autocalibration-wait-%1").arg(language), OneLableDialog::instOneLableDialog);
        ASSERT_TRUE(adjusting(page));
        EXPECT_EQ(labelfit::cutReport(page), "") << language;
        screenshot(QStringLiteral("autocalibration-%1").arg(language), page);
        // The page goes while its language is still set, and the next round opens a fresh one.
        delete page;
    }
}

}  // namespace
