// Board reset, stop requests and end-of-run chores shared by the flashers.
#include "flashers/board.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "flashers/gpio.h"
#include "platform/timescale.h"

namespace flashers {
namespace {

constexpr int kResetPulseMs = 200;
// The scaled pulse never gets shorter than this, so a board (or its
// simulator) that samples the line still sees it.
constexpr int64_t kResetPulseFloorUs = 30000;

volatile std::sig_atomic_t g_stop = 0;

void onStopSignal(int) { g_stop = 1; }

void pulseWait()
{
    const auto d = tessaro::scaled(std::chrono::milliseconds(kResetPulseMs),
                                   std::chrono::microseconds(kResetPulseFloorUs));
    ::usleep(static_cast<useconds_t>(d.count()));
}

}  // namespace

void stm32Reboot()
{
    std::printf("stm32 reset\n");
    std::fflush(stdout);
    gpio_out(kResetLine, 0);
    pulseWait();
    gpio_set_value(kResetLine, 1);
    pulseWait();
}

void installStopHandlers()
{
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: a blocked wait returns with EINTR
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}

bool stopRequested() { return g_stop != 0; }

void touchMarker(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::futimens(fd, nullptr);
        ::close(fd);
    }
}

void printNow(const char *text)
{
    std::fputs(text, stdout);
    std::fflush(stdout);
}

}  // namespace flashers
