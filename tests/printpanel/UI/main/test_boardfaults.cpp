// The wired main window and its print page on a board that fails mid-print:
// a tap is answered while the board is silent, late or its buffer-ready line
// stuck; a stop during silence; a stalled board ends the print, told, with the
// heaters off; a queue flush right after the heating codes; the end codes at
// exit after the loop's last line; a pause or a start whose board falls silent
// or never reports its moves done ends within its bound, told. The silence
// rules: a file's own heat wait on a board that heats at a rate is waited for
// past the silence limit, and shown; a silent board (with a stop pressed, or
// a slicer asking its position meanwhile) is told within 75 s (scaled) of its
// last reply, and the stop's codes are the first it gets once it answers
// again. Each fault is switched by the board itself when a chosen frame
// arrives, so no case races the threads that send it.
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "Dialog/onebuttondialog.h"
#include "Dialog/onelabledialog.h"
#include "Dialog/twobuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "Files/settingsfiles.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/buildsettingdialog.h"
#include "UI/kit/language.h"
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
using namespace printfaults;

std::string plainJob(const std::string &name, int moves)
{
    std::string text = "; test job\nM104 S200\nM140 S60\nG90\n";
    for (int i = 0; i < moves; ++i)
        text += "G1 X" + std::to_string(i % 50) + " Y" + std::to_string(i % 40) + " F3000\n";
    const std::string path = *g_root / ("/data/" + name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A move line of plainJob (the park moves have other feed rates or no X).
bool isPrintLine(const std::string &c) { return c.rfind("G1 X", 0) == 0 && c.find(" F3000") != std::string::npos; }

size_t frames() { return g_board->receivedCodes().size(); }

// The job of the open print page, once its pause is in place.
bool pausedAndLive(BuildPrint *page)
{
    auto *playPause = page->findChild<QToolButton *>(QStringLiteral("play_pause"));
    return PrintJob::current() != nullptr && PrintJob::current()->state() == PrintJob::State::Paused &&
           playPause != nullptr && playPause->isEnabled() && waitText().isEmpty();
}

class BoardFaultsTest : public WiredWindowSuite<::testing::Test> {
protected:
    void SetUp() override
    {
        resetBoard();
        g_channel->serialCheckCode("M112");
        g_channel->serialSendCode("G4 P0");
        g_board->clearTrace();
    }
    void TearDown() override { leaveScenario(); }
    // Opens a print as the window's remote print entry does and waits for its stream.
    QPointer<BuildPrint> startPrint(const std::string &name, int moves)
    {
        window->slot_ThreadM23(QString::fromStdString(plainJob(name, moves)));
        QPointer<BuildPrint> page = BuildPrint::instBuildPrint;
        EXPECT_TRUE(waitFor([&] { return page && page->isStreamStarted(); }));
        return page;
    }
    // A print of its own file, paused on its page, the board taking 20 ms a
    // code; null when the pause did not take hold.
    QPointer<BuildPrint> pausedPrint(const std::string &name)
    {
        g_board->setCommandTimeUs(20000);
        QPointer<BuildPrint> page = startPrint(name, 400);
        if (!page)
            return nullptr;
        press(page, "play_pause");
        return waitFor([&] { return page && pausedAndLive(page); }, 120000) ? page : nullptr;
    }
};

// A tap on the in-print menu while the board fails: the menu opens while the
// board is still in the fault, and no exchange of the print thread has ended
// meanwhile (a GUI thread waiting on the channel would only go on after one).
struct TapCase {
    const char *name;
    Fault fault;
};

class TapTest : public BoardFaultsTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTest, TheMenuOpensWhileTheBoardFails)
{
    // Real waits: one exchange with a silent board then takes seconds.
    tessaro::ScopedTimeScale real(1.0);
    g_board->setLateReplyMs(3000);
    // The stream runs slowly enough that the fault's frame comes after the start.
    g_board->setCommandTimeUs(20000);
    g_board->setFaultAt(move(30), GetParam().fault, true);
    if (GetParam().fault == Fault::BusyStuck)
        g_board->setFaultAt(move(30), Fault::QueueHeld, true);
    QPointer<BuildPrint> page = startPrint(std::string(GetParam().name) + ".gcode", 400);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([] { return received(move(30)); }));
    // Until the print thread is inside its wait on the failing board: a silent
    // or late board has its frame and owes the answer; a stuck board first
    // takes lines for the free slots it reported, then the thread waits for
    // its busy line.
    if (GetParam().fault == Fault::BusyStuck)
        ASSERT_TRUE(waitFor([] { return g_board->freeSlots() == 0; }));
    const size_t before = frames();
    press(page, "buildSetting");
    ASSERT_TRUE(waitFor([] { return BuildSettingDialog::instbuildSettingDialog != nullptr; }, 30000));
    EXPECT_TRUE(BuildSettingDialog::instbuildSettingDialog->isVisible());
    if (GetParam().fault == Fault::Silent || GetParam().fault == Fault::BusyStuck) {
        // The print thread's exchange (or its credit wait) is still under way.
        Codes codes = g_board->receivedCodes();
        size_t printFrames = 0;
        for (size_t i = before; i < codes.size(); ++i)
            printFrames += codes[i].rfind("G1 ", 0) == 0 || codes[i] == "M117";
        EXPECT_EQ(printFrames, 0u);
    }
    BuildSettingDialog::instbuildSettingDialog->close();
    for (Fault f : {Fault::Silent, Fault::LateReplies, Fault::BusyStuck, Fault::QueueHeld})
        g_board->setFault(f, false);
    g_board->setCommandTimeUs(100);
    EXPECT_TRUE(waitFor([&] { return page.isNull(); }, 120000));
}

