// printpanel's start-up as a process on the simulated board.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>

#include "panelrun.h"

using namespace paneltest;

namespace {

std::vector<std::string> hostCodes(boardsim::BoardSimulator &board)
{
    std::vector<std::string> codes;
    for (const boardsim::TraceEntry &e : board.trace())
        if (e.fromHost)
            codes.push_back(e.text);
    return codes;
}

bool sent(boardsim::BoardSimulator &board, const std::string &code)
{
    const auto codes = board.receivedCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Stops a running program as the launcher or Ctrl-C would; its exit status.
int stop(tessaro::Process &p)
{
    p.kill(SIGTERM);
    EXPECT_TRUE(p.wait(kStartTimeoutMs));
    const std::string &out = p.result().output;
    if (p.result().exitCode != 0)
        ADD_FAILURE() << "exit status " << p.result().exitCode << "; the output ends:\n"
                      << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    return p.result().exitCode;
}

}  // namespace

TEST(Startup, OrderOfTheFirstCommandsAndTheSettingsItLeaves)
{
    struct Case {
        bool screwFlag;
        const char *buzzer;        // stored buzzer switch
        const char *point5;        // stored centre point, or null for a first start
        const char *screwCommand;
        bool tune;
        const char *wantPoint5, *wantSwitch;
    } cases[] = {
        {false, "ON", nullptr, "M3 S1", true, "Point5:-3.0", "OFF"},
        {true, "on", "-1.01", "M3 S0", false, "Point5:-1.01", "ON"},  // only exactly "ON" plays
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screwCommand);
        Panel panel;
        if (c.screwFlag)
            writeFile(panel.path("/opt/screwflag"), "");
        writeFile(panel.path("/opt/quibb_vesk/buzzer-status"), c.buzzer);
        if (c.point5) {
            std::string points;
            for (int n = 1; n <= 9; ++n)
                points += "Point" + std::to_string(n) + ":" + (n == 5 ? c.point5 : "-1.0") + "\r\n";
            writeFile(panel.path("/opt/quibb_vesk/auto-calibration"), points);
            writeFile(panel.path("/opt/quibb_vesk/autoCalibration-switch"), "ON");
        }
        // At the product's own time-outs, so a slow reply on a loaded machine is
        // not sent again and the trace shows each command once.
        // Leftovers of writes cut short by a power loss: a plain one and a link.
        writeFile(panel.path("/opt/quibb_vesk/led-status.tmp"), "O");
        writeFile(panel.path("/outside"), "kept");
        fs::create_symlink(panel.path("/outside"), panel.path("/opt/quibb_vesk/language-config.tmp"));
        // Started with umask 0, as a careless start script might: the program's own
        // mask keeps what it creates from being writable by others.
        const mode_t mask = ::umask(0);
        auto p = panel.start({"-1", "-D"}, PRINTPANEL_BIN, "1");
        ::umask(mask);
        // The first status tick comes a second after the window.
        ASSERT_TRUE(eventually([&] { return sent(panel.board(), "M105"); })) << panel.log();

        // The link test's three "M103" frames get no reply awaited; on a loaded
        // machine the next command's flush of the line can drop some of them.
        std::vector<std::string> codes = hostCodes(panel.board());
        std::string all;
        for (const std::string &code : codes)
            all += code + "|";
        const auto firstM112 = std::find(codes.begin(), codes.end(), "M112");
        EXPECT_LE(std::count(codes.begin(), codes.end(), "M103"), 3) << all;
        EXPECT_EQ(std::find(firstM112, codes.end(), "M103"), codes.end()) << all;
        codes.erase(std::remove(codes.begin(), codes.end(), "M103"), codes.end());
        const std::vector<std::string> want{"A", "M112", c.screwCommand, "M112", "M18", "M119", "M145"};
        ASSERT_GE(codes.size(), want.size()) << all;
        EXPECT_EQ(std::vector<std::string>(codes.begin(), codes.begin() + long(want.size())), want) << all;
        EXPECT_TRUE(sent(panel.board(), "M113"));

        const std::string log = panel.log();
        EXPECT_NE(log.find("Firmware version:  1.3.7 20230725"), std::string::npos);
        EXPECT_NE(log.find("code2000.ttf used"), std::string::npos);
        EXPECT_EQ(log.find("notice"), std::string::npos) << "no start-up notice expected";
        EXPECT_EQ(log.find("buzzer/buzzer PlayerThreadHandler") != std::string::npos, c.tune);
        EXPECT_EQ(readFile(panel.path("/opt/quibb_vesk/language-config")), "english");
        EXPECT_NE(readFile(panel.path("/opt/quibb_vesk/auto-calibration")).find(c.wantPoint5), std::string::npos);
        EXPECT_EQ(readFile(panel.path("/opt/quibb_vesk/autoCalibration-switch")).substr(0, 3).find(c.wantSwitch),
                  0u);
        // The camera's power line is switched off.
        EXPECT_EQ(readFile(panel.path("/sys/devices/10000000.palmbus/10000600.gpio/gpio/gpio14/value")).substr(0, 1), "1");

        EXPECT_EQ(stop(*p), 0);
        EXPECT_NE(panel.log().find("UI/mainwindow ~MainWindow"), std::string::npos);
        EXPECT_FALSE(fs::exists(fs::symlink_status(panel.path("/opt/quibb_vesk/led-status.tmp"))));
        EXPECT_FALSE(fs::exists(fs::symlink_status(panel.path("/opt/quibb_vesk/language-config.tmp"))));
        EXPECT_EQ(readFile(panel.path("/outside")), "kept");
        int files = 0;
        for (const auto &e : fs::recursive_directory_iterator(panel.path("/opt/quibb_vesk"))) {
            const fs::perms perms = fs::symlink_status(e.path()).permissions();
            EXPECT_EQ(perms & (fs::perms::group_write | fs::perms::others_write), fs::perms::none) << e.path();
            ++files;
        }
        EXPECT_GT(files, 5);
    }
}

