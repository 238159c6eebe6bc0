// The print loop and the command sequences against the simulated board.
#include "Files/autocalibrationswitchfile.h"
#include "Files/nozzletempdifferentfile.h"
#include "Files/selectExtruderFile.h"
#include "boardchannel.h"
#include "platform/timescale.h"
#include "serial/boardlink.h"
#include "serial/printjob.h"
#include "serial/serialobject.h"
#include "testroot.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

using boardsim::Fault;

const auto *g_env = ::testing::AddGlobalTestEnvironment(new BoardChannelEnvironment(
    [](boardsim::Options &o) {
        o.queueCapacity = 6;
        o.commandTimeUs = 100;
    },
    [] {
        FILESNAMESPACE::SelectExtruderFile()->setSelectExtruderFile("0.4-240");
        FILESNAMESPACE::NozzleTempDifferentFile()->setNozzleTempDifferent(10);
        FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch("OFF");
    }));

// Records the print signals; they are emitted on the print thread.
struct SignalLog {
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<QMetaObject::Connection> connections;

    explicit SignalLog(bool answerM25 = true)
    {
        auto add = [this](const char *name) {
            return [this, name] {
                std::lock_guard<std::mutex> lock(mutex);
                events.push_back(name);
            };
        };
        connections = {
            QObject::connect(g_channel, &SerialObject::printStart, add("start")),
            QObject::connect(g_channel, &SerialObject::printPause, add("pause")),
            QObject::connect(g_channel, &SerialObject::printResume, add("resume")),
            QObject::connect(g_channel, &SerialObject::printQuit, add("quit")),
            QObject::connect(g_channel, &SerialObject::printOver, add("over")),
            QObject::connect(g_channel, &SerialObject::readM25, add("m25")),
            QObject::connect(g_channel, &SerialObject::printError,
                             [this](const QString &) { std::lock_guard<std::mutex> l(mutex); events.push_back("error"); }),
        };
        if (answerM25)
            connections.push_back(QObject::connect(g_channel, &SerialObject::readM25, g_channel,
                                                   &SerialObject::slo_printingPause, Qt::DirectConnection));
    }
    ~SignalLog()
    {
        for (auto &c : connections)
            QObject::disconnect(c);
    }
    std::vector<std::string> get()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
    bool has(const std::string &e) { auto v = get(); return std::find(v.begin(), v.end(), e) != v.end(); }
};

