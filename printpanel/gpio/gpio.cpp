// sysfs GPIO lines: export, direction, edge and value, through the root prefix.
#include "gpio/gpio.h"

#include "platform/rootpath.h"

#include <QDebug>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

const char *kClassDir = "/sys/class/gpio";
const char *kExportFile = "/sys/class/gpio/export";
const char *kUnexportFile = "/sys/class/gpio/unexport";
const char *kBoardDir = "/sys/devices/10000000.palmbus/10000600.gpio/gpio";

std::string classEntry(unsigned int gpio)
{
    return tessaro::rootPath(kClassDir) + "/gpio" + std::to_string(gpio);
}

std::string lineFile(unsigned int gpio, const char *name)
{
    return tessaro::rootPath(kBoardDir) + "/gpio" + std::to_string(gpio) + "/" + name;
}

// Writes text (no line end) in one write of its exact length.
int writeText(int fd, const std::string &text)
{
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0)
        return -errno;
    return 0;
}

// Writes a word to an existing attribute file of the line.
int writeAttribute(unsigned int gpio, const char *name, const std::string &text)
{
    const std::string path = lineFile(gpio, name);
    if (::access(path.c_str(), F_OK) != 0)
        return -EEXIST;
    // O_TRUNC: harmless on sysfs, and keeps plain-file stand-ins exact.
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0)
        return -errno;
    int ret = writeText(fd, text);
    ::close(fd);
    return ret;
}

}  // namespace

int gpio_export(unsigned int gpio)
{
    if (::access(classEntry(gpio).c_str(), F_OK) == 0)
        return 0;
    int fd = ::open(tessaro::rootPath(kExportFile).c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0) {
        int err = errno;
        std::perror("gpio/export");
        return -err;
    }
    int ret = writeText(fd, std::to_string(gpio));
    ::close(fd);
    return ret;
}

int gpio_unexport(unsigned int gpio)
{
    if (::access(classEntry(gpio).c_str(), F_OK) != 0)
        return 0;
    int fd = ::open(tessaro::rootPath(kUnexportFile).c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0) {
        int err = errno;
        std::perror("gpio/unexport");
        return -err;
    }
    if (writeText(fd, std::to_string(gpio)) != 0)
        std::perror("gpio/write");
    ::close(fd);
    return 0;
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
    const std::string path = lineFile(gpio, "value");
    if (::access(path.c_str(), F_OK) != 0)
        return -EEXIST;
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return -errno;
    char ch = 0;
    ssize_t n = ::read(fd, &ch, 1);
    int err = errno;
    ::close(fd);
    if (n < 0)
        return -err;
    // An empty file reads as a high line, like any character but "0".
    *value = (n == 1 && ch == '0') ? 0 : 1;
    return 0;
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
    char ch = 0;
    ::lseek(fd, 0, SEEK_SET);
    ssize_t n = ::read(fd, &ch, 1);
    if (n < 0)
        return -errno;
    *value = (n == 1 && ch == '0') ? 0 : 1;
    return 0;
}

int gpio_write(int fd, unsigned int value)
{
    ::lseek(fd, 0, SEEK_SET);
    return writeText(fd, value ? "1" : "0");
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
    ::usleep(100000);
}

bool sLightCheck(unsigned int gpio)
{
    unsigned int value = 1;
    gpio_export(gpio);
    gpio_set_direction(gpio, "in");
    return gpio_get_value(gpio, &value) == 0 && value == 0;
}
