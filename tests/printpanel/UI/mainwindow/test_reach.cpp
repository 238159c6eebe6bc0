// The internet-reachability probe against a local HTTP server and loopback
// ICMP targets, and the first-online actions through the real main window.
#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Files/cameraswitchfile.h"
#include "UI/mainwindow/mainwindow.h"
#include "platform/process.h"
#include "platform/timescale.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path &path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path &path, const std::string &text)
{
    std::ofstream(path) << text;
}

// probe_server.py on a free loopback port, serving the files of its folder.
class ProbeServer {
public:
    ProbeServer()
    {
        m_dir = fs::temp_directory_path() / ("probe-" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "files");
        m_process.start({"python3", PROBE_SERVER_SCRIPT, (m_dir / "files").string(), (m_dir / "port").string(),
                         (m_dir / "requests").string()});
        // The script writes the file whole once it listens; a loaded machine
        // may take many seconds to start Python, and the bound only ends a
        // failed start.
        QTest::qWaitFor([this] { return fs::exists(m_dir / "port"); }, 120000);
        m_port = std::atoi(readFile(m_dir / "port").c_str());
    }
    ~ProbeServer()
    {
        m_process.kill(SIGTERM);
        m_process.wait(5000);
        fs::remove_all(m_dir);
    }
    int port() const { return m_port; }
    std::string url(const std::string &name) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + "/" + name;
    }
    void serve(const std::string &name, const std::string &body) { writeFile(m_dir / "files" / name, body); }
    int requestCount(const std::string &name) const
    {
        std::istringstream log(readFile(m_dir / "requests"));
        int n = 0;
        for (std::string line; std::getline(log, line);)
            n += line == "/" + name;
        return n;
    }

private:
    fs::path m_dir;
    tessaro::Process m_process;
    int m_port = 0;
};

const char *kGeoGood = R"({"country":"X","regionName":"Y","timezone":"Z"})";
const char *kGeoNoTimezone = R"({"country":"X","regionName":"Y"})";
const char *kVersionGood = R"({"version":"1.3.8","buildtime":"20230801"})";

class ReachabilityTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const char *proxy : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
            ::unsetenv(proxy);
        // The probe's HTTP time-outs (10 s) at half: the local server, a Python
        // program, must answer within them on a loaded machine, or a pass falls
        // through to the next target and the cases' request counts are off.
        scale = new tessaro::ScopedTimeScale(0.5);
        server = new ProbeServer();
        netifFile = fs::temp_directory_path() / ("probe-netif-" + std::to_string(::getpid()));
        writeFile(netifFile, "eth0 - -\n");
        ::setenv("TESSARO_NETIF_FILE", netifFile.c_str(), 1);
        // Nothing is served yet: no pass can succeed before a test asks for it.
        MainWindow::probeTargets = {server->url("geo"), server->url("version"), {}};
        window = new MainWindow(nullptr);
    }
    static void TearDownTestSuite()
    {
        delete window;
        window = nullptr;
        MainWindow::probeTargets = {};
        ::unsetenv("TESSARO_NETIF_FILE");
        fs::remove(netifFile);
        delete server;
        delete scale;
    }
    static void tick()
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(window, "updateStatus"));
    }

    static tessaro::ScopedTimeScale *scale;
    static ProbeServer *server;
    static fs::path netifFile;
    static MainWindow *window;
};
tessaro::ScopedTimeScale *ReachabilityTest::scale = nullptr;
ProbeServer *ReachabilityTest::server = nullptr;
fs::path ReachabilityTest::netifFile;
MainWindow *ReachabilityTest::window = nullptr;

