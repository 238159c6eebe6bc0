/*
 * Stands in for a PWM channel by putting FIFOs where its attribute files would be and recording
 * what is written to them. The constructor opens the read ends, and written() drains them on
 * demand into m_seen, which keeps the whole history per file.
 */
#include "simcore/sysfs_pwm.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace simcore {

SysfsPwm::SysfsPwm(const std::string &root, const std::string &chipDir, unsigned channel)
    : m_chipDir(root + chipDir), m_channelDir(m_chipDir + "/pwm" + std::to_string(channel))
{
    std::error_code ec;
    std::filesystem::create_directories(m_channelDir, ec);
    // Old entries are unlinked first because mkfifo fails on an existing path. "export" belongs to
    // the chip folder, the others to the channel.
    for (const char *name : {"export", "enable", "period", "duty_cycle"}) {
        const std::string path = (std::string(name) == "export" ? m_chipDir : m_channelDir) + "/" + name;
        ::unlink(path.c_str());
        ::mkfifo(path.c_str(), 0600);
        // Opened before the product opens its end, so the product's writes never block on open.
        m_fds[name] = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
}

SysfsPwm::~SysfsPwm()
{
    for (auto &entry : m_fds)
        if (entry.second >= 0)
            ::close(entry.second);
}

std::string SysfsPwm::written(const std::string &file)
{
    auto it = m_fds.find(file);
    if (it == m_fds.end() || it->second < 0)
        return std::string();
    char buffer[4096];
    ssize_t n;
    // Stops when the FIFO is empty, whether or not a writer is still connected. Writes of "1" and
    // then "0" come back as "10".
    while ((n = ::read(it->second, buffer, sizeof buffer)) > 0)
        m_seen[file].append(buffer, static_cast<size_t>(n));
    return m_seen[file];
}

}  // namespace simcore
