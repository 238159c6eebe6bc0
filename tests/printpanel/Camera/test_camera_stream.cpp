// The stream server on its own: frames published by hand in a frame block,
// viewers are raw sockets on loopback; a port another program holds is named
// in the log.
#include "Camera/OutputHttp.h"
#include "camera_test_support.h"
#include "platform/timescale.h"
#include "testlimit.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <vector>
#include <csignal>
#include <poll.h>
#include <thread>

using namespace cameratest;

namespace {

// Publishes frames the way the capture thread does.
class Publisher {
public:
    explicit Publisher(global_control_camera &block) : m_block(block) {}
    void publish(const std::string &bytes, timeval stamp)
    {
        publishFrame(m_block, reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), stamp);
    }
    // True when the frame lock could be taken within timeoutMs: no viewer
    // holds it while it sends.
    bool lockWithin(int timeoutMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!m_block.frame_mutex.try_lock()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        m_block.frame_mutex.unlock();
        return true;
    }
    // Publishes a frame and gives the viewers holdMs to take it.
    bool publishFor(const std::string &bytes, timeval stamp, int holdMs)
    {
        publish(bytes, stamp);
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        return lockWithin(1000);
    }
    // Publishes small frames until condition holds (a viewer that has gone
    // is noticed at a failed write).
    bool publishUntil(const std::function<bool()> &condition, int timeoutMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline || !publishFor("frame", {1, 0}, 10))
                return false;
        }
        return true;
    }
    int clients()
    {
        std::lock_guard<std::mutex> lock(m_block.client_mutex);
        return m_block.client_number;
    }

private:
    global_control_camera &m_block;
};

class StreamServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::signal(SIGPIPE, SIG_IGN);
        resetFrameBlock(block);
        server = std::make_unique<OutputHttp>(&block, 0);
        ASSERT_EQ(server->startHttpServerPthread(), 0);
        ASSERT_TRUE(waitUntil([&] { return server->listeningPort() != 0; }, 30000));
        port = server->listeningPort();
    }
    void TearDown() override
    {
        if (server)
            server->stopHttpServerPthread();
        server.reset();
        destroyFrameBlock(block);
    }
    // Waits until n viewers are counted.
    bool viewers(int n) { return waitUntil([&] { return publisher.clients() == n; }, 30000); }

    global_control_camera block{};
    std::unique_ptr<OutputHttp> server;
    Publisher publisher{block};
    unsigned short port = 0;
};

const std::string kHeader =
    "HTTP/1.0 200 OK\r\n"
    "Access-Control-Allow-Origin: *\r\n"
    "Connection: close\r\n"
    "Server: MJPG-Streamer/0.2\r\n"
    "Cache-Control: no-store, no-cache, must-revalidate, pre-check=0, post-check=0, max-age=0\r\n"
    "Pragma: no-cache\r\n"
    "Expires: Mon, 3 Jan 2000 12:34:56 GMT\r\n"
    "Content-Type: multipart/x-mixed-replace;boundary=boundarydonotcross\r\n"
    "\r\n"
    "--boundarydonotcross\r\n";

std::string jpegText(size_t i)
{
    const JpegFrame &frame = testFrames().at(i);
    return std::string(frame.begin(), frame.end());
}

}  // namespace

TEST_F(StreamServerTest, StreamBytesAreHeaderThenPartsWithLengthTimestampAndBoundary)
{
    ASSERT_EQ(kHeader.size(), 335u);
    ASSERT_EQ(OutputHttp::responseHeader(), kHeader);
    StreamClient viewer(port);
    ASSERT_TRUE(viewers(1));
    EXPECT_EQ(viewer.readAtLeast(kHeader.size(), 30000), kHeader);

    const struct {
        timeval stamp;
        const char *shown;
    } stamps[] = {{{12, 5}, "12.000005"}, {{1700000000, 999999}, "1700000000.999999"}, {{0, 0}, "0.000000"}};
    std::string expected = kHeader;
    for (size_t i = 0; i < std::size(stamps); ++i) {
        const std::string frame = jpegText(i);
        publisher.publish(frame, stamps[i].stamp);
        expected += "Content-Type: image/jpeg\r\nContent-Length: " + std::to_string(frame.size()) +
                    "\r\nX-Timestamp: " + stamps[i].shown + "\r\n\r\n" + frame + "\r\n--boundarydonotcross\r\n";
        viewer.readAtLeast(expected.size(), 30000);
        ASSERT_TRUE(publisher.lockWithin(1000));
    }
    EXPECT_EQ(viewer.received(), expected);
}

