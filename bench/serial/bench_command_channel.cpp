// Command exchanges per second through the channel, beside a raw write/read
// ping-pong of the same frames over the same pseudo-terminal and simulator.
#include "boardsimulator.h"
#include "serial/serialobject.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <ctime>
#include <filesystem>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Exchanges per second and CPU seconds of the calling thread per exchange
// (the simulator's threads are not counted).
struct Rate {
    double perSecond = 0;
    double cpuUsPerExchange = 0;
};

double threadCpuSeconds()
{
    struct timespec ts {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

template <typename F>
Rate rate(int n, F f)
{
    const double cpu0 = threadCpuSeconds();
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i)
        f();
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    return {n / s, (threadCpuSeconds() - cpu0) / n * 1e6};
}

// The same frames written and their replies read on a descriptor of its own,
// in raw mode. The terminal's settings are shared by every descriptor of it,
// so the channel's own (a 1 s read time-out, no minimum count) come back after.
Rate rawPingPong(const std::string &path, const std::string &code, int n)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    struct termios saved {};
    ::tcgetattr(fd, &saved);
    struct termios t = saved;
    ::cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);
    const std::string frame = "~" + code + "\r\n";
    char buf[600];
    const Rate r = rate(n, [&] {
        (void)::write(fd, frame.data(), frame.size());
        size_t have = 0;
        for (;;) {
            ssize_t got = ::read(fd, buf + have, sizeof buf - have);
            if (got <= 0)
                break;
            have += static_cast<size_t>(got);
            if (buf[have - 1] == '\n')
                break;
        }
    });
    ::tcsetattr(fd, TCSANOW, &saved);
    ::close(fd);
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t k = v.size();
    return k == 0 ? 0 : k % 2 ? v[k / 2] : (v[k / 2 - 1] + v[k / 2]) / 2;
}

// Raw and channel runs alternate in short rounds, each round starting with the
// other side, so that a burst of other load on the machine hits both; each
// round gives a ratio and the median of the ratios is reported.
struct Comparison {
    std::vector<double> raw, channel, ratio, rawCpu, channelCpu;
};

template <typename F>
Comparison compare(int rounds, int perRound, const std::function<Rate()> &raw, F channelCall)
{
    Comparison c;
    for (int r = 0; r < rounds; ++r) {
        Rate a, b;
        if (r % 2 == 0) {
            a = raw();
            b = rate(perRound, channelCall);
        } else {
            b = rate(perRound, channelCall);
            a = raw();
        }
        c.raw.push_back(a.perSecond);
        c.channel.push_back(b.perSecond);
        c.ratio.push_back(b.perSecond / a.perSecond);
        c.rawCpu.push_back(a.cpuUsPerExchange);
        c.channelCpu.push_back(b.cpuUsPerExchange);
    }
    return c;
}

void report(const char *rawName, const char *channelName, const Comparison &c)
{
    std::printf("%-24s %9.0f /s  cpu %5.1f us an exchange\n", rawName, median(c.raw), median(c.rawCpu));
    std::printf("%-24s %9.0f /s  cpu %5.1f us an exchange  ratio %.2f (target >= 0.90)\n", channelName,
                median(c.channel), median(c.channelCpu), median(c.ratio));
}

}  // namespace

// Usage: bench_command_channel [exchanges a side, 20000] [rounds, 21]
int main(int argc, char **argv)
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 20000;
    char templ[] = "/tmp/tessaro-bench-XXXXXX";
    const std::string root = ::mkdtemp(templ);
    ::setenv("TESSARO_ROOT", root.c_str(), 1);

    boardsim::Options o;
    o.root = root;
    o.commandTimeUs = 0;  // instant mode: the link is the only limit
    o.queueCapacity = 16;
    o.keepTrace = false;  // no growing record of every exchange in the simulator
    boardsim::BoardSimulator board(o);
    if (!board.start()) {
        std::fprintf(stderr, "boardsim: %s\n", board.errorText().c_str());
        return 1;
    }
    const std::string tty = root + "/dev/ttyS1";

    SerialObject *channel = SerialObject::getInstance(QString::fromStdString(tty), 41);
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 21;
    const int perRound = std::max(1, n / rounds);
    for (int i = 0; i < 200; ++i)  // warm up both paths
        channel->serialSendCode("G1 X10 Y10");
    const Comparison query = compare(
        rounds, perRound, [&] { return rawPingPong(tty, "M105", perRound); },
        [&] { channel->serialCheckCode("M105"); });
    const Comparison move = compare(
        rounds, perRound, [&] { return rawPingPong(tty, "G1 X10 Y10", perRound); },
        [&] { channel->serialSendCode("G1 X10 Y10"); });

    std::printf("exchanges: %d a side, in %d alternating rounds; medians, ratio = median of the rounds' ratios\n",
                perRound * rounds, rounds);
    report("raw ping-pong M105:", "serialCheckCode M105:", query);
    report("raw ping-pong G1:", "serialSendCode G1:", move);
    std::printf("board overflows: %d\n", board.overflowCount());
    board.stop();
    std::filesystem::remove_all(root);
    return 0;
}
