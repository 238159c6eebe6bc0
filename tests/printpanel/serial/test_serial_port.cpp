// Serial against a scripted peer on a real pseudo-terminal.
#include "platform/timescale.h"
#include "serial/serial.h"
#include "simcore/pty.h"
#include "testroot.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.open()) << peer.errorText();
        port = std::make_unique<Serial>(peer.slavePath());
        ASSERT_EQ(port->open(), 0) << port->errmsg();
    }
    // What the peer has received so far.
    std::string received(int waitMs = 50)
    {
        std::string out;
        char buf[1024];
        struct pollfd p = {peer.masterFd(), POLLIN, 0};
        while (::poll(&p, 1, waitMs) > 0) {
            ssize_t n = ::read(peer.masterFd(), buf, sizeof buf);
            if (n <= 0)
                break;
            out.append(buf, static_cast<size_t>(n));
        }
        return out;
    }
    void peerWrite(const std::string &s) { simcore::writeAll(peer.masterFd(), s.data(), s.size()); }

    tessaro::ScopedTimeScale fast{0.01};
    // The tests of the read time-out itself: its 1 s per read takes 200 ms.
    tessaro::ScopedSilenceScale silence{0.2};
    simcore::PseudoTerminal peer;
    std::unique_ptr<Serial> port;
};

TEST_F(SerialPortTest, FramesUpTo253BytesAndRefusesLonger)
{
    const std::string code(253, 'G');
    EXPECT_EQ(port->send(code), 0);
    const std::string frame = received();
    EXPECT_EQ(frame.size(), 256u);
    EXPECT_EQ(frame, "~" + code + "\r\n");
    EXPECT_EQ(port->codeSent(), frame);

    EXPECT_EQ(port->send(std::string(254, 'G')), -1);
    EXPECT_EQ(port->errmsg(), "message size is too long");
    EXPECT_EQ(received(), "");
}

TEST_F(SerialPortTest, ReplyCompletesOnlyWithThreeBytesEndingInLineFeed)
{
    struct Case { std::vector<std::string> chunks; int result; std::string reply; } cases[] = {
        {{"ok\n"}, 3, "ok\n"},
        {{"\n", "ok 5\n"}, 6, "\nok 5\n"},          // a lone line feed does not complete
        {{"k\n", "x"}, -1, Serial::READ_FAILED_TEXT}, // 3 bytes, but the last is not a line feed
        {{"ok 1\nok 2\n"}, 10, "ok 1\nok 2\n"},     // two lines read together
        {{std::string(512, 'x')}, 512, Serial::READ_FAILED_TEXT},
        {{}, -1, Serial::READ_FAILED_TEXT},          // silent board
    };
    for (const auto &c : cases) {
        port->tcflush();
        std::thread writer([&] {
            for (const auto &chunk : c.chunks) {
                peerWrite(chunk);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        std::string reply;
        int r = port->recv(reply);
        writer.join();
        EXPECT_EQ(r, c.result) << c.reply;
        EXPECT_EQ(reply, c.reply);
    }
}

// A read that brings a whole reply and the start of the next line: the reply
// is handed over at once and the unfinished line waits for its end, in order.
TEST_F(SerialPortTest, ReplyFollowedByUnfinishedLineKeepsBoth)
{
    peerWrite("ok T:210 /210 B:60 /60\nT:2");
    std::string reply;
    EXPECT_EQ(port->recv(reply), 23);
    EXPECT_EQ(reply, "ok T:210 /210 B:60 /60\n");

    peerWrite("11 /210\nok 7");  // the kept start, its end and the start of a third line
    EXPECT_EQ(port->recv(reply), 11);
    EXPECT_EQ(reply, "T:211 /210\n");

    peerWrite("\n");
    EXPECT_EQ(port->recv(reply), 5);
    EXPECT_EQ(reply, "ok 7\n");

    // Lines that are all complete still come as one reply, and a kept start
    // that is never finished is no reply; tcflush drops it with the queues.
    peerWrite("ok 1\nok 2\nok");
    EXPECT_EQ(port->recv(reply), 10);
    EXPECT_EQ(reply, "ok 1\nok 2\n");
    EXPECT_EQ(port->recv(reply), -1);
    EXPECT_EQ(reply, Serial::READ_FAILED_TEXT);
    port->tcflush();
    EXPECT_FALSE(port->holdsUnfinishedLine());
    peerWrite("ok 3\n");
    EXPECT_EQ(port->recv(reply), 5);
    EXPECT_EQ(reply, "ok 3\n");

    // Before its next code the channel drops such a line whole, its rest too.
    peerWrite("ok 4\nT:2");
    EXPECT_EQ(port->recv(reply), 5);
    EXPECT_TRUE(port->holdsUnfinishedLine());
    std::thread rest([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        peerWrite("5 /210\n");
    });
    port->discardLateReply(Serial::READ_TIMEOUT_MS * 500);  // 5 s at this test's time scale
    rest.join();
    EXPECT_FALSE(port->holdsUnfinishedLine());
    peerWrite("ok 5\n");
    EXPECT_EQ(port->recv(reply), 5);
    EXPECT_EQ(reply, "ok 5\n");
}

TEST_F(SerialPortTest, HandshakeAcceptsOnlyAck)
{
    tessaro::ScopedTimeScale realTime(1.0);  // the peer answers within the 1 s wait
    auto readByte = [&] {
        char c = 0;
        struct pollfd p = {peer.masterFd(), POLLIN, 0};
        if (::poll(&p, 1, 2000) > 0 && ::read(peer.masterFd(), &c, 1) == 1)
            return std::string(1, c);
        return std::string();
    };
    std::thread ack([&] {
        EXPECT_EQ(readByte(), "A");
        peerWrite("\x06");
    });
    EXPECT_EQ(port->dumpBoot(), 0);
    ack.join();

    std::thread nak([&] {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(readByte(), "A");
            peerWrite("\x15");
        }
    });
    EXPECT_EQ(port->dumpBoot(), -1);
    nak.join();
}

TEST_F(SerialPortTest, OpenAndCloseAreIdempotent)
{
    EXPECT_EQ(port->open(), 0);
    EXPECT_EQ(port->close(), 0);
    EXPECT_EQ(port->close(), 0);
    EXPECT_EQ(port->send("M105"), -1);  // closed: nothing written
    EXPECT_EQ(port->open(), 0);
    EXPECT_EQ(port->send("M105"), 0);
    EXPECT_EQ(received(), "~M105\r\n");

    Serial missing("/nonexistent/tty");
    EXPECT_EQ(missing.open(), -1);
    EXPECT_EQ(missing.errmsg(), "No such file or directory");
}

}  // namespace
