/*
 * Plays the kernel's part in GPIO export and unexport using plain files. Each poll() takes the
 * line numbers written to the two control files and creates or removes the matching gpioN entries.
 * Nothing happens between calls, so poll() has to run repeatedly. Levels are kept in m_levels, so
 * a line that is unexported and exported again returns with its last level.
 */
#include "simcore/gpio_kernel.h"

#include <cctype>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace simcore {
namespace fs = std::filesystem;

GpioKernel::GpioKernel(const std::string &root) : m_gpio(root) {}

void GpioKernel::setIdleLevel(unsigned line, int level) { m_levels[line] = level; }

std::string GpioKernel::classEntry(unsigned line) const
{
    return m_gpio.classDir() + "/gpio" + std::to_string(line);
}

bool GpioKernel::exported(unsigned line) const
{
    std::error_code ec;
    return fs::is_directory(classEntry(line), ec);
}

// A readable value file wins and refreshes m_levels; otherwise the remembered level is returned,
// or 0 for a line never seen.
int GpioKernel::level(unsigned line)
{
    std::error_code ec;
    // Anything but a regular file is left unopened, since reading a FIFO, for instance, could
    // block or consume data.
    const bool plain = fs::is_regular_file(m_gpio.linePath(line, "value"), ec);
    const int v = plain && exported(line) ? m_gpio.value(line) : -1;
    if (v >= 0)
        m_levels[line] = v;
    auto it = m_levels.find(line);
    return it == m_levels.end() ? 0 : it->second;
}

void GpioKernel::poll()
{
    // Exports go first, so a line named in both files during one poll ends up unexported.
    handle(m_gpio.classDir() + "/export", true);
    handle(m_gpio.classDir() + "/unexport", false);
}

void GpioKernel::handle(const std::string &path, bool exporting)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    char buf[256];
    const ssize_t n = ::pread(fd, buf, sizeof buf, 0);
    // Emptying the file makes each request count once.
    if (n > 0)
        (void)::ftruncate(fd, 0);
    ::close(fd);
    if (n <= 0)
        return;
    std::istringstream in(std::string(buf, size_t(n)));
    std::string word;
    while (in >> word) {
        if (word.empty() || !std::isdigit(static_cast<unsigned char>(word[0])))
            continue;
        const unsigned line = unsigned(std::stoul(word));
        if (exporting)
            exportLine(line);
        else
            unexportLine(line);
    }
}

void GpioKernel::exportLine(unsigned line)
{
    if (exported(line))
        return;
    const int lvl = level(line);
    std::error_code ec;
    // Clears a leftover such as a dangling link, which would make creating the new link fail.
    fs::remove_all(classEntry(line), ec);
    // The line's files first, the class entry (a link, as the kernel's) last:
    // a writer that waits for the entry then finds everything in place.
    const std::string dir = m_gpio.boardDir() + "/gpio" + std::to_string(line);
    fs::create_directories(dir, ec);
    std::ofstream(dir + "/direction") << "in";
    std::ofstream(dir + "/edge") << "none";
    std::ofstream(dir + "/value") << (lvl ? "1" : "0");
    if (m_lineMade)
        m_lineMade(line);
    fs::create_directory_symlink(dir, classEntry(line), ec);
}

void GpioKernel::unexportLine(unsigned line)
{
    if (!exported(line))
        return;
    level(line);  // keeps the last level
    std::error_code ec;
    // On a link this removes only the link, so the line's folder needs its own removal.
    fs::remove_all(classEntry(line), ec);
    fs::remove_all(m_gpio.boardDir() + "/gpio" + std::to_string(line), ec);
}

}  // namespace simcore
