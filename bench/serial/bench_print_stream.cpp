// Streams a real slicer file of over 100,000 lines to the simulated board in
// instant mode, with and without levelling, beside a raw pseudo-terminal
// ping-pong of the same lines. Prints lines per second, CPU per line, peak memory.
#include "Files/autocalibrationswitchfile.h"
#include "Files/nozzletempdifferentfile.h"
#include "boardsimulator.h"
#include "serial/serialobject.h"

#include <chrono>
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

double cpuSeconds()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long peakKiB()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The lines the print loop would send: comments removed, blank lines skipped.
std::vector<std::string> commandLines(const std::string &path)
{
    std::vector<std::string> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find(';'));
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.pop_back();
        if (!line.empty())
            out.push_back(line);
    }
    return out;
}

double rawPingPong(const std::string &tty, const std::vector<std::string> &lines)
{
    int fd = ::open(tty.c_str(), O_RDWR | O_NOCTTY);
    struct termios t;
    ::tcgetattr(fd, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);
    char buf[600];
    auto start = Clock::now();
    for (const auto &l : lines) {
        const std::string frame = "~" + l + "\r\n";
        (void)::write(fd, frame.data(), frame.size());
        size_t have = 0;
        for (;;) {
            ssize_t got = ::read(fd, buf + have, sizeof buf - have);
            if (got <= 0 || (have += static_cast<size_t>(got), buf[have - 1] == '\n'))
                break;
        }
    }
    double s = std::chrono::duration<double>(Clock::now() - start).count();
    ::close(fd);
    return lines.size() / s;
}

}  // namespace

int main()
{
    const std::string file = std::string(TESSARO_FIXTURE_DIR) + "/ring-fine.gcode";
    char templ[] = "/tmp/tessaro-bench-XXXXXX";
    const std::string root = ::mkdtemp(templ);
    ::setenv("TESSARO_ROOT", root.c_str(), 1);
    std::filesystem::create_directories(root + "/opt/quibb_vesk");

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

    double raw = 0;
    size_t lineCount = 0;
    {
        const auto lines = commandLines(file);
        lineCount = lines.size();
        raw = rawPingPong(tty, lines);
    }
    const long memBefore = peakKiB();

    SerialObject *channel = SerialObject::getInstance(QString::fromStdString(tty), 41);
    FILESNAMESPACE::NozzleTempDifferentFile()->setNozzleTempDifferent(0);
    channel->HeatingStelvoII(0, 0);
    std::printf("file: %s, %zu command lines\n", file.c_str(), lineCount);
    std::printf("raw ping-pong:               %10.0f lines/s\n", raw);
    for (const char *levelling : {"OFF", "ON"}) {
        FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch(levelling);
        channel->slo_printCtlInit();
        const double cpu0 = cpuSeconds();
        auto start = Clock::now();
        channel->serialPrint(QString::fromStdString(file));
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = cpuSeconds() - cpu0;
        const double rate = lineCount / s;
        std::printf("print loop, levelling %-3s:  %10.0f lines/s  ratio %.2f (target >= %.2f)  CPU %.1f us/line\n",
                    levelling, rate, rate / raw, levelling[1] == 'F' ? 0.85 : 0.80, cpu * 1e6 / lineCount);
    }
    std::printf("peak memory: %ld KiB (before the print runs, after the baseline's line list: %ld KiB; the file is %ld KiB)\n", peakKiB(), memBefore,
                static_cast<long>(std::filesystem::file_size(file) / 1024));
    std::printf("board overflows: %d\n", board.overflowCount());
    board.stop();
    std::filesystem::remove_all(root);
    return 0;
}
