#pragma once
// A pseudo-terminal whose slave side is linked at a device path (for example
// <root>/dev/ttyS1), so the product opens it like its real serial port.
#include <string>

namespace simcore {

class PseudoTerminal {
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // Opens the master, puts the slave in raw mode and keeps one slave
    // descriptor open so the master never sees a hang-up while the product
    // closes and re-opens its side. False with errorText on failure.
    bool open();
    // Makes linkPath a symbolic link to the slave (parent folders are created).
    bool linkAt(const std::string &linkPath);
    void close();

    int masterFd() const { return m_master; }
    const std::string &slavePath() const { return m_slavePath; }
    const std::string &errorText() const { return m_error; }

private:
    int m_master = -1;
    int m_slaveKeep = -1;
    std::string m_slavePath;
    std::string m_link;
    std::string m_error;
};

// Writes all bytes to fd, repeating short writes. False on error.
bool writeAll(int fd, const void *data, size_t size);

}  // namespace simcore