TEST_F(StreamServerTest, OnlyStreamRequestsAreServed)
{
    const struct {
        const char *request;
        bool served;
    } cases[] = {
        {"GET /?action=stream HTTP/1.0\r\n\r\n", true},
        {"GET /?action=stream&foo=bar HTTP/1.1\r\nHost: printer\r\n\r\n", true},
        {"xx GET /?action=stream", true},
        {"GET / HTTP/1.1\r\n\r\n", false},
        {"GET /?action=snapshot HTTP/1.1\r\n\r\n", false},
        {"get /?action=stream HTTP/1.1\r\n\r\n", false},
        {"GET /?action=str", false},  // the rest of the request never comes
        {"", false},                  // connects and says nothing
    };
    tessaro::ScopedTimeScale fast(0.01);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.request);
        StreamClient client(port, c.request);
        ASSERT_TRUE(client.connected());
        if (c.served) {
            EXPECT_EQ(client.readAtLeast(kHeader.size(), 30000), kHeader);
            client.close();
            ASSERT_TRUE(publisher.publishUntil([&] { return publisher.clients() == 0; }, 30000));
        } else {
            if (c.request[0] == '\0' || std::string(c.request) == "GET /?action=str") {
                // The rest of the request never comes; the server gives up on it.
                EXPECT_TRUE(client.waitClosed(30000));
            } else {
                EXPECT_TRUE(client.waitClosed(30000));
            }
            EXPECT_EQ(client.received(), "");
        }
    }

    // A request that comes in two pieces, a while apart, is served.
    StreamClient split(port, "GET /?action=str");
    ASSERT_TRUE(split.connected());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // lets the first piece be read alone
    const std::string rest = "eam HTTP/1.1\r\nHost: printer\r\n\r\n";
    ASSERT_EQ(::send(split.fd(), rest.data(), rest.size(), MSG_NOSIGNAL), static_cast<ssize_t>(rest.size()));
    EXPECT_EQ(split.readAtLeast(kHeader.size(), 30000), kHeader);
}

TEST_F(StreamServerTest, ThirdViewerIsRefusedAndTheTwoGoOn)
{
    StreamClient first(port), second(port);
    ASSERT_TRUE(viewers(2));
    StreamClient third(port);
    ASSERT_TRUE(third.connected());
    EXPECT_TRUE(third.waitClosed(30000));
    EXPECT_EQ(third.received(), "");

    publisher.publish(jpegText(0), {5, 1});
    EXPECT_EQ(readParts(first, 1, 30000).size(), 1u);
    EXPECT_EQ(readParts(second, 1, 30000).size(), 1u);
    ASSERT_TRUE(publisher.lockWithin(1000));

    // A viewer that leaves frees its slot for the next one.
    first.close();
    ASSERT_TRUE(publisher.publishUntil([&] { return publisher.clients() == 1; }, 30000));
    StreamClient fourth(port);
    ASSERT_TRUE(viewers(2));
    publisher.publish(jpegText(2), {7, 1});
    const auto parts = readParts(fourth, 1, 30000);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].body, jpegText(2));
}

TEST_F(StreamServerTest, ViewerWithoutFramesGetsTheHeaderOnly)
{
    StreamClient viewer(port);
    ASSERT_TRUE(viewers(1));
    ASSERT_EQ(viewer.readAtLeast(kHeader.size(), testsupport::msLeftInTestOrADay()), kHeader);
    // Nothing follows it (a short look: there is no event to wait for).
    viewer.readAtLeast(kHeader.size() + 1, 300);
    EXPECT_EQ(viewer.received(), kHeader);
}

TEST_F(StreamServerTest, StopClosesViewersFreesThePortAndASecondStartDoesNothing)
{
    EXPECT_EQ(server->startHttpServerPthread(), 0);  // already running: no second server
    StreamClient first(port), second(port);
    ASSERT_TRUE(viewers(2));
    EXPECT_EQ(server->stopHttpServerPthread(), 0);
    EXPECT_TRUE(first.waitClosed(30000));
    EXPECT_TRUE(second.waitClosed(30000));
    EXPECT_EQ(publisher.clients(), 0);
    EXPECT_EQ(server->listeningPort(), 0);
    EXPECT_TRUE(portRefuses(port));
}

