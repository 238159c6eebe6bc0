// Host-driven homing against the simulated board's end-stops.
#include "Execute/executegetserialobject.h"
#include "Execute/executereturnhome.h"
#include "serial/boardlink.h"
#include "boardsimulator.h"
#include "platform/timescale.h"
#include "testroot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// Both point at locals of main that are set before RUN_ALL_TESTS, so the tests share one board and
// anything changed on it carries over to the next test.
TestRoot *g_root = nullptr;
boardsim::BoardSimulator *g_board = nullptr;

struct Listener : ReturnHomeListener {
    int done = 0;
    void checkReturnHomeDone() override { ++done; }
};

// M119 and M117 are left out because how many arrive depends on timing; what remains can be
// compared code by code.
std::vector<std::string> motionCodes()
{
    std::vector<std::string> out;
    for (const auto &c : g_board->receivedCodes())
        if (c != "M119" && c != "M117")
            out.push_back(c);
    return out;
}

// A timeout is not reported, so the caller's own expectations must catch it. With a condition that
// stays false this is a fixed wait of ms.
void runEventsUntil(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class HomingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The board outlives each test, so a fault set by an earlier one is taken back first and
        // the trace then starts empty.
        g_board->setFault(boardsim::Fault::EndstopStuck, false);
        g_board->clearTrace();
    }
    tessaro::ScopedTimeScale fast{0.01};
};

TEST_F(HomingTest, FullHomingTouchesZXYTwiceAndTellsOnce)
{
    Listener l;
    ExecuteReturnHome()->setObject(&l);
    ExecuteReturnHome()->returnHome(false);
    // The listener can be told while codes are still queued on the link; without the second
    // condition the trace could be read too early.
    runEventsUntil([&] { return l.done > 0 && BoardLink::instance()->pending() == 0; });
    runEventsUntil([] { return false; }, 50);  // nothing more may follow
    EXPECT_EQ(l.done, 1);
    // Each axis takes six codes: approach, stop, back off, stop, approach again, stop. Z and X
    // approach in the positive direction and Y in the negative.
    EXPECT_EQ(motionCodes(), (std::vector<std::string>{
        "G1 Z1000 F300", "M112", "G1 Z-1000 F300", "M112", "G1 Z1000 F300", "M112",
        "G1 X1000 F2000", "M112", "G1 X-1000 F1000", "M112", "G1 X1000 F1000", "M112",
        "G1 Y-1000 F2000", "M112", "G1 Y1000 F1000", "M112", "G1 Y-1000 F1000", "M112"}));
    // The listener is a local of this test, so the shared homing object must let go of it before
    // it is destroyed.
    ExecuteReturnHome()->setObject(nullptr);
}

TEST_F(HomingTest, ZAloneAndNoListener)
{
    Listener l;
    ExecuteReturnHome()->setObject(&l);
    ExecuteReturnHome()->returnHome(true);
    runEventsUntil([&] { return l.done > 0 && BoardLink::instance()->pending() == 0; });
    EXPECT_EQ(l.done, 1);
    const auto codes = motionCodes();
    EXPECT_EQ(codes.back(), "M112");
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "G1 X1000 F2000"), 0);

    // Without a listener one check runs and the board is stopped.
    ExecuteGetSerialObject()->serial()->serialSendCode("G92 Z0");  // off the end-stop
    runEventsUntil([] { return false; }, 20);
    // 100000 us is 100 ms for each command instead of the usual 200 us; the usual time is put back
    // below because later tests use the same board.
    g_board->setCommandTimeUs(100000);  // the approach is still under way at the check
    g_board->clearTrace();
    ExecuteReturnHome()->setObject(nullptr);
    ExecuteReturnHome()->returnHome(false);
    runEventsUntil([] { return motionCodes().size() >= 2; });
    runEventsUntil([] { return false; }, 50);  // nothing more may follow
    g_board->setCommandTimeUs(200);
    EXPECT_EQ(motionCodes(), (std::vector<std::string>{"G1 Z1000 F300", "M112"}));
}

TEST_F(HomingTest, ClearedListenerStopsAtTheNextCheck)
{
    g_board->setFault(boardsim::Fault::EndstopStuck, true);
    Listener l;
    ExecuteReturnHome()->setObject(&l);
    ExecuteReturnHome()->returnHome(false);
    runEventsUntil([] { return false; }, 50);
    ExecuteReturnHome()->setObject(nullptr);
    // The stop and any check already asked leave the link first; nothing follows them.
    runEventsUntil([] { return BoardLink::instance()->pending() == 0; });
    g_board->clearTrace();
    runEventsUntil([] { return false; }, 100);
    // The unfiltered trace is checked here, since motionCodes would hide an M119 from a poll that
    // is still running.
    EXPECT_TRUE(g_board->receivedCodes().empty());  // polling has ended
    EXPECT_EQ(l.done, 0);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    TestRoot root;
    g_root = &root;
    boardsim::Options o;
    o.root = root.path();
    o.commandTimeUs = 200;
    boardsim::BoardSimulator board(o);
    if (!board.start())
        return 1;
    g_board = &board;
    {
        // The short time scale covers the making of the serial object, which comes after
        // board.start(); each test then brings its own scale.
        tessaro::ScopedTimeScale fast(0.01);
        SerialObject::getInstance(QString::fromStdString(root.path() + "/dev/ttyS1"), 41);
    }
    return RUN_ALL_TESTS();
}
