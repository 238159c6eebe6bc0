#include "src/IOBase.h"

#include "platform/filemodes.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace ztsdk {

namespace {
// A file that needs more (an executable copy) is given it by its creator.
constexpr mode_t kCreateMode = tessaro::kFileMode;
}

int IOBase::open(const char *path, int flags)
{
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, kCreateMode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int IOBase::close(int fd)
{
    // Linux releases the descriptor even when close reports EINTR; retrying
    // could close a descriptor another thread has just been given.
    int result = ::close(fd);
    if (result < 0 && errno == EINTR)
        return 0;
    return result;
}

int IOBase::read(int fd, void *buffer, size_t size)
{
    ssize_t n;
    do {
        n = ::read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return static_cast<int>(n);
}

int IOBase::write(int fd, const void *data, size_t size)
{
    ssize_t n;
    do {
        n = ::write(fd, data, size);
    } while (n < 0 && errno == EINTR);
    return static_cast<int>(n);
}

FileHandle::~FileHandle()
{
    if (m_autoClose && m_fd >= 0)
        IOBase::close(m_fd);
}

}  // namespace ztsdk
