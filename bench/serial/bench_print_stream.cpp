// Streams a real slicer file of over 100,000 lines to the simulated board in
// instant mode, with and without levelling, beside a raw pseudo-terminal
// ping-pong of the same lines, in alternating rounds. Prints lines per second,
// the CPU per line of the loop's own threads (each client runs in a child
// process of its own, the board simulator in the parent) and the loop's peak
// memory at two file sizes.
#include "Files/autocalibrationswitchfile.h"
#include "Files/nozzletempdifferentfile.h"
#include "boardsimulator.h"
#include "serial/printjob.h"
#include "serial/serialobject.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ctime>
#include <functional>
#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The CPU of every thread of this (child) process: the client's own threads,
// never the board simulator's, which runs in the parent.
double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// What one run reports from its child process.
struct Figures {
    double seconds = 0;
    double cpuSeconds = 0;  // the client's threads alone: the board simulator runs in the parent
    long peakKiB = 0;       // the child's own peak
    size_t lines = 0;
    bool ok = false;
};

// The lines the print loop would send, read one at a time (comments removed,
// blank lines skipped), so the baseline holds no more of the file than the loop.
bool nextCommand(std::ifstream &in, std::string &line)
{
    while (std::getline(in, line)) {
        line = line.substr(0, line.find(';'));
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.pop_back();
        if (!line.empty())
            return true;
    }
    return false;
}

Figures rawPingPong(const std::string &tty, const std::string &file)
{
    Figures f;
    int fd = ::open(tty.c_str(), O_RDWR | O_NOCTTY);
    struct termios t;
    ::tcgetattr(fd, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);
    char buf[600];
    std::ifstream in(file);
    std::string l;
    const double cpu0 = processCpuSeconds();
    auto start = Clock::now();
    while (nextCommand(in, l)) {
        const std::string frame = "~" + l + "\r\n";
        (void)::write(fd, frame.data(), frame.size());
        size_t have = 0;
        for (;;) {
            ssize_t got = ::read(fd, buf + have, sizeof buf - have);
            if (got <= 0 || (have += static_cast<size_t>(got), buf[have - 1] == '\n'))
                break;
        }
        ++f.lines;
    }
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.cpuSeconds = processCpuSeconds() - cpu0;
    f.ok = true;
    ::close(fd);
    return f;
}

Figures printLoop(const std::string &tty, const std::string &file, const char *levelling)
{
    Figures f;
    SerialObject *channel = SerialObject::getInstance(QString::fromStdString(tty), 41);
    FILESNAMESPACE::NozzleTempDifferentFile()->setNozzleTempDifferent(0);
    channel->HeatingStelvoII(0, 0);
    FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch(levelling);
    // As the product runs it: a print job and its streaming thread; this
    // thread only waits for the loop's end.
    PrintJob job(channel, QString::fromStdString(file));
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false, over = false;
    auto finish = [&](bool finished) {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        over = finished;
        ended.notify_all();
    };
    QObject::connect(&job, &PrintJob::printOver, [&] { finish(true); });
    QObject::connect(&job, &PrintJob::printQuit, [&] { finish(false); });
    QObject::connect(&job, &PrintJob::printError, [&](const QString &) { finish(false); });
    const double cpu0 = processCpuSeconds();
    auto start = Clock::now();
    if (!job.startStreaming())
        return f;
    {
        std::unique_lock<std::mutex> lock(mutex);
        ended.wait(lock, [&] { return done; });
    }
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.cpuSeconds = processCpuSeconds() - cpu0;
    f.ok = over;
    return f;
}

// Runs one client in a child process of its own, so that its memory and its
// threads are its own; the board simulator keeps running here.
Figures inChild(const std::function<Figures()> &client)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return Figures();
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        const Figures f = client();
        (void)::write(pipeFds[1], &f, sizeof f);
        _exit(0);
    }
    ::close(pipeFds[1]);
    Figures f;
    const bool got = ::read(pipeFds[0], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
    ::close(pipeFds[0]);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    f.peakKiB = usage.ru_maxrss;
    f.ok = got && f.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return f;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

size_t countCommands(const std::string &file)
{
    std::ifstream in(file);
    std::string l;
    size_t n = 0;
    while (nextCommand(in, l))
        ++n;
    return n;
}

}  // namespace

