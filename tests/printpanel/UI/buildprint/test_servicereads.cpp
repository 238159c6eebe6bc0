// What the service threads (LAN, clouds) read of the print: the state the GUI
// thread publishes, never the page; and the built-in job host's cache, asked
// from many threads at once.
#include "serial/boardlink.h"
#include "jobsupport.h"

#include "UI/buildprint/screenstate.h"
#include "platform/timescale.h"

#include <future>
#include <thread>

namespace {

using namespace jobtest;

ScreenState readFromAnotherThread()
{
    return std::async(std::launch::async, [] { return screenstate::current(); }).get();
}

TEST_F(JobTest, ThePagePublishesItsFileForTheServicesFromItsMakingToItsDeletion)
{
    const std::string path = plainJob("published.gcode", 5);
    QPointer<BuildPrint> page = openJob(path);
    ASSERT_FALSE(closed(page));
    ScreenState seen = readFromAnotherThread();
    EXPECT_TRUE(seen.printPageOpen);
    EXPECT_EQ(seen.printFilePath, QString::fromStdString(path));

    ASSERT_TRUE(waitFor([&] { return closed(page); }));
    closeNotices();
    seen = readFromAnotherThread();
    EXPECT_FALSE(seen.printPageOpen);
    EXPECT_TRUE(seen.printFilePath.isEmpty());
    EXPECT_EQ(seen.printBuildTime, 0);
}

TEST_F(JobTest, TheBuiltInHostAsksTheBoardOnceWhenManyThreadsAskAtOnce)
{
    // The host asks through the board link: count once the link has nothing left.
    auto drained = [] { return waitFor([] { return BoardLink::instance()->pending() == 0; }, 60000); };
    // What the last case left on the link ends at the fixture's waits, not at
    // the thousandfold ones below.
    ASSERT_TRUE(drained());
    // The poll interval becomes minutes long: only the first asker may send "M105".
    tessaro::ScopedTimeScale slow(1000);
    ChannelPrintJobHost host;
    auto polls = [] {
        const std::vector<std::string> codes = g_board->receivedCodes();
        return std::count(codes.begin(), codes.end(), std::string("M105"));
    };
    const auto before = polls();
    std::vector<std::thread> askers;
    for (int i = 0; i < 8; ++i)
        askers.emplace_back([&host] {
            host.getCurrentExtruderTemp();
            host.getTargetPlatformTemp();
        });
    for (std::thread &t : askers)
        t.join();
    ASSERT_TRUE(drained());
    EXPECT_EQ(polls() - before, 1);
}

}  // namespace
