// The discovery responder, exercised inside two network namespaces that this
// test creates and removes: the responder's side with the interface "eth0",
// and the slicer's side on the other end of a veth pair. The machine's own
// network is never touched: only helper threads enter the namespaces.
#include "src/Multicast.h"
#include "fixturetool.h"
#include "platform/process.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <sstream>
#include <fcntl.h>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sched.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using ztsdk::Multicast;

namespace {

constexpr uint16_t kUdpPort = 19000;
constexpr uint16_t kTcpPort = 8899;
constexpr uint16_t kVid = 0x2E8A;
constexpr uint16_t kPid = 0x0008;
const char *const kPrinterAddress = "10.231.0.1";
const char *const kSlicerAddress = "10.231.0.2";

// The first failure of a tool that sets up the namespaces: which, and what it printed.
std::string g_setupFailure;

bool run(const std::vector<std::string> &argv)
{
    const testsupport::ToolRun r = testsupport::runTool(argv);
    if (!r.ok() && g_setupFailure.empty())
        g_setupFailure = r.failure;
    return r.ok();
}

// Runs fn on a fresh thread that has entered the named network namespace.
template <typename Fn>
auto inNamespace(const std::string &ns, Fn fn) -> decltype(fn())
{
    decltype(fn()) result{};
    std::thread worker([&] {
        int fd = ::open(("/var/run/netns/" + ns).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || setns(fd, CLONE_NEWNET) != 0) {
            ADD_FAILURE() << "cannot enter namespace " << ns;
            if (fd >= 0)
                ::close(fd);
            return;
        }
        ::close(fd);
        result = fn();
    });
    worker.join();
    return result;
}

class DiscoveryTest : public ::testing::Test {
protected:
    // Namespaces left by an earlier run that crashed (its process is gone).
    static void removeStale()
    {
        tessaro::ProcessOptions options;
        options.captureOutput = true;
        std::istringstream list(testsupport::runTool({"ip", "netns", "list"}, options).result.output);
        std::string line;
        while (std::getline(list, line)) {
            const std::string name = line.substr(0, line.find(' '));
            if (name.rfind("ztsdk-", 0) != 0 || name.size() < 9)
                continue;
            const std::string rest = name.substr(8);
            const pid_t owner = static_cast<pid_t>(std::atol(rest.c_str()));
            if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH)
                run({"ip", "netns", "del", name});
        }
    }

    static void SetUpTestSuite()
    {
        removeStale();
        g_setupFailure.clear();
        std::random_device random;
        const std::string tag = std::to_string(getpid()) + "-" + std::to_string(random() % 100000);
        printerNs = "ztsdk-p-" + tag;
        slicerNs = "ztsdk-s-" + tag;
        ready = run({"ip", "netns", "add", printerNs}) && run({"ip", "netns", "add", slicerNs})
                && run({"ip", "-n", printerNs, "link", "add", "eth0", "type", "veth", "peer", "name", "slicer0",
                        "netns", slicerNs})
                && run({"ip", "-n", printerNs, "addr", "add", std::string(kPrinterAddress) + "/24", "dev", "eth0"})
                && run({"ip", "-n", printerNs, "link", "set", "eth0", "up"})
                && run({"ip", "-n", printerNs, "link", "add", "eth1", "type", "veth", "peer", "name", "eth1peer"})
                && run({"ip", "-n", printerNs, "link", "set", "eth1", "up"})
                && run({"ip", "-n", printerNs, "link", "set", "eth1peer", "up"})
                && run({"ip", "-n", slicerNs, "addr", "add", std::string(kSlicerAddress) + "/24", "dev", "slicer0"})
                && run({"ip", "-n", slicerNs, "link", "set", "slicer0", "up"})
                && run({"ip", "-n", slicerNs, "route", "add", "224.0.0.0/4", "dev", "slicer0"});
    }
    static void TearDownTestSuite()
    {
        run({"ip", "netns", "del", printerNs});
        run({"ip", "netns", "del", slicerNs});
    }
    void SetUp() override
    {
        ASSERT_TRUE(ready) << "could not set up the network namespaces " << printerNs << " and " << slicerNs << ": "
                           << g_setupFailure;
    }

    // Starts the responder from inside the printer's namespace, so its sockets live there.
    int startIn(Multicast &responder, const std::string &if1, const std::string &if2 = "")
    {
        return inNamespace(printerNs, [&] { return responder.start(if1, if2) + 1000; }) - 1000;
    }

