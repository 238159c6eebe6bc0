/*
 * Drives GPIO lines through files: a line number written to a control file makes the line's folder
 * appear or vanish, and the files in that folder set its attributes and give its level. A line has
 * to be exported before its files can be used. The functions that open a file also close it; the
 * descriptor form of readLevel() leaves its descriptor open.
 */
#include "platform/sysfsgpio.h"

#include "platform/systempaths.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace tessaro::gpio {
namespace {

std::string classEntry(unsigned line)
{
    return systemPath(SystemPath::GpioClassDir) + "/gpio" + std::to_string(line);
}

// errno becomes the result here, before the caller's close() can change it.
int writeText(int fd, const std::string &text)
{
    const ssize_t n = ::write(fd, text.data(), text.size());
    return n < 0 ? -errno : 0;
}

// Writes to a control file ("export", "unexport") of the class folder.
int writeControl(const char *name, unsigned line, const char *end)
{
    const std::string path = systemPath(SystemPath::GpioClassDir) + "/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    const int ret = writeText(fd, std::to_string(line) + end);
    ::close(fd);
    return ret;
}

// Looks again after each 1 ms sleep, at most settleMs times; 0 means no wait. A time-out is not
// reported: callers return the result of the write alone.
void settle(unsigned line, bool present, int settleMs)
{
    for (int ms = 0; ms < settleMs && exported(line) != present; ++ms)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

std::string lineFile(const std::string &linesDir, unsigned line, const char *name)
{
    return linesDir + "/gpio" + std::to_string(line) + "/" + name;
}

bool exported(unsigned line)
{
    return ::access(classEntry(line).c_str(), F_OK) == 0;
}

int exportLine(unsigned line, const char *end, int settleMs)
{
    if (exported(line))
        return 0;
    const int ret = writeControl("export", line, end);
    settle(line, true, settleMs);
    return ret;
}

int unexportLine(unsigned line, const char *end, int settleMs)
{
    if (!exported(line))
        return 0;
    const int ret = writeControl("unexport", line, end);
    settle(line, false, settleMs);
    return ret;
}

int writeAttribute(const std::string &path, const std::string &text, const char *end)
{
    // Checked first so that a missing file gives -EEXIST; open() alone would report -ENOENT.
    if (::access(path.c_str(), F_OK) != 0)
        return -EEXIST;
    // O_TRUNC: harmless on sysfs, and keeps plain-file stand-ins exact.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    const int ret = writeText(fd, text + end);
    ::close(fd);
    return ret;
}

// The seek lets a caller keep one descriptor open and poll it, since each read would otherwise
// continue after the last byte. "0\n" gives 0, "1\n" and an empty file give 1; on an error *value
// is left untouched.
int readLevel(int fd, unsigned *value)
{
    char ch = 0;
    ::lseek(fd, 0, SEEK_SET);
    const ssize_t n = ::read(fd, &ch, 1);
    if (n < 0)
        return -errno;
    *value = (n == 1 && ch == '0') ? 0 : 1;
    return 0;
}

int readLevel(const std::string &path, unsigned *value)
{
    if (::access(path.c_str(), F_OK) != 0)
        return -EEXIST;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    const int ret = readLevel(fd, value);
    ::close(fd);
    return ret;
}

}  // namespace tessaro::gpio