INSTANTIATE_TEST_SUITE_P(Faults, TapTest,
                         ::testing::Values(TapCase{"silent", Fault::Silent}, TapCase{"late", Fault::LateReplies},
                                           TapCase{"stuck", Fault::BusyStuck}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BoardFaultsTest, StopDuringSilenceIsShownAtOnceAndNoExchangeFollowsIt)
{
    tessaro::ScopedTimeScale real(1.0);
    g_board->setCommandTimeUs(20000);
    g_board->setFaultAt(move(30), Fault::Silent, true);
    QPointer<BuildPrint> page = startPrint("stop.gcode", 400);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([] { return received(move(30)); }));
    const size_t before = frames();
    stopWithYes(page);
    ASSERT_TRUE(waitFor([] { return waitText() == "Cancelling Build..."; }, 30000));
    EXPECT_EQ(frames(), before) << "the screen answered while the print thread was still in its exchange";

    // The board answers again: the loop ends at the exchange it was in; it asks no "M117".
    g_board->setFault(Fault::Silent, false);
    g_board->setCommandTimeUs(100);
    ASSERT_TRUE(waitFor([&] { return page.isNull() && BoardLink::instance()->pending() == 0; }, 120000));
    Codes after = g_board->receivedCodes();
    after.erase(after.begin(), after.begin() + static_cast<long>(before));
    EXPECT_EQ(std::count(after.begin(), after.end(), "M117"), 0);
    EXPECT_EQ(std::count_if(after.begin(), after.end(), isPrintLine), 0);
    EXPECT_TRUE(waitFor([] { return g_board->nozzleTarget() == 0 && g_board->bedTarget() == 0; }, 30000));
}

TEST_F(BoardFaultsTest, StuckBufferLineEndsThePrintToldWithTheHeatersOff)
{
    // Sixty seconds of no line taken, at a twentieth: three seconds.
    tessaro::ScopedTimeScale fast(0.05);
    tessaro::ScopedSilenceScale silence(0.05);
    g_board->setFaultAt(move(30), Fault::BusyStuck, true);
    g_board->setFaultAt(move(30), Fault::QueueHeld, true);
    QPointer<BuildPrint> page = startPrint("stalled.gcode", 400);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([] { return noticeText() == "Print failed:\nThe printer stopped answering"; }, 120000));
    ASSERT_TRUE(waitFor([&] { return page.isNull() && BoardLink::instance()->pending() == 0; }));
    // The line still stands at 1: the heaters-off after the stop's "M112" did not wait for it.
    g_board->setFault(Fault::QueueHeld, false);
    EXPECT_TRUE(waitFor([] { return g_board->nozzleTarget() == 0 && g_board->bedTarget() == 0; }, 30000));
}

