#include "platform/process.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"
#include "platform/version.h"
#include "emulation.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

using namespace tessaro;

TEST(Version, ComparesComponentsAsNumbers)
{
    struct Case { const char *a, *b; int sign; } cases[] = {
        {"2.0.0", "1.10.0", 1}, {"1.3.0", "1.2.15", 1}, {"1.0.10", "1.0.9", 1},
        {"1.2.3", "1.2.3", 0},  {"0.0.1", "0.0.0", 1},  {"bad", "0.0.0", -1},
        {"1.2", "1.2.0", -1},   {"1.2.0.1", "1.2.0", -1}, {"1.-2.0", "1.0.0", -1},
    };
    for (const auto &c : cases) {
        int r = compareVersions(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
    EXPECT_FALSE(parseVersion(" 1.2.3"));
    EXPECT_FALSE(parseVersion("1..3"));
    EXPECT_EQ(*parseVersion("10.20.30"), (Version{10, 20, 30}));
}

TEST(RootPath, PrefixesAbsolutePathsOnce)
{
    ::setenv(kRootEnv, "/tmp/r/", 1);
    EXPECT_EQ(rootPath("/dev/ttyS1"), "/tmp/r/dev/ttyS1");
    EXPECT_EQ(rootPath("/tmp/r/dev/ttyS1"), "/tmp/r/dev/ttyS1");
    EXPECT_EQ(rootPath("relative"), "relative");
    EXPECT_EQ(unrootPath("/tmp/r/data/a.gx"), "/data/a.gx");
    ::unsetenv(kRootEnv);
    EXPECT_EQ(rootPath("/dev/ttyS1"), "/dev/ttyS1");
}

TEST(TimeScale, ScopedOverride)
{
    {
        ScopedTimeScale s(0.001);
        EXPECT_EQ(scaledMs(200000), 200);
    }
    EXPECT_EQ(scaledMs(1000), 1000);
}

// The silence limits keep their length whatever the time scale; only their own scale shortens them.
TEST(TimeScale, SilenceLimitsHaveTheirOwnScale)
{
    {
        ScopedTimeScale fast(0.01);
        EXPECT_EQ(silenceScaledMs(60000), 60000);
        ScopedSilenceScale silence(0.05);
        EXPECT_EQ(silenceScaledMs(60000), 3000);
        EXPECT_EQ(scaledMs(60000), 600);
        ScopedSilenceScale tiny(0.00001);
        EXPECT_EQ(silenceScaledMs(5000), 1);  // never 0, which reads as "no limit"
        EXPECT_EQ(silenceScaledMs(0), 0);
    }
    EXPECT_EQ(silenceScaledMs(5000), 5000);
}

TEST(Process, RunsArgvWithoutShell)
{
    // A name with shell syntax is one argument, never interpreted.
    ProcessOptions o;
    o.captureOutput = true;
    auto r = runProcess({"echo", "a;b $(x) `y`"}, 5000, o);
    ASSERT_TRUE(r.ok()) << r.errorText;
    EXPECT_EQ(r.output, "a;b $(x) `y`\n");

    r = runProcess({"sh", "-c", "exit 3"}, 5000);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_FALSE(r.ok());

    r = runProcess({"/nonexistent/program"}, 5000);
    if (tessaro::test::execFailuresLookLikeExit127())
        EXPECT_EQ(r.exitCode, 127);
    else
        EXPECT_FALSE(r.started);

    r = runProcess({"sleep", "10"}, 100);
    EXPECT_TRUE(r.timedOut);

    o.extraEnv = {"TESSARO_X=42"};
    r = runProcess({"sh", "-c", "echo $TESSARO_X"}, 5000, o);
    EXPECT_EQ(r.output, "42\n");
}

namespace {

// True once the process is gone or only a zombie left for its new parent to reap.
bool processEnds(pid_t pid)
{
    for (int i = 0; i < 400; ++i) {
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            return true;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const size_t close = line.rfind(')');
        if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z')
            return true;
        ::usleep(50 * 1000);
    }
    return false;
}

// The pids a tool printed, one a line.
std::vector<pid_t> printedPids(const std::string &output)
{
    std::vector<pid_t> pids;
    std::istringstream in(output);
    std::string word;
    while (in >> word)
        if (!word.empty() && std::all_of(word.begin(), word.end(), ::isdigit))
            pids.push_back(static_cast<pid_t>(std::stol(word)));
    return pids;
}

}  // namespace

// The runner's limits hold whatever the tool leaves behind. The background
// programs live for 60 s; the runner must be back long before that.
TEST(Process, LimitsHoldAgainstWhatTheToolStarts)
{
    struct Case {
        const char *name;
        std::string script;
        int limitMs;
        bool timedOut;
        std::string output;       // expected output, when the tool gets to write it for sure
        bool backgroundKilled;    // the printed background program ends with the tool
        int pidsPrinted;          // how many pids the tool prints for sure, or -1
    };
    const std::vector<Case> cases = {
        {"hanging tool, limit", "exec sleep 60", 200, true, "", false, 0},
        // The tool's child is in the tool's group: the limit ends it too.
        {"child in the group, group killed", "sleep 60 & echo $!; wait", 1000, true, "", true, -1},
        // The tool ends at once; its child goes on holding the output pipe.
        {"child holds the pipe after the tool's end", "sleep 60 & echo $!; echo done", 20000, false, "", false, 1},
        // A child that left the group survives the kill and holds the pipe.
        {"child outside the group holds the pipe, limit", "setsid sleep 60 & echo $!; exec sleep 60", 500, true, "",
         false, -1},
        // The tool runs in a group of its own: its group id is its pid.
        {"own group", "set -- $(cat /proc/$$/stat); [ \"$5\" = \"$$\" ] && echo own", 20000, false, "own\n", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProcessOptions o;
        o.captureOutput = true;
        const auto started = std::chrono::steady_clock::now();
        const ProcessResult r = runProcess({"sh", "-c", c.script}, c.limitMs, o);
        const auto tookS =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
        EXPECT_TRUE(r.started) << r.errorText;
        EXPECT_EQ(r.timedOut, c.timedOut);
        EXPECT_LT(tookS, 30);
        if (!c.output.empty())
            EXPECT_EQ(r.output, c.output);
        const std::vector<pid_t> pids = printedPids(r.output);
        if (c.pidsPrinted >= 0)
            EXPECT_EQ(pids.size(), static_cast<size_t>(c.pidsPrinted)) << r.output;
        for (pid_t pid : pids) {
            if (c.backgroundKilled)
                EXPECT_TRUE(processEnds(pid)) << "background program " << pid << " survived";
            ::kill(pid, SIGKILL);
        }
    }
}

// Process::kill reaches the whole group: the child started in the background
// ends with the tool. The pid is read before the kill, so the order is fixed.
TEST(Process, KillEndsTheGroup)
{
    ProcessOptions o;
    o.captureOutput = true;
    o.newProcessGroup = true;
    Process p;
    ASSERT_TRUE(p.start({"sh", "-c", "sleep 60 & echo $!; wait"}, o));
    for (int i = 0; i < 2000 && p.result().output.find('\n') == std::string::npos; ++i)
        ASSERT_FALSE(p.wait(10));
    const std::vector<pid_t> pids = printedPids(p.result().output);
    ASSERT_EQ(pids.size(), 1u) << p.result().output;
    p.kill(SIGKILL);
    ASSERT_TRUE(p.wait(-1));
    EXPECT_EQ(p.result().signal, SIGKILL);
    EXPECT_TRUE(processEnds(pids[0]));
    ::kill(pids[0], SIGKILL);
}
