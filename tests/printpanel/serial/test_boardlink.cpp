// The board link's requests against the simulated board: they return at once,
// run on the link's thread in order, and each ends in one outcome told to its
// asker (into its context, or to a thread that waits for it within a limit);
// whatever empties the board's queue leaves the heaters the panel switched off
// off.
#include "boardchannel.h"
#include "platform/timescale.h"
#include "serial/boardlink.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <algorithm>
#include <future>
#include <gtest/gtest.h>

namespace {

using boardsim::Fault;

const auto *g_env = ::testing::AddGlobalTestEnvironment(new BoardChannelEnvironment([](boardsim::Options &o) {
    o.queueCapacity = 4;
    o.commandTimeUs = 200;
}));

class BoardLinkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_boardlink";
        static char *argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr)
            new QCoreApplication(argc, argv);
    }
    void SetUp() override
    {
        g_board->setFault(Fault::Silent, false);
        g_channel->serialCheckCode("M112");
        g_channel->serialSendCode("G4 P0");
        g_board->clearTrace();
    }
    // Turns the event loop until `until` holds (or the link is idle and nothing is left to deliver).
    static void turn(const std::function<bool()> &until)
    {
        for (int i = 0; i < 20000 && !until(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::usleep(200);
        }
    }
    tessaro::ScopedTimeScale fast{0.01};
};

// Holds the link's thread inside a request (work, or the status tick's probe)
// until let go; once made, the link's thread is in it.
class HeldLink {
public:
    explicit HeldLink(bool asProbe = false)
    {
        std::promise<void> running;
        auto work = [held = m_held, &running](SerialObject &) {
            running.set_value();
            held.wait();
        };
        if (asProbe)
            BoardLink::instance()->probe(work, nullptr, {});
        else
            BoardLink::instance()->run(work);
        running.get_future().wait();
    }
    ~HeldLink() { letGo(); }
    void letGo()
    {
        if (!m_gone) {
            m_gone = true;
            m_letGo.set_value();
        }
    }

private:
    std::promise<void> m_letGo;
    std::shared_future<void> m_held = m_letGo.get_future().share();
    bool m_gone = false;
};

TEST_F(BoardLinkTest, AnswersComeInOrderIntoTheContextOnItsThread)
{
    BoardLink *link = BoardLink::instance();
    ASSERT_EQ(link->channel(), g_channel);
    QObject context;
    std::vector<BoardReply> replies;
    std::vector<bool> onOwnThread;
    auto record = [&](const BoardReply &r) {
        replies.push_back(r);
        onOwnThread.push_back(QThread::currentThread() == context.thread());
    };
    link->check("M105", &context, record);
    link->send("G1 X5 Y5", &context, record);
    link->check("M114", &context, record);
    int value = 0;
    link->run<int>([](SerialObject &channel) { return channel.bufsize() >= 0 ? 7 : 0; }, &context,
                   [&](const int &v, const BoardReply &outcome) { value = outcome.ok() ? v : -1; });
    turn([&] { return value != 0; });

    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].code, "M105");
    EXPECT_TRUE(replies[0].ok());
    EXPECT_TRUE(replies[0].text.startsWith("T:")) << replies[0].text.toStdString();
    EXPECT_EQ(replies[1].code, "G1 X5 Y5");
    EXPECT_TRUE(replies[1].text.startsWith("ok")) << replies[1].text.toStdString();
    EXPECT_EQ(replies[2].code, "M114");
    EXPECT_EQ(onOwnThread, std::vector<bool>(3, true));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(g_board->receivedCodes(), (std::vector<std::string>{"M105", "G1 X5 Y5", "M114"}));
}