std::string writeFile(const std::string &name, const std::string &content)
{
    const std::string path = g_root->path() + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// The codes of the print itself: without the status queries and credit checks.
std::vector<std::string> printedCodes()
{
    std::vector<std::string> out;
    for (const auto &c : g_board->receivedCodes())
        if (c != "M105" && c != "M117" && c != "M121" && c != "M122" && c != "M114")
            out.push_back(c);
    return out;
}

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void reset()
    {
        // A job hands its last codes to the board link: they land before the next case.
        for (int i = 0; i < 3000 && BoardLink::instance()->pending() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // And the board carries out the moves an earlier file left queued: its
        // last lift must not move the next case's head after that case began.
        for (int i = 0; i < 3000 && g_board->queuedCount() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (Fault f : {Fault::Silent, Fault::NoDigits, Fault::BusyStuck, Fault::HeatersCold})
            g_board->setFault(f, false);
        g_board->setHeatRate(0);
        g_board->setTemperatures(25, 25);
        g_channel->slo_printCtlInit();
        g_channel->setInitPrintingPersent();
        g_channel->HeatingStelvoII(200, 0);   // nozzle target 190 after the offset
        g_board->clearTrace();
    }
    void print(const std::string &path)
    {
        g_channel->serialPrint(QString::fromStdString(path));
    }
    // Short enough for the heating and pause waits, long enough that a loaded
    // machine never makes a reply look lost (which would send a line twice).
    tessaro::ScopedTimeScale fast{0.01};
};

TEST_F(PrintTest, LinesAreFilteredRewrittenAndSentInOrder)
{
    const std::string line60 = "G1 X10.123456 Y20.123456 Z0.300000 E1.234567 F1800.00001";
    const std::string line300 = "G1 X1 " + std::string(300, '0');
    struct { std::string in; std::vector<std::string> out; } table[] = {
        {"G1 X10 Y10 ; travel", {"G1 X10 Y10"}},
        {"; a comment", {}},
        {"M73 P50", {}},
        {"M107", {"M107"}},
        {"M117 Done", {"M117 Done"}},
        {"M104 S200 T0", {"M104 S190 T0"}},
        {"M104 S260 T0", {"M104 S230 T0"}},
        {"M104 S0 T0", {"M104 S0 T0"}},         // never a negative target
        {"M104 S200.5 T0", {"M104 S190.5 T0"}}, // read as a number
        {"M104 S200", {"M104 S190 T0"}},        // slicers leave out "T0": same offset
        {"M109 S200 T0", {"M109 S190 T0"}},
        {"M109 S260", {"M109 S230 T0"}},        // and the same cap
        {"M104 S200 T1", {"M104 S200 T1"}},     // not this nozzle
        {"M140 S60", {"M140 S60"}},
        {"M18", {}},
        {"N12 G1 X5", {"N12 G1 X5"}},
        {" G1 X5", {" G1 X5"}},
        {"T0", {}},
        {"\tG1 X5", {}},
        {"", {}},
        {line60, {line60}},                     // longer than 50 characters, still sent
        {line300, {}},                          // too long for a frame: counted and logged
        {"G1 X2\r", {"G1 X2"}},
    };
    std::string file;
    std::vector<std::string> expected = {"M104 S190 T0", "M140 S0"};  // pre-heating
    for (const auto &row : table) {
        file += row.in + "\n";
        expected.insert(expected.end(), row.out.begin(), row.out.end());
    }
    expected.push_back("M107");
    const int oversizedBefore = g_channel->oversizedLineCount();
    SignalLog log;
    print(writeFile("filters.gcode", file));
    EXPECT_EQ(printedCodes(), expected);
    EXPECT_EQ(g_channel->oversizedLineCount(), oversizedBefore + 1);
    EXPECT_EQ(log.get(), (std::vector<std::string>{"start", "over"}));
    EXPECT_EQ(g_board->overflowCount(), 0);
    EXPECT_FALSE(g_channel->isPrinterPrinting());
}

TEST_F(PrintTest, GxFileStartsAtTheHeaderOffset)
{
    std::string header(60, '\0');
    const uint32_t offset = 60 + 5;
    for (int i = 0; i < 4; ++i)
        header[24 + i] = static_cast<char>((offset >> (8 * i)) & 0xff);
    const std::string image = "G1 XX";  // bytes between header and G-code never reach the board
    print(writeFile("part.gx", header + image + "G1 X1\nG1 X2\n"));
    const auto codes = printedCodes();
    EXPECT_EQ(std::vector<std::string>(codes.begin() + 2, codes.end()),
              (std::vector<std::string>{"G1 X1", "G1 X2", "M107"}));
}

TEST_F(PrintTest, RealSlicerFileArrivesWholeWhileOtherThreadsUseTheBoard)
{
    const char *dir = std::getenv("TESSARO_FIXTURE_DIR");
    ASSERT_NE(dir, nullptr);
    const std::string path = std::string(dir) + "/ring.gcode";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    // What the loop must send: every line's command part, comments removed.
    std::vector<std::string> expected;
    std::string line;
    while (std::getline(in, line)) {
        std::string code = line.substr(0, line.find(';'));
        while (!code.empty() && (code.back() == ' ' || code.back() == '\r'))
            code.pop_back();
        if (code.empty() || code.find("M7") != std::string::npos || code.find("M18") != std::string::npos)
            continue;
        if ((code.rfind("M104 ", 0) == 0 || code.rfind("M109 ", 0) == 0) && code.find('S') != std::string::npos)
            continue;  // rewritten by the offset; checked elsewhere
        expected.push_back(code);
    }
    ASSERT_GT(expected.size(), 10000u);
    tessaro::ScopedTimeScale patient(0.05);

    std::atomic<bool> done{false};
    std::thread status([&] {
        while (!done) {
            g_channel->hostHeartCheckTemperature();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    std::thread other([&] {
        while (!done) {
            g_channel->serialSendCode("M106 S100");
            std::this_thread::sleep_for(std::chrono::milliseconds(7));
        }
    });
    SignalLog log;
    print(path);
    done = true;
    status.join();
    other.join();

    std::vector<std::string> sent;
    for (const auto &c : printedCodes())
        if (c.rfind("M106 S100", 0) != 0 &&
            !((c.rfind("M104 ", 0) == 0 || c.rfind("M109 ", 0) == 0) && c.find("T0") != std::string::npos))
            sent.push_back(c);
    // Pre-heating's "M140 S0" first, the fan off last.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent.front(), "M140 S0");
    EXPECT_EQ(sent.back(), "M107");
    std::vector<std::string> body(sent.begin() + 1, sent.end() - 1);
    EXPECT_EQ(body.size(), expected.size());
    EXPECT_TRUE(body == expected);
    EXPECT_EQ(g_board->overflowCount(), 0);
    EXPECT_TRUE(log.has("over"));
    EXPECT_FLOAT_EQ(g_channel->printingPersent(), 1.0f);
}

TEST_F(PrintTest, PauseRecordsRestoreCodesAndResumeSendsThem)
{
    SignalLog log;
    std::thread resumer([&] {
        while (!log.has("pause") && !log.has("over") && !log.has("error"))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        g_channel->slo_printingContinue();
    });
    print(writeFile("pause.gcode", "G1 F1500\nG92 Z5\nG1 X20 Y30 E5.5\nM25\nG1 X1\n"));
    resumer.join();
    EXPECT_EQ(log.get(), (std::vector<std::string>{"start", "m25", "pause", "resume", "over"}));
    const auto codes = printedCodes();
    auto at = [&](const std::string &c) { return std::find(codes.begin(), codes.end(), c) - codes.begin(); };
    const auto restore = g_channel->pauseRestoreCodes();
    EXPECT_EQ(restore.at(0), "G1 X20 F1500");
    EXPECT_EQ(restore.at(1), "G1 Y30 F1500");
    EXPECT_EQ(restore.at(2), "G1 Z5 F1500");
    EXPECT_EQ(restore.at(3), "G92 E5.5");
    // Retract, lift, heaters off; then reheat and restore before the next line.
    EXPECT_LT(at("G1 E2.5 F2000"), at("G1 Z8"));
    EXPECT_LT(at("G1 Z8"), at("M104 S0 T0"));
    EXPECT_LT(at("M104 S0 T0"), at("G1 X20 F1500"));
    EXPECT_LT(at("G92 E5.5"), at("G1 X1"));
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "M25"), 0);
}

TEST_F(PrintTest, QuitWhilePausedSendsNoRestoreCode)
{
    SignalLog log;
    std::thread quitter([&] {
        while (!log.has("pause") && !log.has("over") && !log.has("error"))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        g_channel->slo_printingQuit();
    });
    print(writeFile("quit.gcode", "G1 X20 Y30 E5.5 F900\nM25\nG1 X1\n"));
    quitter.join();
    EXPECT_EQ(log.get(), (std::vector<std::string>{"start", "m25", "pause", "quit"}));
    const auto codes = printedCodes();
    EXPECT_EQ(codes.back(), "M107");
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "G1 X20 F900"), 0);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "G1 X1"), 0);
}