TEST_F(BoardFaultsTest, AQueueFlushRightAfterTheHeatingCodesDoesNotLoseTheTargets)
{
    tessaro::ScopedTimeScale fast(0.01);
    // The head is at the top (a filament page left it there): homing's first
    // check finds the Z end-stop at once, and its "M112" empties the queue
    // while the heating codes are still in it.
    g_channel->serialSendCode("G1 Z1000 F300");
    ASSERT_TRUE(waitFor([] { return g_board->queuedCount() == 0; }));
    g_board->clearTrace();
    g_board->setFaultAt("M140 S60", Fault::QueueHeld, true);
    g_board->setFaultAt("M112", Fault::QueueHeld, false);
    window->slot_ThreadM23(QString::fromStdString(plainJob("race.gcode", 20)));
    QPointer<BuildPrint> page = BuildPrint::instBuildPrint;
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([&] { return page.isNull(); }, 120000)) << "the print never started";
    EXPECT_EQ(noticeText(), "Build completed!");
    const Codes codes = g_board->receivedCodes();
    const auto flush = std::find(codes.begin(), codes.end(), "M112");
    ASSERT_NE(flush, codes.end());
    EXPECT_LT(std::find(codes.begin(), codes.end(), "M104 S190 T0"), flush);
    EXPECT_NE(std::find(flush, codes.end(), "M104 S190 T0"), codes.end()) << "the targets went again after the flush";
    EXPECT_NE(std::find(codes.begin(), codes.end(), move(19)), codes.end());
}

TEST_F(BoardFaultsTest, AtExitTheEndCodesFollowTheLoopsLastLine)
{
    tessaro::ScopedTimeScale fast(0.01);
    g_board->setCommandTimeUs(5000);
    QPointer<BuildPrint> page = startPrint("exit.gcode", 2000);
    ASSERT_TRUE(page);
    // Once the print streams (its start waits for the tick's readings), only
    // the print speaks to the board: the window's status tick has an idle fan
    // code that is an "M107" like the loop's own end.
    window->cancelUpdateStatus();
    struct ResumeTick {
        ~ResumeTick() { window->resumeUpdateStatus(); }
    } resume;
    ASSERT_TRUE(waitFor([] { return !window->statusPollPending(); }));
    const auto quiet = static_cast<long>(frames());
    ASSERT_TRUE(waitFor([&] {
        const Codes c = g_board->receivedCodes();
        return std::find_if(c.begin() + quiet, c.end(), isPrintLine) != c.end();
    }));
    // What the program does once its event loop has ended (SIGTERM among the causes).
    closeScreensAtExit(window);
    ASSERT_TRUE(waitFor([] { return PrintJob::current() == nullptr && BoardLink::instance()->pending() == 0; }));
    ASSERT_TRUE(waitFor([] {
        const Codes c = g_board->receivedCodes();
        return !c.empty() && c.back() == "M104 S0 T0" && std::count(c.begin(), c.end(), "G92 E0") > 0;
    }));
    const Codes codes = g_board->receivedCodes();
    std::string all;
    for (const auto &c : codes)
        all += c + " | ";
    SCOPED_TRACE(all.substr(all.size() > 1500 ? all.size() - 1500 : 0));
    // The loop's own end ("M107") comes after its last line; no print line follows
    // it, and the page's end codes come after it, whole.
    const auto quit = std::find(codes.begin() + quiet, codes.end(), "M107");
    ASSERT_NE(quit, codes.end());
    EXPECT_NE(std::find_if(codes.begin() + quiet, quit, isPrintLine), quit);
    EXPECT_EQ(std::find_if(quit, codes.end(), isPrintLine), codes.end());
    const auto firstEnd = std::find(quit, codes.end(), "M18");
    ASSERT_NE(firstEnd, codes.end());
    const Codes tail(firstEnd, codes.end());
    // Their "M112" empties the stop's heaters-off from the board's queue: both go again right after it.
    const Codes endCodes = {"M18", "M50 S0", "M112", "M140 S0", "M104 S0 T0", "M17 Y", "G92 E0"};
    EXPECT_TRUE(std::search(tail.begin(), tail.end(), endCodes.begin(), endCodes.end()) == tail.begin());
}

