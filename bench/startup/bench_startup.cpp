// bench_startup [RUNS]: starts printpanel on the simulated board several times
// in one root (the first start on an empty root, the others as a printer starts
// every day) and reports
//  - the time from process start to "home screen shown" in the log, with the
//    fixed waits of start-up (the 500 ms after the first commands, the 3 s
//    start-up tune, the 10 ms pauses of every settings write, which the log
//    line gives) taken out and reported apart;
//  - the baseline of the same runs: the time until the toolkit is up and the
//    log open (its first line), and the ratio of the two;
//  - the resident memory after 3 s idle on the home screen, beside the floor:
//    a one-label program loading the same libraries (startup_floor).
// Targets: at most 0.2 s beyond the fixed waits, at most 30 MB resident.
// Numbers of a sanitizer build are far above those of the product build: set
// PRINTPANEL_BIN=build/run/printpanel/UI/main/printpanel to measure that one.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QtCore/QString>

#include "boardsimulator.h"
#include "platform/process.h"
#include "resources/resources.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kFixedWaitsMs = 500 + 3000;  // first commands, start-up tune; settings pauses come from the log
constexpr const char *kHomeShown = "home screen shown; settings pauses (ms):";
constexpr int kIdleMs = 3000;
constexpr int kTimeoutMs = 60000;

std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

long residentKb(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

struct Run {
    double toolkitMs = -1, homeMs = -1, pausesMs = 0;
    long rssKb = -1;
    double beyondMs() const { return homeMs - kFixedWaitsMs - pausesMs; }
};

// Every address the panel reaches on its own stays on this machine, and fails at once.
const std::vector<std::string> kLocalServices = {
    "TESSARO_PROBE_GEO_URL=",
    "TESSARO_PROBE_VERSION_URL=http://127.0.0.1:9/version.json",
    "TESSARO_PROBE_ICMP=loopback=127.0.0.1",
    "TESSARO_UPDATE_SERVERS=https://127.0.0.1:9",
    "TESSARO_PLIMM_URL=https://127.0.0.1:9",
    "TESSARO_POLAR_URL=https://127.0.0.1:9",
};

long floorKb()
{
    tessaro::ProcessOptions po;
    po.captureOutput = true;
    po.extraEnv = {"QT_QPA_PLATFORM=offscreen"};
    tessaro::Process p;
    if (!p.start({FLOOR_BIN}, po))
        return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(kIdleMs));
    const long kb = residentKb(p.pid());
    p.kill(SIGTERM);
    p.wait(10000);
    return kb;
}

Run runOnce(const std::string &root)
{
    ::setenv("TESSARO_ROOT", root.c_str(), 1);
    boardsim::Options o;
    o.root = root;
    o.keepTrace = false;
    boardsim::BoardSimulator board(o);
    Run r;
    if (!board.start()) {
        std::fprintf(stderr, "board: %s\n", board.errorText().c_str());
        return r;
    }
    const std::string log = root + "/opt/quibb_vesk/exe/printpanel.log";
    tessaro::ProcessOptions po;
    po.captureOutput = true;
    po.extraEnv = kLocalServices;
    po.extraEnv.insert(po.extraEnv.end(), {"QT_QPA_PLATFORM=offscreen", "TESSARO_TIME_SCALE=1"});
    tessaro::Process p;
    const auto t0 = Clock::now();
    const char *program = std::getenv("PRINTPANEL_BIN");
    if (!p.start({program != nullptr ? program : PRINTPANEL_BIN, "-1", "-D"}, po))
        return r;
    auto ms = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); };
    while (ms() < kTimeoutMs && p.running()) {
        const std::string text = readFile(log);
        if (r.toolkitMs < 0 && !text.empty())
            r.toolkitMs = ms();
        const size_t shown = text.find(kHomeShown);
        if (shown != std::string::npos && text.find('\n', shown) != std::string::npos) {
            r.homeMs = ms();
            r.pausesMs = std::atof(text.c_str() + shown + std::strlen(kHomeShown));
            break;
        }
        p.wait(2);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kIdleMs));
    r.rssKb = residentKb(p.pid());
    p.kill(SIGTERM);
    p.wait(10000);
    ::unsetenv("TESSARO_ROOT");
    board.stop();
    fs::remove(root + "/opt/quibb_vesk/exe/printpanel.log");
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void report(const char *what, const std::vector<Run> &runs)
{
    std::vector<double> home, beyond, pauses, toolkit, rss;
    for (const Run &r : runs) {
        home.push_back(r.homeMs);
        beyond.push_back(r.beyondMs());
        pauses.push_back(r.pausesMs);
        toolkit.push_back(r.toolkitMs);
        rss.push_back(r.rssKb / 1024.0);
    }
    const double b = median(beyond), t = median(toolkit);
    std::printf("\n%s (median of %zu):\n", what, runs.size());
    std::printf("  process start -> home screen     %8.0f ms\n", median(home));
    std::printf("  of which fixed waits             %8.0f ms   (first commands and tune %d ms, settings pauses %.0f ms)\n",
                kFixedWaitsMs + median(pauses), kFixedWaitsMs, median(pauses));
    std::printf("  beyond the fixed waits           %8.0f ms   (target <= 200 ms)\n", b);
    std::printf("  baseline: toolkit up, log open   %8.0f ms   ratio beyond/baseline %.1f\n", t, t > 0 ? b / t : 0);
    std::printf("  resident memory, idle            %8.1f MB   (target <= 30 MB)\n", median(rss));
}

}  // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 4;
    char templ[] = "/tmp/tessaro-bench-startup-XXXXXX";
    const std::string root = ::mkdtemp(templ);
    fs::create_directories(root + "/opt/quibb_vesk/exe");
    installPanelFont(QString::fromStdString(root));
    std::vector<Run> first, later;
    for (int i = 0; i < runs; ++i) {
        const Run r = runOnce(root);
        if (r.homeMs < 0) {
            std::printf("run %d: the home screen was not reached\n", i + 1);
            continue;
        }
        (i == 0 ? first : later).push_back(r);
        std::printf("run %d%s: home screen %.0f ms (fixed waits %.0f ms, beyond %.0f ms), toolkit up %.0f ms, "
                    "idle RSS %.1f MB\n",
                    i + 1, i == 0 ? " (empty root)" : "", r.homeMs, kFixedWaitsMs + r.pausesMs, r.beyondMs(),
                    r.toolkitMs, r.rssKb / 1024.0);
    }
    fs::remove_all(root);
    if (!first.empty())
        report("first start, every setting written", first);
    if (!later.empty())
        report("later starts", later);
    const long floor = floorKb();
    if (floor > 0 && !later.empty()) {
        std::vector<double> rss;
        for (const Run &r : later)
            rss.push_back(r.rssKb / 1024.0);
        const double m = median(rss);
        std::printf("\nfloor: one label, the same libraries  %5.1f MB resident\n", floor / 1024.0);
        std::printf("printpanel beyond the floor            %5.1f MB   ratio printpanel/floor %.2f\n",
                    m - floor / 1024.0, m / (floor / 1024.0));
    }
    return 0;
}
