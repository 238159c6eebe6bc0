// sysfs GPIO lines: export, direction, edge and value, through the platform's
// GPIO helper; the words are written bare and the line files are the board's own.
#include "gpio/gpio.h"

#include "platform/sysfsgpio.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// The application does not wait for an export to settle: a line that is not
// there is reported by the next access.
constexpr int kNoSettle = 0;
constexpr int kCameraSettleUs = 100000;

std::string lineFile(unsigned int gpio, const char *name)
{
    return tessaro::gpio::lineFile(tessaro::systemPath(tessaro::SystemPath::GpioBoardDir), gpio, name);
}

int writeAttribute(unsigned int gpio, const char *name, const std::string &text)
{
    return tessaro::gpio::writeAttribute(lineFile(gpio, name), text, tessaro::gpio::kBare);
}

// A failed export or unexport goes to standard error, as the kernel's reason.
int reported(int ret, const char *what)
{
    if (ret < 0) {
        errno = -ret;
        std::perror(what);
    }
    return ret;
}

}  // namespace

int gpio_export(unsigned int gpio)
{
    return reported(tessaro::gpio::exportLine(gpio, tessaro::gpio::kBare, kNoSettle), "gpio/export");
}

int gpio_unexport(unsigned int gpio)
{
    return reported(tessaro::gpio::unexportLine(gpio, tessaro::gpio::kBare, kNoSettle), "gpio/unexport");
}

int gpio_set_direction(unsigned int gpio, const std::string &direction)
{
    if (direction != "in" && direction != "out")
        return -EINVAL;
    return writeAttribute(gpio, "direction", direction);
}

int gpio_set_value(unsigned int gpio, unsigned int value)
{
    if (value > 1)
        return -EINVAL;
    return writeAttribute(gpio, "value", value ? "1" : "0");
}

int gpio_get_value(unsigned int gpio, unsigned int *value)
{
    return tessaro::gpio::readLevel(lineFile(gpio, "value"), value);
}

int gpio_set_edge(unsigned int gpio, const std::string &edge)
{
    if (edge != "falling" && edge != "rising")
        return -EINVAL;
    return writeAttribute(gpio, "edge", edge);
}

int gpio_open(unsigned int gpio, int flags)
{
    int fd = ::open(lineFile(gpio, "value").c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        std::perror("gpio/fd_open");
        return -err;
    }
    return fd;
}

int gpio_close(int fd)
{
    if (fd >= 0)
        ::close(fd);
    return 0;
}

int gpio_read(int fd, unsigned int *value)
{
    return tessaro::gpio::readLevel(fd, value);
}

int gpio_write(int fd, unsigned int value)
{
    ::lseek(fd, 0, SEEK_SET);
    const char *text = value ? "1" : "0";
    return ::write(fd, text, 1) < 0 ? -errno : 0;
}

void gpio_out(unsigned int gpio, unsigned int value)
{
    int ret = gpio_export(gpio);
    qDebug() << "gpio/Gpio" << "gpio_out" << "ret = " << ret;
    gpio_set_direction(gpio, "out");
    gpio_set_value(gpio, value);
}

void gpio_control_usb_camera(unsigned int gpio, unsigned int value)
{
    gpio_out(gpio, value);
    ::usleep(kCameraSettleUs);
}

bool sLightCheck(unsigned int gpio)
{
    unsigned int value = 1;
    gpio_export(gpio);
    gpio_set_direction(gpio, "in");
    return gpio_get_value(gpio, &value) == 0 && value == 0;
}