TEST_F(PrintTest, FailuresEndWithAnErrorNotAFinishedPrint)
{
    {
        SignalLog log;
        print(g_root->path() + "/missing.gx");
        EXPECT_EQ(log.get(), (std::vector<std::string>{"error"}));
        EXPECT_TRUE(printedCodes().empty());
    }
    {
        // The board stops answering mid-print: the line is tried again, then the print ends.
        tessaro::ScopedSilenceScale silence{0.05};
        SignalLog log;
        std::string file;
        for (int i = 0; i < 200; ++i)
            file += "G1 X" + std::to_string(i % 50) + "\n";
        std::thread breaker([&] {
            while (!log.has("start"))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            g_board->setFault(Fault::Silent, true);
        });
        print(writeFile("broken.gcode", file));
        breaker.join();
        g_board->setFault(Fault::Silent, false);
        EXPECT_EQ(log.get(), (std::vector<std::string>{"start", "error"}));
        EXPECT_FALSE(g_channel->isPrinterPrinting());
    }
}

TEST_F(PrintTest, ALineWhoseReplyIsGarbledIsNeverSentAgain)
{
    // The board takes lines but its replies lose their digits for a while: a
    // line written whole is on the board, so it goes once; the free slots are
    // learned again before the next one, which waits until they can be.
    tessaro::ScopedTimeScale patient(0.3);  // room for the retries of the credit wait
    std::string file;
    std::vector<std::string> moves;
    for (int i = 0; i < 40; ++i) {
        moves.push_back("G1 X" + std::to_string(i) + " E" + std::to_string(i) + ".5");
        file += moves.back() + "\n";
    }
    // The garbling must fall between two lines: on a loaded machine the print
    // may end before this thread looks, and then it is run again.
    const auto sentMoves = [] {
        const auto codes = printedCodes();
        return std::count_if(codes.begin(), codes.end(), [](const std::string &c) { return c.rfind("G1", 0) == 0; });
    };
    bool garbled = false;
    for (int attempt = 0; attempt < 5 && !garbled; ++attempt) {
        if (attempt > 0)
            reset();
        SignalLog log;
        std::atomic<bool> ended{false};
        std::thread garbler([&] {
            while (!ended.load() && sentMoves() < 10)
                std::this_thread::yield();
            if (ended.load())
                return;
            g_board->setFault(Fault::NoDigits, true);
            const auto before = sentMoves();
            while (!ended.load() && sentMoves() < before + 1)  // one line answered without digits
                std::this_thread::yield();
            g_board->setFault(Fault::NoDigits, false);
            garbled = sentMoves() > before;
        });
        print(writeFile("relative.gcode", file));
        ended.store(true);
        garbler.join();
        g_board->setFault(Fault::NoDigits, false);
        if (!garbled)
            continue;
        std::vector<std::string> sent;
        for (const auto &c : printedCodes())
            if (c.rfind("G1", 0) == 0)
                sent.push_back(c);
        EXPECT_EQ(sent, moves);
        EXPECT_EQ(log.get(), (std::vector<std::string>{"start", "over"}));
    }
    ASSERT_TRUE(garbled) << "the print always ended before a reply could be garbled";
    EXPECT_EQ(g_board->overflowCount(), 0);

    // The channel itself writes a paced code once; only a pure query is asked twice.
    // The board first works off what the last print left in its queue, so the
    // code's wait for a free slot does not depend on how busy the machine is.
    for (int i = 0; i < 3000 && g_board->queuedCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    g_board->clearTrace();
    g_board->setFault(Fault::NoDigits, true);
    EXPECT_EQ(g_channel->serialSendCode("G1 X7"), "Send failed for parseResult.");
    g_board->setFault(Fault::NoDigits, false);
    EXPECT_EQ(printedCodes(), (std::vector<std::string>{"G1 X7"}));
}

TEST_F(PrintTest, QuitEndsTheWaitForAFreeSlotAtOnce)
{
    // At the real time scale a board whose buffer-ready line stays busy keeps
    // the credit wait going for minutes; a quit ends it at its next poll.
    tessaro::ScopedTimeScale real(1.0);
    std::string file;
    for (int i = 0; i < 100; ++i)
        file += "G1 X" + std::to_string(i % 50) + "\n";
    SignalLog log;
    g_board->setCommandTimeUs(2000000);  // the queue fills and stays full
    std::thread quitter([&] {
        while (g_channel->bufsize() > 0 || !log.has("start"))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        g_board->setFault(Fault::BusyStuck, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // well inside the wait
        g_channel->slo_printingQuit();
        g_board->setCommandTimeUs(100);
        g_board->setFault(Fault::BusyStuck, false);  // the end code "M107" may wait as before
    });
    const auto started = std::chrono::steady_clock::now();
    print(writeFile("stuck.gcode", file));
    quitter.join();
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(log.get(), (std::vector<std::string>{"start", "quit"}));
    EXPECT_LT(took, std::chrono::seconds(60)) << "the credit wait ignored the quit";
    EXPECT_EQ(printedCodes().back(), "M107");
}

TEST_F(PrintTest, TemperatureChangesBeforeAndDuringStreaming)
{
    // Before the loop streams, a change is sent at once.
    g_channel->printingAdjustNozzleTemp(215);
    EXPECT_EQ(printedCodes().back(), "M104 S205 T0");

    // While streaming, it goes out after the next line that reaches the tail;
    // the file's own nozzle line within the maximum is then no longer applied.
    SignalLog log;
    QMetaObject::Connection c = QObject::connect(g_channel, &SerialObject::printStart, [] {
        g_channel->printingAdjustPlatformTemp(55);
    });
    print(writeFile("adjust.gcode", "G1 X1\nM104 S200 T0\nM104 S260 T0\nG1 X2\n"));
    QObject::disconnect(c);
    const auto codes = printedCodes();
    auto at = [&](const std::string &code) { return std::find(codes.begin(), codes.end(), code) - codes.begin(); };
    EXPECT_LT(at("G1 X1"), at("M140 S55"));
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "M104 S190 T0"), 0);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "M104 S230 T0"), 1);
    g_channel->slo_printCtlInit();
}

