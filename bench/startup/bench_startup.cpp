// bench_startup [RUNS]: starts printpanel on the simulated board in a fresh
// root several times and reports
//  - the time from process start to "home screen shown" in the log, with the
//    fixed waits of start-up (the 500 ms after the first commands, the 3 s
//    start-up tune, the language file's pauses) taken out and reported apart;
//  - the baseline of the same runs: the time until the toolkit is up and the
//    log open (its first line), and the ratio of the two;
//  - the resident memory after 3 s idle on the home screen.
// Targets: under 1 s beyond the fixed waits, under 40 MB resident. Numbers of
// a sanitizer build are far above those of the product build: set
// PRINTPANEL_BIN=build/run/printpanel/UI/main/printpanel to measure that one.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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

constexpr int kFixedWaitsMs = 500 + 3000 + 2 * 10;  // first commands, start-up tune, language file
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
    double toolkitMs = -1, homeMs = -1;
    long rssKb = -1;
};

Run runOnce()
{
    char templ[] = "/tmp/tessaro-bench-startup-XXXXXX";
    const std::string root = ::mkdtemp(templ);
    ::setenv("TESSARO_ROOT", root.c_str(), 1);
    fs::create_directories(root + "/opt/quibb_vesk/exe");
    installPanelFont(QString::fromStdString(root));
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
    po.extraEnv = {"QT_QPA_PLATFORM=offscreen", "TESSARO_TIME_SCALE=1"};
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
        if (text.find("home screen shown") != std::string::npos) {
            r.homeMs = ms();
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
    fs::remove_all(root);
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<double> toolkit, home, beyond, rss;
    for (int i = 0; i < runs; ++i) {
        const Run r = runOnce();
        if (r.homeMs < 0) {
            std::printf("run %d: the home screen was not reached\n", i + 1);
            continue;
        }
        toolkit.push_back(r.toolkitMs);
        home.push_back(r.homeMs);
        beyond.push_back(r.homeMs - kFixedWaitsMs);
        rss.push_back(r.rssKb / 1024.0);
        std::printf("run %d: home screen %.0f ms (fixed waits %d ms, beyond %.0f ms), toolkit up %.0f ms, "
                    "idle RSS %.1f MB\n",
                    i + 1, r.homeMs, kFixedWaitsMs, r.homeMs - kFixedWaitsMs, r.toolkitMs, r.rssKb / 1024.0);
    }
    if (home.empty())
        return 0;
    const double b = median(beyond), t = median(toolkit);
    std::printf("\nmedian of %zu runs:\n", home.size());
    std::printf("  process start -> home screen     %8.0f ms\n", median(home));
    std::printf("  of which fixed waits             %8d ms\n", kFixedWaitsMs);
    std::printf("  beyond the fixed waits           %8.0f ms   (target < 1000 ms)\n", b);
    std::printf("  baseline: toolkit up, log open   %8.0f ms   ratio beyond/baseline %.1f\n", t, t > 0 ? b / t : 0);
    std::printf("  resident memory, idle            %8.1f MB   (target < 40 MB)\n", median(rss));
    return 0;
}
