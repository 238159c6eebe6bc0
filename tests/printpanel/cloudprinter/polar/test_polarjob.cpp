// One scripted session with the service: jobs downloaded, printed through the
// print entry and the printing page on the simulated board, and steered from
// the service (pause, resume, temperature, cancel), with every step reported.
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/printentry.h"
#include "cloudprinter/polar/polarwiring.h"
#include "polarfixture.h"

#include <QtCore/QPointer>

using namespace polartest;

namespace {

std::string gcode(int moves)
{
    std::string text = "; cloud job\nM104 S200\nM140 S60\nG90\n";
    for (int i = 0; i < moves; ++i)
        text += "G1 X" + std::to_string(i % 50) + " Y" + std::to_string(i % 40) + " E" + std::to_string(i) + ".5 F3000\n";
    return text;
}

std::string printEvent(const std::string &jobId, const std::string &name, const std::string &url)
{
    return R"({"serialNumber":"ZT000001","jobId":")" + jobId + R"(","jobName":")" + name + R"(","gcodeFile":")" +
           url + "\"}";
}

TEST_F(PolarFixture, ScriptedSessionPrintsJobsOnTheBoard)
{
    startPeer();
    makeClient();
    wireStoragePrintRequests();
    wirePolarClientToPrintJob(client);
    connectRegistered();
    g_board->setFilament(true);

    // A job printed to its end.
    const std::string small = gcode(30);
    std::ofstream(m_peer->filesDir() + "/cube.gcode", std::ios::binary) << small;
    ASSERT_TRUE(m_peer->emitEvent("print", printEvent("job-1", "cube", m_peer->url("/files/cube.gcode"))));
    ASSERT_TRUE(waitFor([] { return BuildPrint::instBuildPrint != nullptr; }, 30000));
    EXPECT_EQ(BuildPrint::instBuildPrint->filePathName.toStdString(), tessaro::rootPath("/data/cube.g"));
    EXPECT_EQ(readAll(tessaro::rootPath("/data/cube.g")), small);
    EXPECT_EQ(signals_.lastText("progressShow"), "cube");
    EXPECT_EQ(signals_.count("progressClose"), 1);
    // Preparing is reported before the event's job is taken; Printing names it.
    ASSERT_TRUE(waitFor([&] { return sawStates({2, 3}); }));
    EXPECT_TRUE(reportedJob("job-1", {3}));
    EXPECT_EQ(client->filamentUsed(), 29);  // the last "E" near the end of the file
    ASSERT_TRUE(waitFor([] { return BuildPrint::instBuildPrint == nullptr; }, 60000));
    ASSERT_TRUE(waitFor([&] { return sawStates({2, 3, 7, 0}); }));
    EXPECT_TRUE(reportedJob("job-1", {3, 7}));
    // The Idle after Complete still names the job; the reports after it do not.
    EXPECT_EQ(reportAfter(7)["status"].asInt(), 0);
    EXPECT_EQ(reportAfter(7)["jobId"].asString(), "job-1");
    ASSERT_TRUE(waitFor([&] { return lastStatus()["jobId"].asString().empty(); }));
    EXPECT_EQ(lastStatus()["status"].asInt(), 0);
    EXPECT_EQ(lastStatus()["filamentUsed"].asInt(), 0);

    // A longer job, paused, resumed, re-targeted and cancelled from the service.
    m_peer->clear();
    // Slow before the print starts: pause, resume and cancel need it still running.
    g_board->setCommandTimeUs(2000);
    std::ofstream(m_peer->filesDir() + "/tower.gcode", std::ios::binary) << gcode(20000);
    ASSERT_TRUE(m_peer->emitEvent("print", printEvent("job-2", "jobs/tower.gcode", m_peer->url("/files/tower.gcode"))));
    ASSERT_TRUE(waitFor([] { return BuildPrint::instBuildPrint != nullptr; }, 30000));
    QPointer<BuildPrint> page(BuildPrint::instBuildPrint);
    EXPECT_EQ(page->filePathName.toStdString(), tessaro::rootPath("/data/tower.gcode"));
    ASSERT_TRUE(waitFor([&] { return page && page->isStreamStarted(); }, 30000));

    ASSERT_TRUE(m_peer->emitEvent("pause", R"({"serialNumber":"ZT000001","type":"pause"})"));
    ASSERT_TRUE(waitFor([&] { return page && page->printStatus() == BuildPrint::Paused; }, 30000));
    ASSERT_TRUE(waitFor([&] { return lastStatus()["status"].asInt() == 4; }));

    m_peer->clear();
    ASSERT_TRUE(m_peer->emitEvent("resume", R"({"serialNumber":"ZT000001"})"));
    ASSERT_TRUE(waitFor([&] { return page && page->printStatus() == BuildPrint::Printing; }, 30000));
    ASSERT_TRUE(waitFor([&] { return lastStatus()["status"].asInt() == 3; }));
    EXPECT_EQ(lastStatus()["jobId"].asString(), "job-2");

    ASSERT_TRUE(m_peer->emitEvent("temperature", R"({"serialNumber":"ZT000001","tool0":205,"bed":65})"));
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> l(host.mutex);
        return host.adjusted.size() == 2;
    }));

    // A job offered while this one prints leaves it alone. The service's
    // events are handled in order: once the temperature sent after the offer
    // is taken, the offer has been handled.
    ASSERT_TRUE(m_peer->emitEvent("print", printEvent("job-3", "other.gcode", m_peer->url("/files/cube.gcode"))));
    ASSERT_TRUE(m_peer->emitEvent("temperature", R"({"serialNumber":"ZT000001","tool0":200,"bed":60})"));
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> l(host.mutex);
        return host.adjusted.size() == 4;
    }));
    EXPECT_EQ(client->jobId(), "job-2");
    EXPECT_EQ(client->cloudPrintState(), 3);

    m_peer->clear();
    ASSERT_TRUE(m_peer->emitEvent("cancel", R"({"serialNumber":"ZT000001"})"));
    ASSERT_TRUE(waitFor([] { return BuildPrint::instBuildPrint == nullptr; }, 60000));
    ASSERT_TRUE(waitFor([&] { return sawStates({6, 0}); }));
    ASSERT_TRUE(waitFor([&] { return lastStatus()["jobId"].asString().empty(); }));
    EXPECT_EQ(lastStatus()["status"].asInt(), 0);
    g_board->setCommandTimeUs(100);
    PrintJobReports::install(nullptr);
}

}  // namespace