TEST_F(BoardLinkTest, TheAskerNeverWaitsAndAGoneContextGetsNoAnswerButTheCodeStillGoes)
{
    BoardLink *link = BoardLink::instance();
    // The link's thread is held inside a request until the test lets it go:
    // everything asked meanwhile must return at once and the loop go on.
    std::promise<void> letGo;
    std::shared_future<void> held = letGo.get_future().share();
    link->run([held](SerialObject &) { held.wait(); });

    auto *page = new QObject;
    bool answered = false;
    link->send("M104 S0 T0", page, [&](const BoardReply &) { answered = true; });
    bool tickRan = false;
    QTimer::singleShot(0, [&] { tickRan = true; });
    turn([&] { return tickRan; });
    EXPECT_TRUE(tickRan);
    EXPECT_GE(link->pending(), 2);

    delete page;  // the page closes before the board has answered
    letGo.set_value();
    turn([&] { return link->pending() == 0; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
    EXPECT_EQ(g_board->receivedCodes(), std::vector<std::string>{"M104 S0 T0"});
}

TEST_F(BoardLinkTest, ASilentBoardAnswersWithTheFailure)
{
    tessaro::ScopedSilenceScale silence{0.05};  // the silent exchange's reads take 50 ms
    g_board->setFault(Fault::Silent, true);
    QObject context;
    BoardReply reply;
    bool answered = false;
    BoardLink::instance()->check("M105", &context, [&](const BoardReply &r) {
        reply = r;
        answered = true;
    });
    EXPECT_FALSE(answered);  // queued: never answered inside the call
    turn([&] { return answered; });
    ASSERT_TRUE(answered);
    EXPECT_FALSE(reply.ok());
    EXPECT_EQ(reply.result, SerialObject::LinkResult::NoReply);
    EXPECT_EQ(reply.text, SerialObject::failureText(SerialObject::LinkResult::NoReply));
    g_board->setFault(Fault::Silent, false);
}

TEST_F(BoardLinkTest, AStopGoesFirstAndWhatItOvertookOnlyAsksAfterIt)
{
    BoardLink *link = BoardLink::instance();
    std::promise<void> letGo;
    std::shared_future<void> held = letGo.get_future().share();
    // The request that runs when the stop is asked: its later codes come after the stop.
    SerialObject::LinkResult runningMove = SerialObject::LinkResult::Ok;
    std::promise<void> running;
    link->run([held, &runningMove, &running](SerialObject &channel) {
        running.set_value();
        held.wait();
        QString reply;
        runningMove = channel.sendPaced("G1 X7", reply);
    });
    // Asked before the link's thread took that request up, the stop would run first and at once.
    running.get_future().wait();
    QObject context;
    std::vector<BoardReply> replies;
    auto record = [&](const BoardReply &r) { replies.push_back(r); };
    link->send("G1 X5", &context, record);  // waiting when the stop comes
    link->check("M114", &context, record);
    EXPECT_FALSE(link->stopWaiting());
    bool stopped = false;
    link->stop(&context, [&](const BoardReply &r) { stopped = r.ok(); });
    EXPECT_TRUE(link->stopWaiting());
    link->send("G1 X6", &context, record);  // asked after the stop: it goes
    letGo.set_value();
    turn([&] { return replies.size() == 3; });

    EXPECT_TRUE(stopped);
    EXPECT_EQ(g_board->receivedCodes(), (std::vector<std::string>{"M112", "M140 S0", "M104 S0 T0", "M114", "G1 X6"}));
    EXPECT_EQ(runningMove, SerialObject::LinkResult::Stopped);
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].code, "G1 X5");
    EXPECT_EQ(replies[0].result, SerialObject::LinkResult::Stopped);
    EXPECT_EQ(replies[1].code, "M114");
    EXPECT_TRUE(replies[1].ok());
    EXPECT_EQ(replies[2].code, "G1 X6");
    EXPECT_TRUE(replies[2].ok());
}