int main()
{
    const std::string file = std::string(TESSARO_FIXTURE_DIR) + "/ring-fine.gcode";
    char templ[] = "/tmp/tessaro-bench-XXXXXX";
    const std::string root = ::mkdtemp(templ);
    ::setenv("TESSARO_ROOT", root.c_str(), 1);
    std::filesystem::create_directories(root + "/opt/quibb_vesk");
    // Four times the fixture, for the memory figure's second size.
    const std::string fourTimes = root + "/ring-fine-x4.gcode";
    {
        std::ofstream out(fourTimes, std::ios::binary);
        for (int i = 0; i < 4; ++i)
            out << std::ifstream(file, std::ios::binary).rdbuf();
    }

    boardsim::Options o;
    o.root = root;
    o.commandTimeUs = 0;
    o.heatRatePerSecond = 0;
    o.queueCapacity = 16;
    o.keepTrace = false;
    boardsim::BoardSimulator board(o);
    if (!board.start())
        return 1;
    const std::string tty = root + "/dev/ttyS1";
    const size_t lineCount = countCommands(file);
    const char *roundsText = std::getenv("TESSARO_BENCH_ROUNDS");
    const int rounds = roundsText && std::atoi(roundsText) > 0 ? std::atoi(roundsText) : 5;

    // Alternating rounds: the raw ping-pong and the loop with levelling off
    // and on, each round starting with a different one; ratios per round.
    const char *names[3] = {"raw ping-pong", "print loop, levelling OFF", "print loop, levelling ON"};
    std::vector<double> rate[3], cpuPerLine[3], ratio[3];
    for (int round = 0; round < rounds; ++round) {
        Figures f[3];
        for (int k = 0; k < 3; ++k) {
            const int who = (k + round) % 3;
            f[who] = inChild([&] {
                return who == 0 ? rawPingPong(tty, file) : printLoop(tty, file, who == 1 ? "OFF" : "ON");
            });
        }
        for (int who = 0; who < 3; ++who) {
            if (!f[who].ok || f[who].seconds <= 0)
                continue;
            rate[who].push_back(lineCount / f[who].seconds);
            cpuPerLine[who].push_back(f[who].cpuSeconds * 1e6 / lineCount);
            if (who > 0 && f[0].ok)
                ratio[who].push_back(f[0].seconds / f[who].seconds);
        }
    }
    std::printf("file: %s, %zu command lines; medians of %d alternating rounds\n", file.c_str(), lineCount, rounds);
    for (int who = 0; who < 3; ++who) {
        std::printf("%-27s %10.0f lines/s  CPU %.1f us/line (its own threads only)", names[who], median(rate[who]),
                    median(cpuPerLine[who]));
        if (who > 0)
            std::printf("  ratio %.2f (target >= %.2f)", median(ratio[who]), who == 1 ? 0.85 : 0.80);
        std::printf("\n");
    }

    // Memory: the loop's own peak at one and four times the file must not grow with it.
    const Figures one = inChild([&] { return printLoop(tty, file, "OFF"); });
    const Figures four = inChild([&] { return printLoop(tty, fourTimes, "OFF"); });
    std::printf("print loop peak memory: %ld KiB at %ld KiB of file, %ld KiB at %ld KiB (must stay flat)%s\n",
                one.peakKiB, static_cast<long>(std::filesystem::file_size(file) / 1024), four.peakKiB,
                static_cast<long>(std::filesystem::file_size(fourTimes) / 1024), one.ok && four.ok ? "" : "  FAILED");
    std::printf("board overflows: %d\n", board.overflowCount());
    board.stop();
    std::filesystem::remove_all(root);
    return 0;
}