    // Sends one datagram from the slicer's side and collects the replies that
    // arrive within waitMs (unless given, as long as the test's own limit
    // allows: the first reply is awaited), and within a short while after the
    // first one (a duplicate answer would come right behind it).
    std::vector<std::string> ask(const std::string &to, const std::string &payload, int waitMs = -1)
    {
        if (waitMs < 0)
            waitMs = testsupport::msLeftInTestOrADay();
        return inNamespace(slicerNs, [&] {
            std::vector<std::string> replies;
            int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            struct sockaddr_in target {};
            target.sin_family = AF_INET;
            target.sin_port = htons(kUdpPort);
            inet_pton(AF_INET, to.c_str(), &target.sin_addr);
            ::sendto(fd, payload.data(), payload.size(), 0, reinterpret_cast<struct sockaddr *>(&target),
                     sizeof target);
            auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
            for (;;) {
                int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                deadline - std::chrono::steady_clock::now())
                                                .count());
                struct pollfd entry {fd, POLLIN, 0};
                if (left <= 0 || ::poll(&entry, 1, left) <= 0)
                    break;
                char buffer[2048];
                ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n >= 0)
                    replies.emplace_back(buffer, static_cast<size_t>(n));
                if (replies.size() == 1)
                    deadline = std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(300));
            }
            ::close(fd);
            return replies;
        });
    }

    static std::string expectedReply(const std::string &name, uint8_t status)
    {
        std::string bytes(140, '\0');
        bytes.replace(0, std::min<size_t>(name.size(), 128), name.substr(0, 128));
        auto put = [&](size_t at, uint16_t value) {
            bytes[at] = static_cast<char>(value >> 8);
            bytes[at + 1] = static_cast<char>(value & 0xFF);
        };
        put(132, kTcpPort);
        put(134, kVid);
        put(136, kPid);
        put(138, status);
        return bytes;
    }

    static std::string printerNs;
    static std::string slicerNs;
    static bool ready;
};

std::string DiscoveryTest::printerNs;
std::string DiscoveryTest::slicerNs;
bool DiscoveryTest::ready = false;

}  // namespace

TEST_F(DiscoveryTest, AnswersEveryGroupDatagramWithTheRecord)
{
    Multicast responder("Tessaro-3 lab", kVid, kPid, kTcpPort, kUdpPort);
    ASSERT_EQ(startIn(responder, "eth0"), 0);

    struct Case {
        const char *name;
        std::string printerName;
        Multicast::ConnectStatus status;
        uint8_t sent;
        std::string payload;
    };
    const std::vector<Case> cases = {
        {"empty request", "Tessaro-3 lab", Multicast::StatusNone, 0, ""},
        {"slicer on wlan0", "Tessaro-3 lab", Multicast::StatusWlan, 2, "discover"},
        {"slicer on eth0", "Tessaro-3 lab", Multicast::StatusEth, 3, std::string(3000, 'q')},
        {"unknown status sent as 0", "Tessaro-3 lab", static_cast<Multicast::ConnectStatus>(7), 0, "x"},
        {"name of exactly 128 bytes", std::string(128, 'N'), Multicast::StatusConnected, 1, "x"},
        {"longer name is cut", std::string(200, 'L'), Multicast::StatusNone, 0, "x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        responder.setPrinterName(c.printerName);
        responder.setStatus(c.status);
        auto replies = ask(Multicast::kGroup, c.payload);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0], expectedReply(c.printerName, c.sent));
    }

    // Sent to the printer's own address, not to the group: no answer.
    EXPECT_TRUE(ask(kPrinterAddress, "x", 500).empty());
    // Starting again while it runs is refused.
    EXPECT_EQ(startIn(responder, "eth0"), -1);
    responder.stop();
    EXPECT_TRUE(ask(Multicast::kGroup, "x", 500).empty());
    // And it comes back after a restart.
    ASSERT_EQ(startIn(responder, "eth0"), 0);
    EXPECT_EQ(ask(Multicast::kGroup, "x").size(), 1u);
}

TEST_F(DiscoveryTest, TwoEqualInterfaceNamesOpenOneSocket)
{
    Multicast responder("P", kVid, kPid, kTcpPort, kUdpPort);
    ASSERT_EQ(startIn(responder, "eth0", "eth0"), 0);
    EXPECT_EQ(ask(Multicast::kGroup, "x").size(), 1u);
}

TEST_F(DiscoveryTest, StartFailsWithoutAnAddressOrAName)
{
    Multicast responder("P", kVid, kPid, kTcpPort, kUdpPort);
    EXPECT_EQ(startIn(responder, "", ""), -1);
    EXPECT_EQ(startIn(responder, "eth1"), -1);      // up, but without an IPv4 address
    EXPECT_EQ(startIn(responder, "nosuch9"), -1);
    responder.stop();
    ASSERT_EQ(startIn(responder, "eth0"), 0);
    EXPECT_EQ(ask(Multicast::kGroup, "").size(), 1u);
}

TEST(MulticastOptionsTest, SocketOptionsRoundTrip)
{
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(Multicast::setTTL(fd, 2), 0);
    EXPECT_EQ(Multicast::getTTL(fd), 2);
    EXPECT_EQ(Multicast::setLoop(fd, false), 0);
    EXPECT_EQ(Multicast::getLoop(fd), 0);
    EXPECT_FALSE(Multicast::multicastSupported(fd, "nosuch9"));
    ::close(fd);
}