TEST(PingOutput, LossUpToEightyPercentCountsAsReachable)
{
    struct Case {
        const char *output;
        bool reachable;
    } cases[] = {
        {"5 packets transmitted, 5 received, 0% packet loss, time 4005ms", true},
        {"5 packets transmitted, 1 received, 80% packet loss, time 4005ms", true},
        {"5 packets transmitted, 0 received, 100% packet loss, time 4093ms", false},
        {"ping: connect: Network is unreachable", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MainWindow::pingOutputReachable(c.output), c.reachable) << c.output;
}

TEST(PingOutput, PingReachesLoopbackThroughItsArgumentVector)
{
    EXPECT_TRUE(MainWindow::pingCheckNetwork("127.0.0.1"));
}

TEST_F(ReachabilityTest, OnePassTriesTheTargetsInOrderUntilOneSucceeds)
{
    ASSERT_GT(server->port(), 0);
    struct Case {
        const char *name;
        const char *geo, *version;  // nullptr: not served (404)
        bool withIcmp, reachable;
        int versionAsked;
    } cases[] = {
        {"geolocation", kGeoGood, kVersionGood, false, true, 0},
        {"geolocation without timezone, version document", kGeoNoTimezone, kVersionGood, false, true, 1},
        {"version document without buildtime", nullptr, R"({"version":"1"})", false, false, 1},
        {"both HTTP fail, loopback ICMP", nullptr, nullptr, true, true, 1},
        {"everything fails", nullptr, nullptr, false, false, 1},
    };
    for (const Case &c : cases) {
        server->serve("geo", c.geo ? c.geo : "");
        server->serve("version", c.version ? c.version : "");
        auto targets = MainWindow::probeTargets;
        targets.geoUrl = server->url(c.geo ? "geo" : "missing-geo");
        targets.versionUrl = server->url(c.version ? "version" : "missing-version");
        targets.icmp.clear();
        if (c.withIcmp)
            targets.icmp = {{"loop", "127.0.0.1"}};
        MainWindow::ProbeTargets saved = MainWindow::probeTargets;
        MainWindow::probeTargets = targets;
        window->setInternetReachable(false);
        const int before = server->requestCount(c.version ? "version" : "missing-version");
        EXPECT_EQ(window->probeInternet(), c.reachable) << c.name;
        EXPECT_EQ(window->internetIsReachable(), c.reachable) << c.name;
        EXPECT_EQ(server->requestCount(c.version ? "version" : "missing-version") - before, c.versionAsked) << c.name;
        MainWindow::probeTargets = saved;
    }
}

TEST_F(ReachabilityTest, FirstOnlineActionsRunOnceAfterTheProbeSucceeds)
{
    std::atomic<int> firmwareChecks{0}, cloudStarts{0};
    std::atomic<bool> firmwareBeforeCloud{true};
    window->firmwareCheck = [&] { ++firmwareChecks; };
    window->startCloudPrinter = [&] {
        firmwareBeforeCloud = firmwareBeforeCloud && firmwareChecks == 1;
        ++cloudStarts;
    };
    FILESNAMESPACE::cameraSwitchFile()->setCameraMode(QStringLiteral("MANUAL"));
    FILESNAMESPACE::cameraSwitchFile()->setCameraSwitch(QStringLiteral("ON"));
    QSignalSpy cameraTried(window, &MainWindow::sig_noticeNoFindCamera);
    window->setInternetReachable(false);
    server->serve("geo", kGeoNoTimezone);
    server->serve("version", kVersionGood);
    MainWindow::probeTargets = {server->url("geo"), server->url("version"), {}};

    // An address comes: the tick asks for a probe, the probe thread finds the
    // internet, and the next tick starts the first-online actions.
    writeFile(netifFile, "eth0 127.0.0.2 -\n");
    const int versionAsked = server->requestCount("version");
    ASSERT_TRUE(QTest::qWaitFor([&] {
        tick();
        return window->internetIsReachable();
    }, 30000));
    EXPECT_GT(server->requestCount("version"), versionAsked);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        tick();
        return cloudStarts > 0;
    }, 30000));
    EXPECT_EQ(firmwareChecks, 1);
    EXPECT_TRUE(firmwareBeforeCloud);
    EXPECT_EQ(window->statusIcon("wifi_status"), QLatin1String("top_Ethernet.png"));
    // The chosen camera was opened (none is attached, so it reports none found).
    EXPECT_TRUE(QTest::qWaitFor([&] { return cameraTried.count() > 0; }, 30000));

    // A new address asks for a new pass, which runs, but no action repeats.
    writeFile(netifFile, "eth0 127.0.0.3 -\n");
    const int asked = server->requestCount("geo");
    ASSERT_TRUE(QTest::qWaitFor([&] {
        tick();
        return server->requestCount("geo") > asked;
    }, 30000));
    for (int i = 0; i < 5; ++i) {
        tick();
        QTest::qWait(50);
    }
    EXPECT_EQ(firmwareChecks, 1);
    EXPECT_EQ(cloudStarts, 1);
    window->firmwareCheck = nullptr;
    window->startCloudPrinter = nullptr;
}

}  // namespace
