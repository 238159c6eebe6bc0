// sysfs GPIO: each text written as one line into its file; failed writes go
// unnoticed, as a missing line must not stop a repair.
#include "flashers/gpio.h"

#include <chrono>
#include <string>
#include <thread>

#include "platform/sysfsgpio.h"
#include "platform/systempaths.h"

namespace flashers {
namespace {

constexpr auto kStepPause = std::chrono::milliseconds(2);
// After export (unexport) the line's folder is checked for until it appears
// (goes); the kernel does it at once, a slow udev or emulation may not. Given
// up on too soon, the line's writes are lost without a word: the update flag
// stays high and the board's reset brings up its firmware, not its loader.
constexpr int kSettleMs = 5000;

void writeLine(unsigned line, const char *name, const std::string &text)
{
    const std::string dir = tessaro::systemPath(tessaro::SystemPath::GpioClassDir);
    (void)tessaro::gpio::writeAttribute(tessaro::gpio::lineFile(dir, line, name), text, tessaro::gpio::kLineEnd);
}

}  // namespace

bool gpio_exported(unsigned line)
{
    return tessaro::gpio::exported(line);
}

int gpio_export(unsigned line)
{
    (void)tessaro::gpio::exportLine(line, tessaro::gpio::kLineEnd, kSettleMs);
    return 0;
}

int gpio_unexport(unsigned line)
{
    (void)tessaro::gpio::unexportLine(line, tessaro::gpio::kLineEnd, kSettleMs);
    return 0;
}

int gpio_set_value(unsigned line, unsigned value)
{
    if (value > 1)
        return kGpioInvalid;
    writeLine(line, "value", value ? "1" : "0");
    return 0;
}

int gpio_out(unsigned line, unsigned value)
{
    gpio_export(line);
    std::this_thread::sleep_for(kStepPause);
    writeLine(line, "direction", "out");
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