// The board falls silent during a pause, at a frame of the loop's retract,
// of the loop's park poll, or of the page's park (the page's own poll then
// meets the silence): the print ends as "The printer stopped answering" within
// the minute (scaled) and the heaters go off once the board hears again (at
// the page's "M112", which is the first after the silence).
struct SilentPauseCase {
    const char *name;
    std::string silentAt;
};

class SilentPauseTest : public BoardFaultsTest, public ::testing::WithParamInterface<SilentPauseCase> {};

TEST_P(SilentPauseTest, ThePrintEndsToldWithTheHeatersOff)
{
    // A minute of silence at a twentieth: three seconds (each silent exchange takes its real second or two).
    tessaro::ScopedTimeScale fast(0.05);
    tessaro::ScopedSilenceScale silence(0.05);
    g_board->setCommandTimeUs(20000);
    QPointer<BuildPrint> page = startPrint(std::string("silentpause-") + GetParam().name + ".gcode", 400);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([] { return g_board->nozzleTarget() > 0; }));
    g_board->setFaultAt(GetParam().silentAt, Fault::Silent, true);
    g_board->setFaultAt("M112", Fault::Silent, false);
    press(page, "play_pause");
    ASSERT_TRUE(waitFor([] { return received("G1 E-3 F2000"); }));
    ASSERT_TRUE(waitFor([] { return noticeText() == "Print failed:\nThe printer stopped answering"; }, 120000));
    ASSERT_TRUE(waitFor([&] { return page.isNull() && BoardLink::instance()->pending() == 0; }));
    EXPECT_TRUE(waitFor([] { return g_board->nozzleTarget() == 0 && g_board->bedTarget() == 0; }, 10000));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, SilentPauseTest,
    ::testing::Values(SilentPauseCase{"retract", "G1 E-3 F2000"}, SilentPauseCase{"loopparkpoll", "M121"},
                      SilentPauseCase{"pagepark", "G1 X75 Y-75 F2000"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BoardFaultsTest, APauseWhoseMovesNeverEndGoesOnAfterTheBoundWithTheHeatersOff)
{
    // Two minutes at a twentieth: six seconds, for the loop's park wait and then the page's.
    tessaro::ScopedTimeScale fast(0.05);
    g_board->setCommandTimeUs(20000);
    QPointer<BuildPrint> page = startPrint("heldpause.gcode", 400);
    ASSERT_TRUE(page);
    // From the pause's retract on, the board answers but carries out nothing.
    g_board->setFaultAt("G1 E-3 F2000", Fault::QueueHeld, true);
    press(page, "play_pause");
    ASSERT_TRUE(waitFor([] { return received("G1 E-3 F2000"); }));
    ASSERT_TRUE(waitFor([&] { return page && pausedAndLive(page); }, 120000)) << waitText().toStdString();
    ASSERT_TRUE(waitFor([] { return BoardLink::instance()->pending() == 0; }));
    // Each wait stopped the moves it gave up on, and the heaters-off went after the stop.
    Codes codes = g_board->receivedCodes();
    codes.erase(codes.begin(), std::find(codes.begin(), codes.end(), "G1 E-3 F2000"));
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "M112"), 2);
    const auto lastStop = std::find(codes.rbegin(), codes.rend(), "M112");
    EXPECT_NE(std::find(codes.rbegin(), lastStop, "M104 S0 T0"), lastStop);
    EXPECT_EQ(std::count_if(codes.begin(), codes.end(), isPrintLine), 0);
    g_board->setFault(Fault::QueueHeld, false);
    EXPECT_TRUE(waitFor([] { return g_board->nozzleTarget() == 0 && g_board->bedTarget() == 0; }, 10000));
}

TEST_F(BoardFaultsTest, ABoardSilentWhileTheResumeReheatsEndsThePrintToldWithTheHeatersOff)
{
    tessaro::ScopedTimeScale fast(0.05);
    tessaro::ScopedSilenceScale silence(0.05);
    QPointer<BuildPrint> page = pausedPrint("silentresume.gcode");
    ASSERT_TRUE(page);
    // Paused, nothing sends a heater code: the resume's own nozzle target is the next.
    std::string nozzleOn;
    for (const std::string &c : g_board->receivedCodes())
        if (c.rfind("M104 S", 0) == 0 && c != "M104 S0 T0")
            nozzleOn = c;
    ASSERT_FALSE(nozzleOn.empty());
    g_board->setFaultAt(nozzleOn, Fault::Silent, true);
    g_board->setFaultAt("M112", Fault::Silent, false);
    press(page, "play_pause");
    ASSERT_TRUE(waitFor([] { return noticeText() == "Print failed:\nThe printer stopped answering"; }, 120000));
    ASSERT_TRUE(waitFor([&] { return page.isNull() && BoardLink::instance()->pending() == 0; }));
    EXPECT_TRUE(waitFor([] { return g_board->nozzleTarget() == 0 && g_board->bedTarget() == 0; }, 10000));
}