TEST_F(StreamServerTest, StalledViewerNeitherHoldsTheFrameNorTheOtherViewerAndIsDropped)
{
    tessaro::ScopedSilenceScale stall(1.0);  // viewers get 5 s to take a frame
    StreamClient stalled(port, "GET /?action=stream HTTP/1.0\r\n\r\n", 4096);
    StreamClient reader(port);
    ASSERT_TRUE(viewers(2));

    // Far more than the stalled viewer's socket buffers hold.
    const std::string frame = jpegText(0) + std::string(400000, 'x');
    size_t received = 0;
    for (int i = 0; i < 12; ++i) {
        publisher.publish(frame, {100, i});
        // Generous bounds for a loaded machine: the wait ends as soon as the part is in.
        received = readParts(reader, received + 1, 10000).size();
        // The frame lock is free well before the stalled viewer's 5 s run out,
        // with room for a loaded machine's stall of the sender.
        ASSERT_TRUE(publisher.lockWithin(2000)) << "frame " << i;
    }
    EXPECT_EQ(received, 12u);
    // The stalled viewer was dropped after its bounded time and freed its slot.
    EXPECT_TRUE(waitUntil([&] { return publisher.clients() == 1; }, 30000));
    StreamClient next(port);
    EXPECT_TRUE(viewers(2));
}

// Silent connections wait for their requests beside each other: a viewer that
// comes after three of them is served at once, not after their time each.
TEST_F(StreamServerTest, SilentConnectionsDoNotHoldUpAViewer)
{
    // Their time (10 s here) outlasts what a loaded machine takes to serve the viewer.
    tessaro::ScopedSilenceScale patient(5);
    StreamClient silent1(port, ""), silent2(port, ""), silent3(port, "");
    ASSERT_TRUE(silent1.connected() && silent2.connected() && silent3.connected());
    StreamClient viewer(port);
    ASSERT_TRUE(viewers(1));
    // Served while the first silent connection is still waiting for its request
    // (the server closes it only after its time); one by one, the viewer would
    // have waited for each of them to be given up on first.
    pollfd first{silent1.fd(), POLLIN, 0};
    EXPECT_EQ(::poll(&first, 1, 0), 0) << "the first silent connection was given up on before the viewer came in";
    EXPECT_EQ(viewer.readAtLeast(kHeader.size(), 30000), kHeader);
    // Each silent one is still given up on, with nothing sent to it.
    for (StreamClient *silent : {&silent1, &silent2, &silent3}) {
        EXPECT_TRUE(silent->waitClosed(testsupport::msLeftInTestOrADay()));
        EXPECT_EQ(silent->received(), "");
    }
    publisher.publish(jpegText(1), {3, 0});
    EXPECT_EQ(readParts(viewer, 1, 30000).size(), 1u);
}

namespace {
std::mutex g_logMutex;
std::vector<std::string> g_log;
void keepLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log.push_back(text.toStdString());
}
}  // namespace

TEST(StreamServerPortTaken, TheLogNamesThePortAndWhy)
{
    // Another program holds the port: the printer keeps only its log, not
    // standard error, so the reason must reach the log.
    const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(holder, 1), 0);
    socklen_t length = sizeof address;
    ::getsockname(holder, reinterpret_cast<sockaddr *>(&address), &length);
    const unsigned short taken = ntohs(address.sin_port);

    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    global_control_camera block{};
    resetFrameBlock(block);
    auto server = std::make_unique<OutputHttp>(&block, taken);
    ASSERT_EQ(server->startHttpServerPthread(), 0);
    const std::string expected = "stream port " + std::to_string(taken) + " not listening: Address already in use";
    EXPECT_TRUE(waitUntil(
        [&] {
            std::lock_guard<std::mutex> lock(g_logMutex);
            return std::any_of(g_log.begin(), g_log.end(),
                               [&](const std::string &line) { return line.find(expected) != std::string::npos; });
        },
        testsupport::msLeftInTestOrADay()));
    EXPECT_EQ(server->listeningPort(), 0);
    server->stopHttpServerPthread();
    server.reset();
    destroyFrameBlock(block);
    qInstallMessageHandler(previous);
    ::close(holder);
}