// Waits (on the test's thread) for the job's own report that its loop quit.
struct JobEnd {
    std::atomic<bool> quit{false};
    std::atomic<bool> over{false};
    explicit JobEnd(PrintJob &job)
    {
        QObject::connect(&job, &PrintJob::printQuit, [this] { quit.store(true); });
        QObject::connect(&job, &PrintJob::printOver, [this] { over.store(true); });
    }
    bool waitQuit(std::chrono::seconds limit)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!quit.load() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return quit.load();
    }
};

TEST_F(PrintTest, StoppedJobEndsItsLoopAndLeavesTheChannelUsable)
{
    std::string file;
    for (int i = 0; i < 5000; ++i)
        file += "G1 X" + std::to_string(i % 60) + " Y1\n";
    g_board->setCommandTimeUs(2000);  // the loop waits for credits most of the time
    SignalLog log;
    {
        PrintJob job(g_channel, QString::fromStdString(writeFile("long.gcode", file)));
        JobEnd end(job);
        ASSERT_TRUE(job.startStreaming());
        EXPECT_FALSE(job.startStreaming()) << "one streaming thread per job";
        while (!log.has("start"))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        job.requestStop();
        ASSERT_TRUE(end.waitQuit(std::chrono::seconds(30)));
        EXPECT_FALSE(end.over.load());
    }  // the job joins its thread
    g_board->setCommandTimeUs(100);
    EXPECT_FALSE(log.has("over"));
    EXPECT_EQ(printedCodes().back(), "M107");
    EXPECT_FALSE(g_channel->isThePrintingQuit()) << "the stop stays the job's";
    // Both channel locks were released by the stopped thread.
    EXPECT_TRUE(g_channel->serialCheckCode("M105").startsWith("T:"));
    EXPECT_TRUE(g_channel->serialSendCode("G4 P0").startsWith("ok"));
    g_channel->serialCheckCode("M112");
}