TEST_F(BoardFaultsTest, AResumeWaitsForHeatersThatAnswerHoweverLongTheyTake)
{
    tessaro::ScopedTimeScale fast(0.05);
    tessaro::ScopedSilenceScale silence(0.05);
    QPointer<BuildPrint> page = pausedPrint("coldresume.gcode");
    ASSERT_TRUE(page);
    // Paused and cooled; the heaters will take their targets but stay cold.
    g_board->setTemperatures(25, 25);
    g_board->setFault(Fault::HeatersCold, true);
    press(page, "play_pause");
    // Past both the silence limit and the move bound (3 s and 6 s here): still reheating, nothing told.
    QTest::qWait(8000);
    EXPECT_TRUE(page);
    EXPECT_TRUE(noticeText().isEmpty()) << noticeText().toStdString();
    ASSERT_NE(PrintJob::current(), nullptr);
    EXPECT_EQ(PrintJob::current()->state(), PrintJob::State::Resuming);
    g_board->setFault(Fault::HeatersCold, false);
    EXPECT_TRUE(waitFor([] {
        return PrintJob::current() != nullptr && PrintJob::current()->state() == PrintJob::State::Printing;
    }));
}

TEST_F(BoardFaultsTest, AStartMoveNeverDoneEndsThePrintToldWithTheHeatersOff)
{
    tessaro::ScopedTimeScale fast(0.05);
    // The board takes the start move but never carries it out.
    g_board->setFaultAt("G1 Z75 F300", Fault::QueueHeld, true);
    window->slot_ThreadM23(QString::fromStdString(plainJob("heldstart.gcode", 20)));
    QPointer<BuildPrint> page = BuildPrint::instBuildPrint;
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([] { return noticeText() == "Print failed:\ncannot start the print."; }, 120000));
    ASSERT_TRUE(waitFor([&] { return page.isNull() && BoardLink::instance()->pending() == 0; }));
    EXPECT_FALSE(received(move(0)));
    g_board->setFault(Fault::QueueHeld, false);
    EXPECT_TRUE(waitFor([] { return g_board->nozzleTarget() == 0 && g_board->bedTarget() == 0; }, 10000));
}

}  // namespace

