/*
 * Creates a pseudo-terminal pair with a raw-mode slave, publishes the slave at a chosen path and
 * undoes both in close(). open() has to succeed before linkAt(), because the link points to the
 * slave path it obtained. writeAll() is independent and takes any descriptor.
 */
#include "simcore/pty.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <termios.h>
#include <unistd.h>

namespace simcore {

PseudoTerminal::~PseudoTerminal() { close(); }

bool PseudoTerminal::open()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // The slave must be granted and unlocked before it can be opened below. On failure,
    // descriptors already opened stay held until close().
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        m_error = std::strerror(errno);
        return false;
    }
    char name[128];
    if (::ptsname_r(m_master, name, sizeof name) != 0) {
        m_error = std::strerror(errno);
        return false;
    }
    m_slavePath = name;
    m_slaveKeep = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slaveKeep < 0) {
        m_error = std::strerror(errno);
        return false;
    }
    struct termios t;
    if (::tcgetattr(m_slaveKeep, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(m_slaveKeep, TCSANOW, &t);
    }
    return true;
}

bool PseudoTerminal::linkAt(const std::string &linkPath)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(linkPath).parent_path(), ec);
    // An existing entry would make create_symlink fail. Each call resets ec, so only the link's
    // own result is tested.
    std::filesystem::remove(linkPath, ec);
    std::filesystem::create_symlink(m_slavePath, linkPath, ec);
    if (ec) {
        m_error = ec.message();
        return false;
    }
    m_link = linkPath;
    return true;
}

void PseudoTerminal::close()
{
    if (!m_link.empty()) {
        std::error_code ec;
        std::filesystem::remove(m_link, ec);
        m_link.clear();
    }
    if (m_slaveKeep >= 0)
        ::close(m_slaveKeep);
    if (m_master >= 0)
        ::close(m_master);
    // Resetting to -1 makes a second close(), such as the destructor's, harmless.
    m_slaveKeep = m_master = -1;
}

bool writeAll(int fd, const void *data, size_t size)
{
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        // If 4 of 10 bytes were taken, the next round starts at byte 4 with 6 left.
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace simcore
