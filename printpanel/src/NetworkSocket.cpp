#include "src/NetworkSocket.h"

#include "src/IOBase.h"
#include "src/SdkLog.h"
#include "platform/timescale.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>

namespace ztsdk {

int waitFor(int fd, short events, long long timeoutMs)
{
    struct pollfd entry {};
    entry.fd = fd;
    entry.events = events;
    // A scaled wait never shrinks to a busy poll.
    const int wait = timeoutMs < 0 ? -1 : static_cast<int>(timeoutMs < 1 ? 1 : timeoutMs);
    int result = ::poll(&entry, 1, wait);
    if (result < 0)
        return errno == EINTR ? 0 : -errno;
    return result > 0 ? 1 : 0;
}

NetworkSocket::~NetworkSocket()
{
    if (m_socketFd >= 0)
        IOBase::close(m_socketFd);
}

int NetworkSocket::send(const char *data, int length)
{
    int written = 0;
    while (written < length) {
        int ready = waitFor(m_socketFd, POLLOUT, tessaro::scaledMs(kWaitSeconds * 1000LL));
        if (ready < 0) {
            ZTSDK_LOG("NetworkSocket: select fail, %s", std::strerror(-ready));
            return ready;
        }
        if (ready == 0)
            return written;
        // MSG_NOSIGNAL: a peer that left gives EPIPE here, never a signal.
        ssize_t n = ::send(m_socketFd, data + written, static_cast<size_t>(length - written), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            int error = errno;
            ZTSDK_LOG("NetworkSocket: send error, %s", std::strerror(error));
            if (error == EPIPE || error == ECONNRESET)
                m_valid = false;
            return -error;
        }
        if (n == 0) {
            ZTSDK_LOG("NetworkSocket: disconnected");
            m_valid = false;
            return written;
        }
        written += static_cast<int>(n);
    }
    return length;
}

int NetworkSocket::recv(char *buffer, int size, int timeoutSeconds)
{
    int ready = waitFor(m_socketFd, POLLIN, tessaro::scaledMs(timeoutSeconds * 1000LL));
    if (ready < 0) {
        ZTSDK_LOG("NetworkSocket: select fail, %s", std::strerror(-ready));
        return ready;
    }
    if (ready == 0)
        return 0;
    ssize_t n = ::recv(m_socketFd, buffer, static_cast<size_t>(size), 0);
    if (n > 0)
        return static_cast<int>(n);
    if (n == 0) {
        ZTSDK_LOG("NetworkSocket: disconnected");
        m_valid = false;
        return 0;
    }
    if (errno == EINTR || errno == EAGAIN)
        return 0;
    int error = errno;
    ZTSDK_LOG("NetworkSocket: recv error, %s", std::strerror(error));
    return -error;
}

}  // namespace ztsdk
