#include "src/NetworkSocket.h"

#include "src/IOBase.h"
#include "src/SdkLog.h"
#include "platform/timescale.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/time.h>

namespace ztsdk {

NetworkSocket::~NetworkSocket()
{
    if (m_socketFd >= 0)
        IOBase::close(m_socketFd);
}

namespace {

// Sets a receive or send time-out on the socket; the blocking call then waits
// at most that long, with no separate wait call per read or write.
void setTimeout(int fd, int option, long long ms, long long &current)
{
    if (ms < 1)
        ms = 1;
    if (ms == current)
        return;
    struct timeval limit {};
    limit.tv_sec = static_cast<time_t>(ms / 1000);
    limit.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
    if (setsockopt(fd, SOL_SOCKET, option, &limit, sizeof limit) == 0)
        current = ms;
}

}  // namespace

int NetworkSocket::send(const char *data, int length)
{
    // A peer that takes nothing is judged by its silence too.
    setTimeout(m_socketFd, SO_SNDTIMEO, tessaro::silenceScaledMs(kWaitSeconds * 1000LL), m_sendTimeoutMs);
    int written = 0;
    while (written < length) {
        // MSG_NOSIGNAL: a peer that left gives EPIPE here, never a signal.
        ssize_t n = ::send(m_socketFd, data + written, static_cast<size_t>(length - written), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return written;  // not writable within the wait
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
    // A wait for the peer judges it by its silence: it has the silence scale.
    setTimeout(m_socketFd, SO_RCVTIMEO, tessaro::silenceScaledMs(timeoutSeconds * 1000LL), m_recvTimeoutMs);
    ssize_t n = ::recv(m_socketFd, buffer, static_cast<size_t>(size), 0);
    if (n > 0)
        return static_cast<int>(n);
    if (n == 0) {
        ZTSDK_LOG("NetworkSocket: disconnected");
        m_valid = false;
        return 0;
    }
    if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
        return 0;
    int error = errno;
    ZTSDK_LOG("NetworkSocket: recv error, %s", std::strerror(error));
    return -error;
}

}  // namespace ztsdk