// While the board is silent a request fails at once, unsent; one asked before
// the silence and waiting through it fails too, and is not sent after it. A
// stop and an "M112" still go, and are all a board that answers again gets
// (no heater was on: the "M112" after the stop needs no off word after it).
TEST_F(BoardLinkTest, NothingAskedBeforeOrDuringASilenceIsSentAfterItButTheStop)
{
    using R = SerialObject::LinkResult;
    tessaro::ScopedSilenceScale silence{0.05};  // the silent exchanges' reads take 50 ms
    BoardLink *link = BoardLink::instance();
    HeldLink held;  // the stop below comes while the link's thread is busy
    QObject context;
    std::vector<BoardReply> replies;
    auto record = [&](const BoardReply &r) { replies.push_back(r); };
    link->check("M105", &context, record);
    link->send("G1 X8", &context, record);
    bool stopped = false;
    link->stop(&context, [&](const BoardReply &r) { stopped = r.ok(); });
    g_board->setFault(Fault::Silent, true);
    held.letGo();
    // The stop finds the silence and tries again; the two wait behind it.
    turn([] { return g_channel->boardSilent(); });
    ASSERT_TRUE(g_channel->boardSilent());

    const int waiting = link->pending();
    link->send("M140 S77", &context, record);
    bool ran = false;
    bool workAnswered = false;
    link->run(
        [&ran](SerialObject &s) {
            ran = true;
            s.serialSendCode("G1 X9");
        },
        &context, [&](const BoardReply &r) { workAnswered = !r.ok(); });
    EXPECT_EQ(link->pending(), waiting) << "the queue grew while the board was silent";
    turn([&] { return replies.size() == 1 && workAnswered; });
    ASSERT_EQ(replies.size(), 1u) << "a refused request is answered at once";
    EXPECT_TRUE(workAnswered);
    EXPECT_EQ(replies[0].code, "M140 S77");
    EXPECT_EQ(replies[0].result, R::Silent);
    EXPECT_EQ(replies[0].text, SerialObject::failureText(R::NoReply));
    link->check("M112");

    g_board->setFault(Fault::Silent, false);
    turn([&] { return stopped && link->pending() == 0 && replies.size() == 3; });
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(ran);
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[1].code, "M105");
    EXPECT_EQ(replies[1].result, R::Silent);
    EXPECT_EQ(replies[2].code, "G1 X8");
    EXPECT_EQ(replies[2].result, R::Silent);
    std::vector<std::string> codes = g_board->receivedCodes();
    // What the silent board got: the stop's "M112" (tried again), then once it answers, the rest.
    const auto answering = std::find_if(codes.begin(), codes.end(), [](const std::string &c) { return c != "M112"; });
    EXPECT_EQ(std::vector<std::string>(answering, codes.end()),
              (std::vector<std::string>{"M140 S0", "M104 S0 T0", "M112"}));

    // Asked after it answers, a request goes again.
    g_board->clearTrace();
    link->send("G1 X10", &context, record);
    turn([&] { return replies.size() == 4; });
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_TRUE(replies[3].ok());
    EXPECT_EQ(g_board->receivedCodes(), std::vector<std::string>{"G1 X10"});
}

// Stops asked while one waits join it, and during a silence the "M112"s that
// wait go with them: the board gets one stop when it answers, and every asker
// is told.
TEST_F(BoardLinkTest, StopsAndEmptyingsAskedWhileOneWaitsJoinIt)
{
    tessaro::ScopedSilenceScale silence{0.05};  // the silent exchanges' reads take 50 ms
    BoardLink *link = BoardLink::instance();
    auto held = std::make_unique<HeldLink>();
    QObject context;
    std::vector<int> order;
    link->check("M105", &context, [&](const BoardReply &) { order.push_back(0); });
    link->stop(&context, [&](const BoardReply &) { order.push_back(1); });
    link->stop(&context, [&](const BoardReply &) { order.push_back(2); });
    EXPECT_EQ(link->pending(), 3);  // the held request, one stop, the query
    held.reset();
    turn([&] { return order.size() == 3; });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(g_board->receivedCodes(), (std::vector<std::string>{"M112", "M140 S0", "M104 S0 T0", "M105"}));

    // Silent: the stops and "M112"s asked while the board says nothing.
    g_board->setFault(Fault::Silent, true);
    link->check("M113");  // finds the silence
    turn([&] { return g_channel->boardSilent(); });
    ASSERT_TRUE(g_channel->boardSilent());
    held = std::make_unique<HeldLink>(true);  // the status tick's probe, which runs during a silence
    int told = 0;
    const auto count = [&](const BoardReply &) { ++told; };
    link->check("M112", &context, count);
    link->stop(&context, count);
    link->check("M112", &context, count);
    link->stop(&context, count);
    EXPECT_EQ(link->pending(), 2) << "the held probe and one stop";
    g_board->clearTrace();
    g_board->setFault(Fault::Silent, false);
    held.reset();
    turn([&] { return told == 4 && link->pending() == 0; });
    EXPECT_EQ(told, 4);
    EXPECT_EQ(g_board->receivedCodes(), (std::vector<std::string>{"M112", "M140 S0", "M104 S0 T0"}));
}

