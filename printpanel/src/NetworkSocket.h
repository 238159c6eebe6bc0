#pragma once
// One accepted TCP connection of the command server.
namespace ztsdk {

class NetworkSocket {
public:
    // Each wait of send and recv is at most this long (scaled by the time scale).
    static constexpr int kWaitSeconds = 5;

    explicit NetworkSocket(int fd) : m_socketFd(fd) {}
    ~NetworkSocket();
    NetworkSocket(const NetworkSocket &) = delete;
    NetworkSocket &operator=(const NetworkSocket &) = delete;

    int socketFd() const { return m_socketFd; }
    bool isValid() const { return m_valid; }

    // Writes all bytes; returns the count written (fewer after a wait that
    // timed out) or a negative error number. Never raises SIGPIPE.
    int send(const char *data, int length);
    // Waits up to timeoutSeconds for data, then reads at most size bytes.
    // 0 on time-out, interruption and a closed peer (then isValid() is false).
    int recv(char *buffer, int size, int timeoutSeconds);

private:
    bool m_valid = true;
    int m_socketFd;
};

// Waits until fd is ready for the poll events, at most timeoutMs (negative:
// for ever). 1 ready, 0 time-out, or a negative error number.
int waitFor(int fd, short events, long long timeoutMs);

}  // namespace ztsdk
