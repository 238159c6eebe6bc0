// The command channel against the simulated board over a real pseudo-terminal.
#include "boardchannel.h"
#include "platform/timescale.h"
#include "serial/serialobject.h"
#include "testroot.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <pthread.h>
#include <thread>

namespace {

using boardsim::Fault;

const auto *g_env = ::testing::AddGlobalTestEnvironment(new BoardChannelEnvironment([](boardsim::Options &o) {
    o.queueCapacity = 4;
    o.commandTimeUs = 300;
}));

class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (Fault f : {Fault::Silent, Fault::LateReplies, Fault::NoDigits, Fault::NoLineEnd,
                        Fault::BusyStuck, Fault::CreditsZero, Fault::EndstopStuck, Fault::HeatersCold})
            g_board->setFault(f, false);
        g_board->setCommandTimeUs(300);
        g_board->setHeatRate(0);
        g_channel->serialCheckCode("M112");
        g_channel->serialSendCode("G4 P0");  // refreshes the credit count after the stop
        g_board->clearTrace();
    }
    tessaro::ScopedTimeScale fast{0.01};
};

TEST_F(ChannelTest, OpensOnceWithHandshakeAndIgnoresLaterPaths)
{
    EXPECT_EQ(SerialObject::getInstance("/dev/other", 41), g_channel);
    EXPECT_EQ(SerialObject::getDevPath(), QString::fromStdString(g_root->path() + "/dev/ttyS1"));
    EXPECT_EQ(g_board->gpio().attribute(41, "edge"), "falling");
    EXPECT_EQ(g_board->gpio().attribute(41, "direction"), "in");
    EXPECT_EQ(g_channel->serialCheckCode("M119").left(13), "ok Endstop: X");
}