TEST(Startup, StopDuringAPrintEndsTheStreamAndSwitchesTheHeatersOff)
{
    Panel panel;
    const std::string file = panel.path("/data/ring.gcode");
    writeFile(file, readFile(std::string(std::getenv("TESSARO_FIXTURE_DIR")) + "/ring.gcode"));
    panel.board().setCommandTimeUs(2000);  // the file takes far longer than the test
    auto p = panel.startPressing({"-1", "-D"}, {"TESSARO_TEST_PRINT=" + file});
    auto streamed = [&] {
        const auto codes = panel.board().receivedCodes();
        return std::count_if(codes.begin(), codes.end(), [](const std::string &c) { return c.rfind("G1 ", 0) == 0; });
    };
    ASSERT_TRUE(eventually([&] { return streamed() > 300; }, 60000)) << panel.pressingLog();

    EXPECT_EQ(stop(*p), 0);
    const std::vector<std::string> codes = hostCodes(panel.board());
    std::string all;
    for (const std::string &code : codes)
        all += code + "|";
    // After the last streamed line: the queue emptied and both heaters off.
    size_t lastMove = 0;
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i].rfind("G1 ", 0) == 0)
            lastMove = i;
    const std::vector<std::string> after(codes.begin() + long(lastMove) + 1, codes.end());
    const auto stopAt = std::find(after.begin(), after.end(), "M112");
    ASSERT_NE(stopAt, after.end()) << all.substr(all.size() > 2000 ? all.size() - 2000 : 0);
    EXPECT_NE(std::find(stopAt, after.end(), "M104 S0 T0"), after.end());
    EXPECT_NE(std::find(stopAt, after.end(), "M140 S0"), after.end());
    EXPECT_NE(panel.pressingLog().find("UI/mainwindow ~MainWindow"), std::string::npos);
}

TEST(Startup, LogLevelAndHandlerFromTheArguments)
{
    struct Case {
        std::vector<std::string> args;
        bool toLog;     // messages reach the log file (else standard error)
        bool debug;     // debug lines are written
    } cases[] = {
        {{}, false, false},
        {{"-D"}, false, false},  // only the second argument installs the handler
        {{"-1", "-D"}, true, true},
        {{"-5", "-D"}, true, false},  // an unknown level falls back to critical
        {{"-2", "-D"}, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args[0]);
        Panel panel;
        auto p = panel.start(c.args);
        ASSERT_TRUE(eventually([&] { return sent(panel.board(), "M119"); }));
        stop(*p);
        const std::string log = panel.log();
        const std::string out = p->result().output;
        EXPECT_TRUE(fs::exists(panel.path("/opt/quibb_vesk/exe/printpanel.log")));
        EXPECT_EQ(log.find("<CRITICAL> Firmware version:") != std::string::npos, c.toLog);
        EXPECT_EQ(out.find("Firmware version:") != std::string::npos, !c.toLog);
        EXPECT_EQ(log.find("<DEBUG>") != std::string::npos, c.debug);
    }
}

TEST(Startup, MissingLogFolderEndsWith255BeforeAnyTraffic)
{
    Panel panel(false);
    auto p = panel.start({"-1", "-D"});
    ASSERT_TRUE(p->wait(kStartTimeoutMs));
    EXPECT_EQ(p->result().exitCode, 255);
    EXPECT_NE(p->result().output.find("open log error: No such file or directory"), std::string::npos)
        << p->result().output;
    EXPECT_TRUE(panel.board().receivedCodes().empty());
}

TEST(Startup, NoSerialLinkShowsTheCodeThenStopsWithStatus0)
{
    Panel panel(true, false);
    auto p = panel.startPressing({"-1", "-D"});
    ASSERT_TRUE(p->wait(kStartTimeoutMs));
    EXPECT_EQ(p->result().exitCode, 0) << panel.pressingLog();
    const std::string log = panel.pressingLog();
    const size_t notice = log.find("UI/main notice \"4098\"");
    const size_t stoppage = log.find("Machine stoppage");
    ASSERT_NE(notice, std::string::npos) << log;
    ASSERT_NE(stoppage, std::string::npos) << log;
    EXPECT_LT(notice, stoppage);
    EXPECT_NE(log.find("Dialog/nobuttondialog NoButtonDialog"), std::string::npos);
    EXPECT_EQ(log.find("UI/mainwindow MainWindow"), std::string::npos);
}
