// sysfs GPIO: each text written as one line into its file; failed writes go
// unnoticed, as a missing line must not stop a repair.
#include "flashers/gpio.h"

#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/rootpath.h"

namespace flashers {
namespace {

constexpr const char *kClassDir = "/sys/class/gpio";
constexpr auto kStepPause = std::chrono::milliseconds(2);
// After export (unexport) the line's folder is checked for until it appears
// (goes); the kernel does it at once, a slow udev or emulation may not.
constexpr int kSettleMs = 250;

std::string classPath(const std::string &tail) { return tessaro::rootPath(kClassDir) + "/" + tail; }

std::string lineDir(unsigned line) { return classPath("gpio" + std::to_string(line)); }

void writeLine(const std::string &path, const std::string &text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return;
    const std::string withEnd = text + "\n";
    (void)!::write(fd, withEnd.data(), withEnd.size());
    ::close(fd);
}

void waitForEntry(unsigned line, bool present)
{
    for (int ms = 0; ms < kSettleMs && gpio_exported(line) != present; ++ms)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

bool gpio_exported(unsigned line)
{
    struct stat st;
    return ::stat(lineDir(line).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int gpio_export(unsigned line)
{
    if (!gpio_exported(line)) {
        writeLine(classPath("export"), std::to_string(line));
        waitForEntry(line, true);
    }
    return 0;
}

int gpio_unexport(unsigned line)
{
    if (gpio_exported(line)) {
        writeLine(classPath("unexport"), std::to_string(line));
        waitForEntry(line, false);
    }
    return 0;
}

int gpio_set_value(unsigned line, unsigned value)
{
    if (value > 1)
        return kGpioInvalid;
    writeLine(lineDir(line) + "/value", value ? "1" : "0");
    return 0;
}

int gpio_out(unsigned line, unsigned value)
{
    gpio_export(line);
    std::this_thread::sleep_for(kStepPause);
    writeLine(lineDir(line) + "/direction", "out");
    std::this_thread::sleep_for(kStepPause);
    if (value > 1) {
        std::this_thread::sleep_for(kStepPause);
        return kGpioInvalid;
    }
    gpio_set_value(line, value);
    std::this_thread::sleep_for(kStepPause);
    return 0;
}

}  // namespace flashers