namespace {

// Milliseconds of the product's own (scaled) time since `since`.
double scaledMsSince(std::chrono::steady_clock::time_point since)
{
    const double real = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
    return real / tessaro::timeScale();
}

// The window and the print page as the 240x320 screen shows them.
void screenshot(const char *name, QWidget *window, QWidget *page)
{
    const char *dir = std::getenv("TESSARO_SCREENSHOT_DIR");
    if (dir == nullptr)
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    QPixmap screen(240, 320);
    QPainter painter(&screen);
    window->render(&painter, QPoint(0, 0));
    page->render(&painter, QPoint(0, 30));
    painter.end();
    EXPECT_TRUE(screen.save(QString::fromLocal8Bit(dir) + "/" + name + ".png"));
}

// The file's own "M109" after its first moves, on a board that heats at a rate.
std::string heatWaitJob(const std::string &name)
{
    std::string text = "; test job\nM104 S200\nM140 S60\nG90\n";
    for (int i = 0; i < 200; ++i) {
        if (i == 30)
            text += "M109 S230\n";
        text += move(i) + "\n";
    }
    const std::string path = *g_root / ("/data/" + name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST_F(BoardFaultsTest, AHeatWaitLongerThanTheSilenceLimitIsWaitedForAndShown)
{
    // A minute at a twentieth: three seconds. The board finds both heaters at
    // the file's start targets, then heats the nozzle thirty degrees more at
    // three a second for the file's "M109": ten seconds, holding its queue
    // and answering every "M105".
    tessaro::ScopedTimeScale fast(0.05);
    tessaro::ScopedSilenceScale silence(0.05);
    g_board->setTemperatures(190, 60);
    g_board->setHeatRate(3);
    window->slot_ThreadM23(QString::fromStdString(heatWaitJob("heatwait.gcode")));
    QPointer<BuildPrint> page = BuildPrint::instBuildPrint;
    ASSERT_TRUE(page);
    // The page says what the print waits for: the nozzle, its reading and the file's target.
    const QRegularExpression shown(QStringLiteral("^Heating extruder\\.\\.\\.\\n(\\d+) / 230℃$"));
    QString text;
    ASSERT_TRUE(waitFor([&] { return page && shown.match(text = caption(page)).hasMatch(); }, 120000))
        << caption(page).toStdString();
    EXPECT_LT(shown.match(text).captured(1).toInt(), 230);
    screenshot("heat-wait", window, page);
    // The caption in the languages with the longest words and the other scripts.
    for (const char *key : {"thai", "arabic", "portuguess", "hungary", "japanese", "russian"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(Language::catalogueName(key))) << key;
        QCoreApplication::installTranslator(&translator);
        const QString want =
            translator.translate("BuildPrint", "Heating extruder...\n%1 / %2℃").section(QLatin1Char('\n'), 0, 0);
        ASSERT_FALSE(want.isEmpty()) << key;
        const bool translated = waitFor([&] { return page && caption(page).startsWith(want); }, 30000);
        if (translated)
            screenshot((std::string("heat-wait-") + key).c_str(), window, page);
        QCoreApplication::removeTranslator(&translator);
        EXPECT_TRUE(translated) << key;
    }
    auto *stop = page->findChild<QToolButton *>(QStringLiteral("stop"));
    ASSERT_NE(stop, nullptr);
    EXPECT_TRUE(stop->isEnabled()) << "Stop works throughout the wait";
    ASSERT_TRUE(waitFor([&] { return page.isNull(); }, 120000)) << noticeText().toStdString();
    EXPECT_EQ(noticeText(), "Build completed!");
    EXPECT_GT(g_board->heatWaitHeld().count(), tessaro::silenceScaledMs(SerialObject::STALL_LIMIT_MS));
    EXPECT_TRUE(received(move(199)));
}

// A slicer on the LAN asking the position ("M114") over and over through the
// window's own command handler, until it is told to end.
class PositionAsker {
public:
    explicit PositionAsker(ServerListener *listener) : m_server("127.0.0.1", 0, false)
    {
        m_server.setListener(listener);
        started = m_server.start() == 0;
        if (!started)
            return;
        m_thread = std::thread([this] {
            lantest::Client client(m_server.boundPort());
            while (!m_end.load() && client.connected()) {
                client.clearReceived();
                client.send("~M114\r\n");
                const std::string got = client.readUntil("ok\r\n", 60000);
                std::lock_guard<std::mutex> lock(m_mutex);
                m_replies.push_back(got);
            }
        });
    }
    ~PositionAsker() { end(); }
    void end()
    {
        m_end.store(true);
        if (m_thread.joinable())
            m_thread.join();
        m_server.stop();
    }
    std::vector<std::string> replies()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_replies;
    }
    bool started = false;

private:
    ztsdk::NetworkServer m_server;
    std::thread m_thread;
    std::atomic<bool> m_end{false};
    std::mutex m_mutex;
    std::vector<std::string> m_replies;
};

// A board silent from a frame of the print on: told within 75 s of its last
// reply, whatever is in flight (the loop's line, a stop pressed meanwhile, a
// slicer's position query); once it answers again, the stop's "M112" and
// heaters-off are the first frames it gets.
struct SilenceCase {
    const char *name;
    bool stopPressed;
    bool slicerAsks;
};

class SilenceTest : public BoardFaultsTest, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(SilenceTest, ToldWithinTheLimitAndTheStopGoesFirstOnceItAnswers)
{
    // A minute at a fifth: twelve seconds; one silent exchange takes 2.4.
    tessaro::ScopedTimeScale scale(0.2);
    tessaro::ScopedSilenceScale silence(0.2);
    g_board->setCommandTimeUs(20000);
    g_board->setFaultAt(move(30), Fault::Silent, true);
    QPointer<BuildPrint> page = startPrint(std::string("silence-") + GetParam().name + ".gcode", 400);
    ASSERT_TRUE(page);
    QPointer<PrintJob> job = PrintJob::current();
    ASSERT_TRUE(job);
    // When the job tells its print failed, on whichever thread.
    std::atomic<int64_t> toldAt{0};
    QObject::connect(job, &PrintJob::printError, job, [&toldAt](const QString &) {
        int64_t none = 0;
        toldAt.compare_exchange_strong(none, std::chrono::steady_clock::now().time_since_epoch().count());
    }, Qt::DirectConnection);
    ASSERT_TRUE(waitFor([] { return received(move(30)); }));

    std::unique_ptr<PositionAsker> slicer;
    if (GetParam().slicerAsks) {
        ASSERT_TRUE(waitFor([&] { return window->serverListener != nullptr; }));
        slicer = std::make_unique<PositionAsker>(window->serverListener);
        ASSERT_TRUE(slicer->started);
        ASSERT_TRUE(waitFor([] { return received("M114"); }));
    }
    size_t afterStop = 0;
    if (GetParam().stopPressed) {
        stopWithYes(page);
        ASSERT_TRUE(waitFor([] { return waitText() == "Cancelling Build..."; }, 30000));
        afterStop = frames();
    }

    ASSERT_TRUE(waitFor([] { return noticeText() == "Print failed:\nThe printer stopped answering"; }, 120000));
    ASSERT_NE(toldAt.load(), 0);
    const auto told = std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(toldAt.load()));
    const auto lastReply = g_board->lastReplyAt();
    const double silentMs =
        std::chrono::duration<double, std::milli>(told - lastReply).count() / tessaro::silenceScale();
    EXPECT_GE(silentMs, SerialObject::STALL_LIMIT_MS);
    EXPECT_LE(silentMs, 75000) << "told " << silentMs << " ms (scaled) after the last reply";
    EXPECT_LE(scaledMsSince(lastReply), 75000 + 20000) << "the notice came long after the verdict";
    if (slicer) {
        slicer->end();
        const auto replies = slicer->replies();
        ASSERT_FALSE(replies.empty());
        // Its answer waited no longer than its bound: the position the slicer gets without the board's.
        EXPECT_NE(replies.front().find("X:10 Y:10 Z:10 A:5 B:0"), std::string::npos) << replies.front();
    }
    if (GetParam().stopPressed) {
        // After the stop, the link asked the board nothing but its "M112" (a
        // query already under way may have gone out beside it).
        Codes since = g_board->receivedCodes();
        since.erase(since.begin(), since.begin() + static_cast<long>(afterStop));
        EXPECT_NE(std::find(since.begin(), since.end(), "M112"), since.end());
        for (const std::string &c : since)
            EXPECT_TRUE(c == "M112" || boardprotocol::isPureQuery(c)) << c;
    }

    const size_t mark = frames();
    g_board->setFault(Fault::Silent, false);
    ASSERT_TRUE(waitFor([&] { return page.isNull() && BoardLink::instance()->pending() == 0; }, 120000));
    EXPECT_TRUE(waitFor([] { return g_board->nozzleTarget() == 0 && g_board->bedTarget() == 0; }, 10000));
    Codes after = g_board->receivedCodes();
    after.erase(after.begin(), after.begin() + static_cast<long>(mark));
    std::string all;
    for (const auto &c : after)
        all += c + " | ";
    SCOPED_TRACE(all.substr(0, 600));
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), "M112");
    // Up to both heaters-off, the board gets the stop's codes only.
    bool bedOff = false, nozzleOff = false;
    for (const std::string &c : after) {
        if (bedOff && nozzleOff)
            break;
        EXPECT_TRUE(c == "M112" || c == "M140 S0" || c == "M104 S0 T0") << c;
        bedOff = bedOff || c == "M140 S0";
        nozzleOff = nozzleOff || c == "M104 S0 T0";
    }
    EXPECT_TRUE(bedOff && nozzleOff);
    EXPECT_EQ(std::count_if(after.begin(), after.end(), isPrintLine), 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, SilenceTest,
                         ::testing::Values(SilenceCase{"silent", false, false}, SilenceCase{"stop", true, false},
                                           SilenceCase{"slicer", false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
