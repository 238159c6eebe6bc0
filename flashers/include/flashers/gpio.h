#pragma once
// GPIO lines through the kernel's sysfs interface ("/sys/class/gpio").
namespace flashers {

// Board lines.
constexpr unsigned kResetLine = 19;       // low holds the board in reset
constexpr unsigned kBootSelectLine = 39;  // high at reset starts the ROM bootloader
constexpr unsigned kUpdateFlagLine = 41;  // low asks the resident loader for an update

constexpr int kGpioInvalid = -22;  // -EINVAL: a value other than 0 and 1

int gpio_export(unsigned line);
int gpio_unexport(unsigned line);
int gpio_set_value(unsigned line, unsigned value);
int gpio_out(unsigned line, unsigned value);
// True when the class folder has an entry for the line.
bool gpio_exported(unsigned line);

}  // namespace flashers
