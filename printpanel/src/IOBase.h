#pragma once
// Descriptor calls that retry when a signal interrupts them, and a holder that
// closes its descriptor when asked to.
#include <cstddef>

namespace ztsdk {

class IOBase {
public:
    // Adds close-on-exec and creates with mode 0777 (before the umask).
    static int open(const char *path, int flags);
    static int close(int fd);
    static int read(int fd, void *buffer, size_t size);
    // One write; a short write is returned as it is.
    static int write(int fd, const void *data, size_t size);
};

class FileHandle {
public:
    FileHandle(int fd, bool autoClose) : m_fd(fd), m_autoClose(autoClose) {}
    ~FileHandle();
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;

    int handle() const { return m_fd; }
    bool autoClose() const { return m_autoClose; }
    void setAutoClose(bool autoClose) { m_autoClose = autoClose; }

private:
    int m_fd;
    bool m_autoClose;
};

}  // namespace ztsdk