TEST_F(ChannelTest, PacedStreamNeverOverrunsTheBoardAlongsideOtherThreads)
{
    const int lines = 300;
    // The stream holds the credit lock for nearly all of its run, which on a
    // loaded machine outlasts the lock wait at the fixture's scale (0.6 s): the
    // other senders wait as long as the product lets them, and so do replies.
    tessaro::ScopedTimeScale productWaits{1.0};
    // Slow enough that the queue fills even when a loaded machine slows the senders.
    g_board->setCommandTimeUs(2000);
    std::atomic<bool> done{false};
    std::thread poller([&] {
        while (!done) {
            const QString reply = g_channel->hostHeartCheckTemperature();
            EXPECT_TRUE(reply.startsWith("T:")) << reply.toStdString();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    std::thread other([&] {
        for (int i = 0; i < 50; ++i) {
            const QString reply = g_channel->serialSendCode(QString("M140 S%1").arg(i));
            EXPECT_TRUE(reply.startsWith("ok")) << reply.toStdString();
        }
    });
    bool allSent = true;
    for (int i = 0; i < lines && allSent; ++i) {
        const QString reply = g_channel->serialSendCode(QString("G1 X%1 Y1").arg(i % 70));
        allSent = reply.startsWith("ok");
        EXPECT_TRUE(allSent) << "line " << i << ": " << reply.toStdString();
    }
    other.join();
    done = true;
    poller.join();
    ASSERT_TRUE(allSent);

    EXPECT_EQ(g_board->overflowCount(), 0);
    std::vector<std::string> moves;
    for (const auto &c : g_board->receivedCodes())
        if (c.rfind("G1 ", 0) == 0)
            moves.push_back(c);
    ASSERT_EQ(moves.size(), static_cast<size_t>(lines));
    for (int i = 0; i < lines; ++i)
        EXPECT_EQ(moves[i], "G1 X" + std::to_string(i % 70) + " Y1");
    // The queue filled up, so the credit wait asked for slots.
    const auto codes = g_board->receivedCodes();
    EXPECT_GT(std::count(codes.begin(), codes.end(), "M117"), 0);
}

TEST_F(ChannelTest, FailureTexts)
{
    g_board->setFault(Fault::NoDigits, true);
    EXPECT_EQ(g_channel->serialSendCode("G1 X1"), "Send failed for parseResult.");
    g_board->setFault(Fault::NoDigits, false);

    g_board->setFault(Fault::NoLineEnd, true);
    EXPECT_EQ(g_channel->serialCheckCode("M105"), "read data failed,please retry\n");
    g_board->setFault(Fault::NoLineEnd, false);

    {
        tessaro::ScopedSilenceScale silence{0.05};  // the silent exchange's reads take 50 ms
        g_board->setFault(Fault::Silent, true);
        EXPECT_EQ(g_channel->serialCheckCode("M105"), "send failed.");
        g_board->setFault(Fault::Silent, false);
    }
    EXPECT_TRUE(g_channel->serialCheckCode("M105").startsWith("T:"));

    for (const char *text : {"send failed.", "read data failed,please retry\n", "Send failed for parseResult.",
                             "statusCheck failed", "m_gpio_mutex timeout"}) {
        EXPECT_EQ(std::strpbrk(text, "0123456789"), nullptr) << text;
        EXPECT_EQ(std::strstr(text, "ok"), nullptr) << text;
    }
}

TEST_F(ChannelTest, StuckBusyLineFailsTheCreditWaitAndTimesOutOtherSenders)
{
    g_board->setCommandTimeUs(10000000);  // queued commands never finish
    while (g_channel->bufsize() > 0)
        g_channel->serialSendCode("G1 X1");
    g_board->setFault(Fault::BusyStuck, true);

    QString first, second;
    std::thread waiter([&] { first = g_channel->serialSendCode("G1 X2"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    second = g_channel->serialSendCode("G1 X3");  // gives up after the scaled 60 s
    waiter.join();
    EXPECT_EQ(first, "statusCheck failed");
    EXPECT_EQ(second, "m_gpio_mutex timeout");
    const auto codes = g_board->receivedCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "G1 X2"), 0);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "G1 X3"), 0);
    EXPECT_EQ(g_board->overflowCount(), 0);
    g_board->setFault(Fault::BusyStuck, false);
    g_channel->serialCheckCode("M112");
}

TEST_F(ChannelTest, ZeroCreditsAreAskedAgainUntilASlotFrees)
{
    // The queue fills; the line falls when its first command is done, but the
    // board still reports 0 free slots.
    g_board->setCommandTimeUs(2000000);
    while (g_channel->bufsize() > 0)
        g_channel->serialSendCode("G1 X1");
    g_board->setFault(Fault::CreditsZero, true);
    QString reply;
    std::thread sender([&] { reply = g_channel->serialSendCode("G1 X9"); });
    auto asked = [] {
        const auto codes = g_board->receivedCodes();
        return std::count(codes.begin(), codes.end(), "M117");
    };
    for (int i = 0; i < 5000 && asked() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    g_board->setFault(Fault::CreditsZero, false);
    sender.join();
    EXPECT_TRUE(reply.startsWith("ok")) << reply.toStdString();
    const auto codes = g_board->receivedCodes();
    EXPECT_GT(std::count(codes.begin(), codes.end(), "M117"), 1);
    EXPECT_EQ(codes.back(), "G1 X9");
}

TEST_F(ChannelTest, AClosedLineStaysClosedUntilHandedBack)
{
    // Closed for an update or a flasher: a failed exchange meanwhile (a probe
    // of the link) does not open the line behind their back.
    g_channel->serialClose();
    EXPECT_EQ(g_channel->serialCheckCode("M105"), "send failed.");
    EXPECT_FALSE(g_channel->port()->isOpen());
    EXPECT_EQ(g_channel->serialCheckCode("M105"), "send failed.");
    EXPECT_FALSE(g_channel->port()->isOpen());
    ASSERT_EQ(g_channel->serialReopen(), 0);
    EXPECT_TRUE(g_channel->serialCheckCode("M105").startsWith("T:"));
}

TEST_F(ChannelTest, AnExchangeThatFailsStartsTheLineAfresh)
{
    // A line that failed on its own (here: closed under the channel) is
    // opened again after the exchange that found it.
    g_channel->port()->close();
    EXPECT_EQ(g_channel->serialCheckCode("M105"), "send failed.");
    EXPECT_TRUE(g_channel->port()->isOpen());
    EXPECT_TRUE(g_channel->serialCheckCode("M105").startsWith("T:"));
}

TEST_F(ChannelTest, TemperaturesAndMotion)
{
    g_board->setTemperatures(201.4, 60);
    EXPECT_TRUE(g_channel->hostHeartCheckTemperature().startsWith("T:201 /0 B:60 /"));
    EXPECT_EQ(g_channel->nozzleCurrentTemp(), 201);
    EXPECT_EQ(g_channel->platformCurrentTemp(), 60);
    g_board->setFault(Fault::NoLineEnd, true);
    g_channel->hostHeartCheckTemperature();
    g_board->setFault(Fault::NoLineEnd, false);
    EXPECT_EQ(g_channel->nozzleCurrentTemp(), 201);
    EXPECT_EQ(g_channel->platformCurrentTemp(), 60);

    // Moves queued by the tests before may still run on a busy machine's board.
    for (int i = 0; i < 3000 && g_board->queuedCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(g_board->queuedCount(), 0);
    EXPECT_FALSE(g_channel->isMoving());
    g_board->setCommandTimeUs(10000000);
    g_channel->serialSendCode("G1 X5");
    EXPECT_TRUE(g_channel->isMoving());
    g_channel->stopAndRemoveBuff();
    EXPECT_FALSE(g_channel->isMoving());
}

size_t countOf(const std::string &code)
{
    const auto codes = g_board->receivedCodes();
    return static_cast<size_t>(std::count(codes.begin(), codes.end(), code));
}

// The count once the board has read at least `least` of them: a frame left
// unanswered may reach a loaded board after its sender has given up on it.
size_t countOnceAtLeast(const std::string &code, size_t least)
{
    for (int i = 0; i < 5000 && countOf(code) < least; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return countOf(code);
}

TEST_F(ChannelTest, AHeatWaitHoldsTheBoardsQueueWhileItAnswers)
{
    // At a rate, "M109" holds the queue until the nozzle is there: the move
    // behind it waits, every query is answered meanwhile. The set-up's "G4"
    // leaves the queue first, so the heat wait is the queue's front; the slow
    // rate keeps the wait open while a loaded machine's test thread looks.
    for (int i = 0; i < 5000 && g_board->queuedCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(g_board->queuedCount(), 0);
    g_board->setCommandTimeUs(0);
    g_board->setTemperatures(25, 25);
    g_board->setHeatRate(5);
    EXPECT_TRUE(g_channel->serialSendCode("M109 S60 T0").startsWith("ok"));
    EXPECT_TRUE(g_channel->serialSendCode("G1 X7").startsWith("ok"));
    ASSERT_TRUE(g_board->heatWaitHolding());
    EXPECT_EQ(g_channel->serialCheckCode("M121").trimmed(), "ok B");
    QString reply;
    ASSERT_EQ(g_channel->checkCode("M105", reply), SerialObject::LinkResult::Ok);
    EXPECT_TRUE(reply.startsWith("T:")) << reply.toStdString();
    EXPECT_TRUE(reply.contains("/60")) << reply.toStdString();
    EXPECT_EQ(g_board->queuedCount(), 2);
    for (int i = 0; i < 30000 && g_board->queuedCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(g_board->queuedCount(), 0) << "the heater never got there";
    EXPECT_FALSE(g_board->heatWaitHolding());
    EXPECT_GT(g_board->heatWaitHeld().count(), 0);
    EXPECT_EQ(g_channel->serialCheckCode("M121").trimmed(), "ok F");

    // A heater kept cold holds "M190" until a stop empties the queue.
    g_board->setFault(Fault::HeatersCold, true);
    g_channel->serialSendCode("M190 S90");
    EXPECT_TRUE(g_board->heatWaitHolding());
    g_channel->serialCheckCode("M112");
    EXPECT_FALSE(g_board->heatWaitHolding());
    EXPECT_EQ(g_board->queuedCount(), 0);
    g_board->setFault(Fault::HeatersCold, false);
    g_channel->serialSendCode("M140 S0");
}

TEST_F(ChannelTest, SilenceIsCountedFromTheFirstFrameLeftUnanswered)
{
    // Room for a loaded machine's board to answer in time once it answers
    // again; a silent exchange's reads take 100 ms.
    tessaro::ScopedTimeScale patient{0.1};
    tessaro::ScopedSilenceScale silence{0.1};
    EXPECT_TRUE(g_channel->serialCheckCode("M105").startsWith("T:"));
    EXPECT_EQ(g_channel->unansweredMs(), 0);
    EXPECT_FALSE(g_channel->boardSilent());

    g_board->setFault(Fault::Silent, true);
    EXPECT_EQ(g_channel->serialCheckCode("M105"), "send failed.");
    EXPECT_TRUE(g_channel->boardSilent());
    const int64_t first = g_channel->unansweredMs();
    EXPECT_GT(first, 0);
    // A query whose reply went missing is asked again, but not on a board
    // already silent: there it would only double the wait.
    EXPECT_EQ(countOnceAtLeast("M105", 3), 3u);
    g_channel->serialCheckCode("M114");
    EXPECT_EQ(countOnceAtLeast("M114", 1), 1u);
    EXPECT_GT(g_channel->unansweredMs(), first) << "counted from the first frame, not the last";

    g_board->setFault(Fault::Silent, false);
    EXPECT_TRUE(g_channel->serialCheckCode("M105").startsWith("T:"));
    EXPECT_EQ(g_channel->unansweredMs(), 0);
    EXPECT_FALSE(g_channel->boardSilent());
}

TEST_F(ChannelTest, AStopIsTriedAgainUntilTheBoardAnswersIt)
{
    tessaro::ScopedTimeScale patient{0.1};
    tessaro::ScopedSilenceScale silence{0.1};
    g_channel->serialSendCode("M104 S200 T0");
    g_channel->serialSendCode("M140 S60");
    g_board->clearTrace();
    g_board->setFault(Fault::Silent, true);
    // Once asked for the stop twice in vain, the board answers again.
    std::thread waker([] {
        while (countOf("M112") < 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        g_board->setFault(Fault::Silent, false);
    });
    EXPECT_TRUE(g_channel->stopWithHeatersOff([] { return true; }));
    waker.join();
    const auto codes = g_board->receivedCodes();
    ASSERT_GE(codes.size(), 4u);
    // Until the board answers, the stop only asks its "M112" again.
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end() - 2, [](const std::string &c) { return c == "M112"; }));
    EXPECT_EQ(std::vector<std::string>(codes.end() - 2, codes.end()),
              (std::vector<std::string>{"M140 S0", "M104 S0 T0"}));
    for (int i = 0; i < 5000 && g_board->queuedCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(g_board->nozzleTarget(), 0);
    EXPECT_EQ(g_board->bedTarget(), 0);

    // Told to try no more, it gives up after one try.
    g_board->setFault(Fault::Silent, true);
    g_board->clearTrace();
    EXPECT_FALSE(g_channel->stopWithHeatersOff([] { return false; }));
    EXPECT_EQ(countOnceAtLeast("M112", 1), 1u);
    EXPECT_EQ(g_board->receivedCodes(), std::vector<std::string>{"M112"});
    g_board->setFault(Fault::Silent, false);
}

void *blockedExchange(void *)
{
    g_channel->serialCheckCode("M105");  // the board is silent: waits holding the exchange lock
    return nullptr;
}

void *lateExchange(void *)
{
    g_channel->serialCheckCode("M114");
    return nullptr;
}

TEST_F(ChannelTest, CancelledThreadReleasesTheExchangeLock)
{
    tessaro::ScopedTimeScale slow(1.0);  // keep the exchange waiting while we cancel
    g_board->setFault(Fault::Silent, true);
    pthread_t t;
    ASSERT_EQ(pthread_create(&t, nullptr, blockedExchange, nullptr), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pthread_cancel(t);
    pthread_join(t, nullptr);
    g_board->setFault(Fault::Silent, false);
    {
        tessaro::ScopedTimeScale fastAgain(0.01);
        EXPECT_TRUE(g_channel->serialCheckCode("M105").startsWith("T:"));
    }

    // Cancelled after its frame left, before its late reply came: that reply
    // must not be taken for the answer to the next code.
    g_board->setLateReplyMs(300);
    g_board->setFault(Fault::LateReplies, true);
    ASSERT_EQ(pthread_create(&t, nullptr, lateExchange, nullptr), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // sent, its reply still held back
    pthread_cancel(t);
    pthread_join(t, nullptr);
    EXPECT_TRUE(g_channel->serialCheckCode("M105").startsWith("T:"));
    g_board->setFault(Fault::LateReplies, false);
}

TEST(ChannelStrings, ParseResultAndPickStrEndStr)
{
    struct { const char *reply; int result; int count; } counts[] = {
        {"ok 7\n", 0, 7}, {"ok\n", -1, 3}, {"x12y3", 0, 12}, {"", -1, 3}, {"99999999999999", 0, 1000000000},
    };
    for (const auto &c : counts) {
        int count = 3;
        EXPECT_EQ(g_channel->parseResult(c.reply, count), c.result) << c.reply;
        EXPECT_EQ(count, c.count) << c.reply;
    }

    char room[32] = {0};
    EXPECT_STREQ(pickStrEndStr("ok X:10.00 Y:20.00 Z:0.30", "X:", " ", room), "10.00");
    std::memset(room, 0, sizeof room);
    EXPECT_STREQ(pickStrEndStr("G1 X20 Y30 E5.5", "Y", " ", room), "30");
    std::memset(room, 0, sizeof room);
    EXPECT_EQ(pickStrEndStr("G1 X20", "Y", " ", room), nullptr);
    EXPECT_EQ(pickStrEndStr("G1 X20", "X", ";", room), nullptr);
    EXPECT_EQ(pickStrEndStr("a b X", "X", " ", room), nullptr);  // no end after the start
    EXPECT_EQ(pickStrEndStr(nullptr, "X", " ", room), nullptr);

    EXPECT_EQ(seatStr("hello", "ll"), 2);
    EXPECT_EQ(seatStr("he", "hello"), -1);
    char cut[8] = "zzzzzzz";
    EXPECT_STREQ(cutStr("T:25 /0", "T:", cut, 2), "25");
    EXPECT_EQ(cutStr("T:25", "T:", cut, 5), nullptr);
}

}  // namespace
