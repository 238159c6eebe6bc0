// The wired main window on the simulated board, at the edges of the print
// loop's rules: a file's heat wait whose heater sits a degree or two short of
// its target is waited for past the silence limit; a stuck buffer-ready line
// with the file's "M109" still behind moves in the board's queue ends told; a
// confirmed cancel of a long print adds only the print's own filament and
// never shows 0 degrees; a slicer's heat-up or move asked while the board is
// silent is answered as failed at once and never reaches the board later.
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "Dialog/onebuttondialog.h"
#include "Dialog/onelabledialog.h"
#include "Dialog/twobuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "Files/settingsfiles.h"
#include "UI/buildprint/buildprint.h"
#include "UI/main/startup.h"
#include "UI/mainwindow/mainwindow.h"
#include "boardchannel.h"
#include "lan_client.h"
#include "platform/timescale.h"
#include "printpagefaults.h"
#include "serial/boardlink.h"
#include "serial/printjob.h"
#include "src/NetworkServer.h"
#include "wifiDevice/serverlistener.h"

namespace {

using boardsim::Fault;
using Codes = std::vector<std::string>;
using Clock = std::chrono::steady_clock;
using namespace printfaults;

// A job of `moves` moves with the file's own "M109 S230" before move `waitAt`.
std::string heatWaitJob(const std::string &name, int moves, int waitAt)
{
    std::string text = "; test job\nM104 S200\nM140 S60\nG90\n";
    for (int i = 0; i < moves; ++i) {
        if (i == waitAt)
            text += "M109 S230\n";
        text += move(i) + "\n";
    }
    const std::string path = *g_root / ("/data/" + name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Milliseconds of real time since `since`.
int64_t msSince(Clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
}

class PrintLoopFaultsTest : public WiredWindowSuite<::testing::Test> {
protected:
    void SetUp() override
    {
        resetBoard();
        g_channel->serialCheckCode("M112");
        g_channel->serialSendCode("G4 P0");
        g_board->clearTrace();
    }
    void TearDown() override { leaveScenario(); }
};

TEST_F(PrintLoopFaultsTest, AHeatWaitShortOfItsTargetPastTheSilenceLimitIsWaitedFor)
{
    // The silence limit is what is at stake: a minute at a twentieth, three
    // seconds. The other waits at a fifth: a reply late on a loaded machine is
    // still a reply.
    tessaro::ScopedSilenceScale silence(0.05);
    tessaro::ScopedTimeScale fast(0.2);
    // From the move before the file's "M109" on, the heaters keep the
    // temperature they are set to: the board holds its queue for the wait.
    g_board->setFaultAt(move(29), Fault::HeatersCold, true);
    window->slot_ThreadM23(QString::fromStdString(heatWaitJob("short.gcode", 200, 30)));
    QPointer<BuildPrint> page = BuildPrint::instBuildPrint;
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([] { return g_board->heatWaitHolding(); }, 120000)) << noticeText().toStdString();
    const double target = g_board->nozzleTarget();
    // Two degrees short, and there it stays for twice the silence limit.
    g_board->setTemperatures(target - 2, g_board->bedTarget());
    const auto shortSince = Clock::now();
    const int64_t limit = tessaro::silenceScaledMs(SerialObject::STALL_LIMIT_MS);
    waitFor([&] { return page.isNull() || !noticeText().isEmpty() || msSince(shortSince) > 2 * limit; }, 120000);
    ASSERT_TRUE(page) << noticeText().toStdString();
    EXPECT_TRUE(noticeText().isEmpty()) << noticeText().toStdString();
    EXPECT_TRUE(g_board->heatWaitHolding());
    // The page names the heater it waits for.
    EXPECT_TRUE(waitFor([&] { return page && caption(page).startsWith(QStringLiteral("Heating extruder...")); }))
        << caption(page).toStdString();
    EXPECT_FALSE(received(move(60)));

    // The last two degrees: the print goes on to its end.
    g_board->setTemperatures(target, g_board->bedTarget());
    ASSERT_TRUE(waitFor([&] { return page.isNull(); }, 120000)) << noticeText().toStdString();
    EXPECT_EQ(noticeText(), "Build completed!");
    EXPECT_TRUE(received(move(199)));
}

TEST_F(PrintLoopFaultsTest, AStuckLineWithTheFilesHeatWaitStillQueuedEndsTold)
{
    tessaro::ScopedSilenceScale silence(0.05);
    tessaro::ScopedTimeScale fast(0.2);
    // From move 30 on the board carries out nothing and its buffer-ready line
    // stays up: the "M109" four lines later is taken but never begun. Before
    // that it carries out each line at once (1 us), so its queue has room for them.
    g_board->setCommandTimeUs(1);
    g_board->setFaultAt(move(30), Fault::BusyStuck, true);
    g_board->setFaultAt(move(30), Fault::QueueHeld, true);
    window->slot_ThreadM23(QString::fromStdString(heatWaitJob("stuckwait.gcode", 200, 34)));
    QPointer<BuildPrint> page = BuildPrint::instBuildPrint;
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([] { return received([](const std::string &c) { return c.rfind("M109 S", 0) == 0; }); },
                        120000));
    const double startTarget = g_board->nozzleTarget();
    ASSERT_TRUE(waitFor([] { return noticeText() == "Print failed:\nThe printer stopped answering"; }, 120000))
        << noticeText().toStdString();
    // The board never began the wait: its target stayed the start's.
    EXPECT_EQ(startTarget, 200 - FILESNAMESPACE::NozzleTempDifferentFile()->getNozzleTempDifferent());
    EXPECT_FALSE(received(move(60)));
    ASSERT_TRUE(waitFor([&] { return page.isNull() && BoardLink::instance()->pending() == 0; }));
    g_board->setFault(Fault::QueueHeld, false);
    EXPECT_TRUE(waitFor([] { return g_board->nozzleTarget() == 0 && g_board->bedTarget() == 0; }, 10000));
}

// A job that extrudes 5 mm a line, `lines` lines.
std::string extrudingJob(const std::string &name, int lines)
{
    std::string text = "; test job\nM104 S200\nM140 S60\nG90\nG92 E0\n";
    for (int i = 0; i < lines; ++i)
        text += "G1 X" + std::to_string(i % 50) + " Y" + std::to_string(i % 40) + " E" + std::to_string(5 * i) +
                " F3000\n";
    const std::string path = *g_root / ("/data/" + name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The largest extruder position among the board's "M114" replies so far.
double largestReportedE()
{
    double most = -1;
    for (const boardsim::TraceEntry &e : g_board->trace()) {
        const auto at = e.text.find(" A:");
        if (!e.fromHost && e.text.rfind("ok X:", 0) == 0 && at != std::string::npos)
            most = std::max(most, std::atof(e.text.c_str() + at + 3));
    }
    return most;
}

TEST_F(PrintLoopFaultsTest, ACancelPastNineHundredMillimetresAddsOnlyThePrintsOwnFilament)
{
    // Real waits: a late reply must stay well within the read time-out.
    tessaro::ScopedTimeScale real(1.0);
    const int totalBefore = FILESNAMESPACE::FilamentCumutive()->getFilamentCumutive();
    g_board->setCommandTimeUs(20000);
    // Every temperature the window shows once the print runs.
    int lowestNozzle = 1000, lowestBed = 1000;
    bool watching = false;
    // Disconnected with this scope, however the test ends.
    QObject watch;
    QObject::connect(window, &MainWindow::sig_statusUpdated, &watch, [&] {
        if (!watching)
            return;
        lowestNozzle = std::min(lowestNozzle, window->getCurrentExtruderTemp());
        lowestBed = std::min(lowestBed, window->getCurrentPlatformTemp());
    });
    window->slot_ThreadM23(QString::fromStdString(extrudingJob("long.gcode", 400)));
    QPointer<BuildPrint> page = BuildPrint::instBuildPrint;
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([&] { return page && page->isStreamStarted(); }));
    watching = true;
    // A tick has read the extruder past 900 mm.
    ASSERT_TRUE(waitFor([] { return largestReportedE() > 900; }, 120000));
    // Every reply now takes a while: the cancel comes in the middle of a tick.
    g_board->setLateReplyMs(1000);
    g_board->setFault(Fault::LateReplies, true);
    const auto ticks = [] {
        const Codes c = g_board->receivedCodes();
        return std::count(c.begin(), c.end(), "M113");
    };
    const auto before = ticks();
    ASSERT_TRUE(waitFor([&] { return ticks() > before; }));
    stopWithYes(page);
    // The cancel is under way (its notice may come and go between two looks).
    ASSERT_TRUE(waitFor([&] { return waitText() == "Cancelling Build..." || page.isNull(); }, 30000));
    g_board->setFault(Fault::LateReplies, false);
    ASSERT_TRUE(waitFor([&] { return page.isNull() && BoardLink::instance()->pending() == 0; }, 120000));
    // The first idle tick adds what the print used, once.
    ASSERT_TRUE(waitFor([&] { return FILESNAMESPACE::FilamentCumutive()->getFilamentCumutive() != totalBefore; }));
    watching = false;
    const double used = largestReportedE();
    const int added = FILESNAMESPACE::FilamentCumutive()->getFilamentCumutive() - totalBefore;
    EXPECT_GT(added, 900);
    EXPECT_LE(added, used + 1) << "the board's extruder never went past " << used << " mm";
    EXPECT_GT(lowestNozzle, 0);
    EXPECT_GT(lowestBed, 0);
}

TEST_F(PrintLoopFaultsTest, ASlicersHeatUpAndMoveDuringSilenceFailAtOnceAndNeverReachTheBoard)
{
    tessaro::ScopedTimeScale fast(0.2);
    tessaro::ScopedSilenceScale silence(0.2);
    ASSERT_TRUE(waitFor([] { return window->serverListener != nullptr; }));
    Slicer slicer(window->serverListener);
    ASSERT_TRUE(slicer.started);
    // The board falls silent; the window's tick finds it out.
    g_board->setFault(Fault::Silent, true);
    ASSERT_TRUE(waitFor([] { return g_channel->boardSilent(); }));
    struct Case {
        const char *command;
        const char *head;
    } cases[] = {{"M140 S77", "CMD M140 "}, {"M104 S177", "CMD M104 "}, {"G1 X33 Y22 F3000", "CMD G1 "}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        const std::string reply = slicer.ask(c.command);
        // Answered while the board is still silent: nobody waited for it.
        EXPECT_EQ(reply.rfind(c.head, 0), 0u) << reply;
        EXPECT_NE(reply.find("send failed."), std::string::npos) << reply;
        // Nothing waits on the link for the board but the tick's one probe.
        EXPECT_LE(BoardLink::instance()->pending(), 1);
    }
    EXPECT_TRUE(g_channel->boardSilent());

    // It answers again: the tick notices, and a whole tick goes by.
    const size_t mark = g_board->receivedCodes().size();
    g_board->setFault(Fault::Silent, false);
    ASSERT_TRUE(waitFor([&] {
        const Codes c = g_board->receivedCodes();
        return !g_channel->boardSilent() && std::find(c.begin() + static_cast<long>(mark), c.end(), "M105") != c.end();
    }));
    ASSERT_TRUE(waitFor([] { return BoardLink::instance()->pending() == 0; }));
    std::string all;
    for (const std::string &c : g_board->receivedCodes())
        all += c + " | ";
    EXPECT_FALSE(received([](const std::string &c) { return c.find("S77") != std::string::npos; })) << all;
    EXPECT_FALSE(received([](const std::string &c) { return c.find("X33") != std::string::npos; })) << all;
    EXPECT_NE(g_board->bedTarget(), 77);
    EXPECT_EQ(g_board->nozzleTarget(), 0);
    // Once it answers, the slicer's requests go through again.
    EXPECT_EQ(slicer.ask("M140 S0").find("send failed."), std::string::npos);
}

}  // namespace
