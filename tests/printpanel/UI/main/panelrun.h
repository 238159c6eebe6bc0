#pragma once
// Runs printpanel as a process in a private root on a simulated board, or its
// twin whose one-button notices are pressed as a user would.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "boardsimulator.h"
#include "platform/process.h"
#include "resources/resources.h"
#include "testroot.h"

namespace paneltest {

namespace fs = std::filesystem;

// Fixed waits of start-up at a tenth: 500 ms -> 50 ms, the reset pulse 200 ms -> 20 ms.
constexpr const char *kScale = "0.1";
constexpr int kStartTimeoutMs = 30000;

inline std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const std::string &path, const std::string &text)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Polls until the condition holds or the time is up.
inline bool eventually(const std::function<bool()> &condition, int timeoutMs = kStartTimeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

class Panel {
public:
    // withLogDir false leaves out the log folder; board false starts no board.
    explicit Panel(bool withLogDir = true, bool board = true)
    {
        fs::create_directories(m_root / "/opt/quibb_vesk");
        if (withLogDir)
            fs::create_directories(m_root / "/opt/quibb_vesk/exe");
        installPanelFont(QString::fromStdString(m_root.path()));
        if (board) {
            boardsim::Options o;
            o.root = m_root.path();
            o.commandTimeUs = 0;
            o.heatRatePerSecond = 0;
            m_board = std::make_unique<boardsim::BoardSimulator>(o);
            EXPECT_TRUE(m_board->start()) << m_board->errorText();
        }
    }

    const TestRoot &root() const { return m_root; }
    boardsim::BoardSimulator &board() { return *m_board; }
    std::string path(const std::string &abs) const { return m_root / abs; }
    std::string log(const std::string &program = "printpanel") const
    {
        return readFile(path("/opt/quibb_vesk/exe/" + program + ".log"));
    }

    // The real program, as a process.
    // scale: the time scale of the program's waits; the limits that judge a
    // peer by its silence (the channel's reply time-out among them) keep their
    // length unless env sets TESSARO_SILENCE_SCALE.
    std::unique_ptr<tessaro::Process> start(const std::vector<std::string> &args, const char *program = PRINTPANEL_BIN,
                                            const char *scale = kScale, const std::vector<std::string> &env = {})
    {
        std::vector<std::string> argv{program};
        argv.insert(argv.end(), args.begin(), args.end());
        tessaro::ProcessOptions o;
        o.captureOutput = true;
        o.extraEnv = {std::string("TESSARO_TIME_SCALE=") + scale};
        o.extraEnv.insert(o.extraEnv.end(), env.begin(), env.end());
        auto p = std::make_unique<tessaro::Process>();
        EXPECT_TRUE(p->start(argv, o));
        return p;
    }

    // printpanel with a user who presses every one-button notice (program
    // "printpanel_pressing", so its log is "printpanel_pressing.log").
    // env: "NAME=value" entries, such as TESSARO_TEST_PRINT=<file to print>.
    std::unique_ptr<tessaro::Process> startPressing(const std::vector<std::string> &args,
                                                    const std::vector<std::string> &env = {},
                                                    const char *scale = kScale)
    {
        return start(args, PRESSING_BIN, scale, env);
    }
    std::string pressingLog() const { return log("printpanel_pressing"); }
    bool pressingLogHas(const std::string &text) const { return pressingLog().find(text) != std::string::npos; }

private:
    TestRoot m_root;
    std::unique_ptr<boardsim::BoardSimulator> m_board;
};

}  // namespace paneltest