// A thread that may wait (the LAN's) gets the outcome within its limit. A
// request not yet written then is withdrawn: it fails and never reaches the
// board. One whose frame is out is waited for to its end.
TEST_F(BoardLinkTest, AWaitingAskerGetsTheOutcomeAndAWithdrawnRequestIsNeverSent)
{
    using R = SerialObject::LinkResult;
    BoardLink *link = BoardLink::instance();
    const BoardReply done = link->sendAndWait("G1 X3", 60000);
    EXPECT_TRUE(done.ok());
    EXPECT_EQ(done.code, "G1 X3");
    EXPECT_TRUE(done.text.startsWith("ok")) << done.text.toStdString();
    const BoardReply query = link->checkAndWait("M114", 60000);
    EXPECT_TRUE(query.text.startsWith("ok X:")) << query.text.toStdString();

    auto held = std::make_unique<HeldLink>();
    const BoardReply withdrawn = link->sendAndWait("G1 X44", 50);
    EXPECT_EQ(withdrawn.result, R::Withdrawn);
    EXPECT_EQ(withdrawn.text, "send failed.");
    const BoardReply work = link->runAndWait([](SerialObject &s) { s.serialSendCode("M140 S44"); }, 50);
    EXPECT_EQ(work.result, R::Withdrawn);
    held.reset();
    turn([&] { return link->pending() == 0; });
    for (const std::string &c : g_board->receivedCodes())
        EXPECT_EQ(c.find("44"), std::string::npos) << c << " reached the board after its asker gave up";

    // Written before the limit, answered after it: the outcome is the board's.
    g_board->setLateReplyMs(300);
    g_board->setFault(Fault::LateReplies, true);
    {
        tessaro::ScopedTimeScale real(1.0);
        const BoardReply late = link->sendAndWait("G1 X5", 100);
        EXPECT_TRUE(late.ok()) << late.text.toStdString();
    }
    g_board->setFault(Fault::LateReplies, false);
}

// Whatever empties the board's queue ("M112") while a heater's off word still
// waits in it is followed by that word again, whoever sends it and in
// whatever order; a heater the panel left on is not touched. The board holds
// its queue here, so an off word stays queued until the case lets it go.
TEST_F(BoardLinkTest, AnEmptyingAfterAnOffWordLeavesTheHeatersOff)
{
    BoardLink *link = BoardLink::instance();
    struct Case {
        const char *name;
        std::function<void()> heatersOff;  // asked with the board holding its queue
        double nozzle, bed;                // the targets at the end
    } cases[] = {
        {"the link's stop, then a page's M112",
         [link] {
             link->stop();
             link->check("M112");
         },
         0, 0},
        {"a stop asked twice",
         [link] {
             link->stop();
             link->stop();
         },
         0, 0},
        {"the heaters' off words, then an M112 inside other work",
         [link] {
             link->run([](SerialObject &s) { s.stopStelvoIIHeating(); });
             link->run([](SerialObject &s) {
                 s.serialCheckCode("M112");
                 s.serialSendCode("M18");
             });
         },
         0, 0},
        {"the bed's off word only, then an M112: the nozzle stays on",
         [link] {
             link->send("M140 S0");
             link->check("M112");
         },
         230, 0},
        {"no off word: an M112 leaves both heaters on", [link] { link->check("M112"); }, 230, 70},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        link->send("M104 S230 T0");
        link->send("M140 S70");
        turn([&] { return link->pending() == 0 && g_board->queuedCount() == 0; });
        ASSERT_EQ(g_board->nozzleTarget(), 230);
        ASSERT_EQ(g_board->bedTarget(), 70);
        g_board->setFault(Fault::QueueHeld, true);
        c.heatersOff();
        turn([&] { return link->pending() == 0; });
        g_board->setFault(Fault::QueueHeld, false);
        turn([&] { return g_board->queuedCount() == 0; });
        EXPECT_EQ(g_board->nozzleTarget(), c.nozzle);
        EXPECT_EQ(g_board->bedTarget(), c.bed);
        // The moves done: the off words are carried out, and a later M112 sends nothing more.
        link->check("M121");
        turn([&] { return link->pending() == 0; });
        g_board->clearTrace();
        link->check("M112");
        turn([&] { return link->pending() == 0; });
        EXPECT_EQ(g_board->receivedCodes(), std::vector<std::string>{"M112"});
        EXPECT_FALSE(g_channel->heatersOffOwed());
    }
    link->stop();
    turn([&] { return link->pending() == 0; });
}

}  // namespace