TEST_F(PrintTest, StopEndsAStuckCreditWaitWithinAPoll)
{
    // At the product's own time scale the credit wait alone would last 200 s,
    // and the stuck board never takes the closing "M107" either.
    tessaro::ScopedTimeScale real{1.0};
    std::string file;
    for (int i = 0; i < 100; ++i)
        file += "G1 X" + std::to_string(i % 50) + "\n";
    SignalLog log;
    g_board->setCommandTimeUs(2000000);  // the queue fills and stays full
    PrintJob job(g_channel, QString::fromStdString(writeFile("stuckjob.gcode", file)));
    JobEnd end(job);
    ASSERT_TRUE(job.startStreaming());
    while (g_channel->bufsize() > 0 || !log.has("start"))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    g_board->setFault(Fault::BusyStuck, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // well inside the wait
    const auto asked = std::chrono::steady_clock::now();
    job.requestStop();
    const bool quit = end.waitQuit(std::chrono::seconds(60));
    const auto took = std::chrono::steady_clock::now() - asked;
    g_board->setFault(Fault::BusyStuck, false);
    g_board->setCommandTimeUs(100);
    ASSERT_TRUE(quit);
    // One poll for the loop, the closing code's short grace, and a loaded machine.
    EXPECT_LT(took, std::chrono::seconds(15)) << "the stop waited for the stuck board";
    EXPECT_EQ(log.get(), (std::vector<std::string>{"start", "quit"}));
}

std::string moves(int from, int to)
{
    std::string text;
    for (int i = from; i < to; ++i)
        text += "G1 X" + std::to_string(i % 50) + " Y" + std::to_string(i % 7) + "\n";
    return text;
}

// The file's own heat wait: the board holds its queue (its buffer-ready line
// at 1) while the nozzle heats at its rate, answering every "M105". The loop
// waits as long as the heater is short of its target, past the stall limit,
// and sends on once it is there.
TEST_F(PrintTest, AHeatWaitOfTheFileIsWaitedForPastTheStallLimit)
{
    tessaro::ScopedTimeScale scale{0.05};
    tessaro::ScopedSilenceScale silence{0.05};
    const std::string file = moves(0, 20) + "M109 S230\n" + moves(20, 60);  // 220 on the board, less the offset
    g_board->setTemperatures(190, 25);  // where the start left the nozzle
    g_board->setHeatRate(5);            // thirty degrees more: six seconds, twice the limit
    SignalLog log;
    std::atomic<bool> ended{false}, shown{false};
    std::thread watch([&] {
        while (!ended.load()) {
            const SerialObject::HeatWait w = g_channel->heatWait();
            if (w.nozzle && !w.bed && w.nozzleTarget == 220 && w.reading.valid && w.reading.nozzle < 218)
                shown.store(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    print(writeFile("heatwait.gcode", file));
    ended.store(true);
    watch.join();
    g_board->setHeatRate(0);
    EXPECT_EQ(log.get(), (std::vector<std::string>{"start", "over"}));
    EXPECT_GT(g_board->heatWaitHeld().count(), tessaro::silenceScaledMs(SerialObject::STALL_LIMIT_MS));
    EXPECT_TRUE(shown) << "the wait was never told with its target and reading";
    EXPECT_FALSE(g_channel->heatWait().active());
    std::vector<std::string> sent;
    for (const auto &c : printedCodes())
        if (c.rfind("G1 ", 0) == 0 || c.rfind("M109", 0) == 0)
            sent.push_back(c);
    std::vector<std::string> want;
    std::istringstream lines(moves(0, 20) + "M109 S220 T0\n" + moves(20, 60));
    for (std::string line; std::getline(lines, line);)
        want.push_back(line);
    EXPECT_EQ(sent, want);
}

TEST_F(PrintTest, AStopEndsAHeatWaitThatNeverEnds)
{
    tessaro::ScopedTimeScale scale{0.05};
    tessaro::ScopedSilenceScale silence{0.05};
    g_board->setTemperatures(190, 25);
    g_board->setFault(Fault::HeatersCold, true);  // the nozzle never gets to the file's target
    SignalLog log;
    PrintJob job(g_channel, QString::fromStdString(writeFile("coldwait.gcode", moves(0, 20) + "M109 S230\n" + moves(20, 60))));
    JobEnd end(job);
    ASSERT_TRUE(job.startStreaming());
    // Held past the limit twice over by the board's own clock, the print still runs.
    const int64_t limit = tessaro::silenceScaledMs(SerialObject::STALL_LIMIT_MS);
    while (g_board->heatWaitHeld().count() < 2 * limit && !log.has("error"))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(log.has("error"));
    EXPECT_TRUE(g_channel->heatWait().nozzle);
    job.requestStop();
    EXPECT_TRUE(end.waitQuit(std::chrono::seconds(30)));
    g_board->setFault(Fault::HeatersCold, false);
    EXPECT_EQ(log.get(), (std::vector<std::string>{"start", "quit"}));
    g_channel->serialCheckCode("M112");
}

TEST_F(PrintTest, AJobWhoseLoopOutlivesItsPageLeavesANewerPrintsBoardAlone)
{
    // The first job's page goes while its loop waits on a slow board, and a
    // new print's job is made before that loop has ended: the first job's
    // stop and end codes would only wreck the new print's start.
    g_board->setCommandTimeUs(20000);
    SignalLog log;
    auto *first = new PrintJob(g_channel, QString::fromStdString(writeFile("outlived.gcode", moves(0, 400))));
    ASSERT_TRUE(first->startStreaming());
    while (!log.has("start"))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(first->release([](SerialObject &s) { s.serialSendCode(QStringLiteral("M18")); }));
    PrintJob second(g_channel, QString::fromStdString(g_root->path() + "/none.gcode"));
    const size_t before = g_board->receivedCodes().size();
    // The first job goes with the program (it has no event loop to go with here).
    while (first->threadsRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    while (BoardLink::instance()->pending() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    g_board->setCommandTimeUs(100);
    std::vector<std::string> after = g_board->receivedCodes();
    after.erase(after.begin(), after.begin() + static_cast<long>(before));
    for (const std::string &c : after)
        EXPECT_TRUE(c.rfind("G1 ", 0) == 0 || c == "M107" || c == "M117") << c;
}

TEST_F(PrintTest, CommandSequences)
{
    struct { std::function<void()> run; std::vector<std::string> codes; } table[] = {
        {[] { g_channel->Heating(300); }, {"M104 S230 T0"}},
        {[] { g_channel->HeatingStelvoII(300, 60); }, {"M140 S60", "M104 S290 T0"}},
        {[] { g_channel->HeatingStelvoII(0, 60); }, {"M140 S60", "M104 S0 T0"}},
        {[] { g_channel->HeatingPlatform(70); }, {"M140 S70"}},
        {[] { g_channel->stopStelvoIIHeating(); }, {"M140 S0", "M104 S0 T0"}},
        {[] { g_channel->stopHeating(); }, {"M104 S0 T0"}},
        {[] { g_channel->slo_returnHome(); },
         {"M112", "G91", "G1 Z2 F600", "M142 T160", "G4 S1", "G162 Z F600", "G162 X Y- F2000", "M18"}},
        {[] { g_channel->serialSendStopEverything(); }, {"M112", "G162 Z F500", "M104 S0 T0", "G162 X Y- F2000"}},
    };
    for (auto &row : table) {
        // Each row on an idle board: the last row's codes carried out.
        while (g_board->queuedCount() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        g_channel->serialCheckCode("M121");
        g_board->clearTrace();
        row.run();
        EXPECT_EQ(printedCodes(), row.codes);
    }
    g_channel->Heating(300);
    EXPECT_DOUBLE_EQ(g_channel->printNeedTemp(), 230);
    EXPECT_EQ(g_channel->printingTempText(), "230");
    g_channel->slo_printingPause();
    g_channel->serialSendStopEverything();
    EXPECT_FALSE(g_channel->isThePrintingQuit());
    EXPECT_FLOAT_EQ(g_channel->printingPersent(), 0.0f);
}

}  // namespace
