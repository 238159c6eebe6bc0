// Command exchanges per second through the channel, beside a raw write/read
// ping-pong of the same frames over the same pseudo-terminal and simulator.
#include "boardsimulator.h"
#include "serial/serialobject.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double rawPingPong(const std::string &path, const std::string &code, int n)
{
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    struct termios t;
    ::tcgetattr(fd, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);
    const std::string frame = "~" + code + "\r\n";
    char buf[600];
    auto start = Clock::now();
    for (int i = 0; i < n; ++i) {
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
    }
    double s = std::chrono::duration<double>(Clock::now() - start).count();
    ::close(fd);
    return n / s;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <typename F>
double rate(int n, F f)
{
    auto start = Clock::now();
    for (int i = 0; i < n; ++i)
        f();
    return n / std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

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
    boardsim::BoardSimulator board(o);
    if (!board.start()) {
        std::fprintf(stderr, "boardsim: %s\n", board.errorText().c_str());
        return 1;
    }
    const std::string tty = root + "/dev/ttyS1";

    SerialObject *channel = SerialObject::getInstance(QString::fromStdString(tty), 41);
    // Raw and channel runs alternate over several rounds, so that a burst of
    // other load on the machine hits both sides; the medians are compared.
    const int rounds = 5;
    std::vector<double> rawQuery, rawMove, check, send;
    for (int r = 0; r < rounds; ++r) {
        rawQuery.push_back(rawPingPong(tty, "M105", n / rounds));
        check.push_back(rate(n / rounds, [&] { channel->serialCheckCode("M105"); }));
        rawMove.push_back(rawPingPong(tty, "G1 X10 Y10", n / rounds));
        send.push_back(rate(n / rounds, [&] { channel->serialSendCode("G1 X10 Y10"); }));
    }

    std::printf("exchanges: %d each, in %d alternating rounds (medians)\n", n, rounds);
    std::printf("raw ping-pong M105:          %10.0f /s\n", median(rawQuery));
    std::printf("serialCheckCode M105:        %10.0f /s  ratio %.2f (target >= 0.90)\n", median(check),
                median(check) / median(rawQuery));
    std::printf("raw ping-pong G1:            %10.0f /s\n", median(rawMove));
    std::printf("serialSendCode G1:           %10.0f /s  ratio %.2f (target >= 0.90)\n", median(send),
                median(send) / median(rawMove));
    std::printf("board overflows: %d\n", board.overflowCount());
    board.stop();
    std::filesystem::remove_all(root);
    return 0;
}
