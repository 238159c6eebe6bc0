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
