/*
 * Keeps GPIO lines as small text files under a root, with attributes in the board folder and an
 * entry per line in the class folder. The constructor prepares both folders and the control files;
 * createLine() then adds lines, and setValue() and value() exchange levels through the value file.
 * No level is cached, so a change made by another process is seen on the next read.
 */
#include "simcore/sysfs_gpio.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace simcore {
namespace fs = std::filesystem;

namespace {
// Overwrites from offset 0, then cuts the tail: "in" over "out" is briefly "int" until the
// truncation to 2 bytes. Replacing "0" with "1" therefore never shows a reader an empty file.
void writeFile(const std::string &path, const std::string &text)
{
    // In place (no rename), as sysfs behaves: an open descriptor sees the change.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0)
        return;
    (void)::pwrite(fd, text.data(), text.size(), 0);
    (void)::ftruncate(fd, static_cast<off_t>(text.size()));
    ::close(fd);
}
}  // namespace

SysfsGpio::SysfsGpio(const std::string &root) : m_root(root)
{
    std::error_code ec;
    fs::create_directories(classDir(), ec);
    fs::create_directories(boardDir(), ec);
    // Existing control files are left alone, so requests already written to them survive.
    for (const char *f : {"export", "unexport"})
        if (!fs::exists(classDir() + "/" + f))
            writeFile(classDir() + "/" + f, "");
}

std::string SysfsGpio::classDir() const { return m_root + "/sys/class/gpio"; }

std::string SysfsGpio::boardDir() const
{
    return m_root + "/sys/devices/10000000.palmbus/10000600.gpio/gpio";
}

std::string SysfsGpio::linePath(unsigned line, const std::string &name) const
{
    return boardDir() + "/gpio" + std::to_string(line) + "/" + name;
}

void SysfsGpio::createLine(unsigned line, const std::string &direction, int value)
{
    std::error_code ec;
    const std::string dir = boardDir() + "/gpio" + std::to_string(line);
    fs::create_directories(dir, ec);
    // The class entry is an empty folder here; the attributes are found only through boardDir().
    fs::create_directories(classDir() + "/gpio" + std::to_string(line), ec);
    writeFile(dir + "/direction", direction);
    writeFile(dir + "/edge", "none");
    writeFile(dir + "/value", value ? "1" : "0");
}

void SysfsGpio::setValue(unsigned line, int value)
{
    writeFile(linePath(line, "value"), value ? "1" : "0");
}

int SysfsGpio::value(unsigned line) const
{
    std::ifstream in(linePath(line, "value"));
    char c = 0;
    // An empty file also gives -1. Leading whitespace is skipped, and any first character other
    // than '0' counts as 1.
    if (!(in >> c))
        return -1;
    return c == '0' ? 0 : 1;
}

std::string SysfsGpio::attribute(unsigned line, const std::string &name) const
{
    std::ifstream in(linePath(line, name));
    std::string s;
    // Only the first line is returned, without its newline; a missing file gives an empty string.
    std::getline(in, s);
    return s;
}

}  // namespace simcore
