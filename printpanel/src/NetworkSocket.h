#pragma once
// One accepted TCP connection of the command server.
namespace ztsdk {

class NetworkSocket {
public:
    // Each wait of send and recv is at most this long (through the silence scale).
    static constexpr int kWaitSeconds = 5;

    explicit NetworkSocket(int fd) : m_socketFd(fd) {}
    ~NetworkSocket();
    NetworkSocket(const NetworkSocket &) = delete;
    NetworkSocket &operator=(const NetworkSocket &) = delete;

    int socketFd() const { return m_socketFd; }
    bool isValid() const { return m_valid; }

    // Writes all bytes; returns the count written (fewer when the peer took
    // nothing for the whole wait) or a negative error number. Never raises SIGPIPE.
    int send(const char *data, int length);
    // Waits up to timeoutSeconds for data, then reads at most size bytes.
    // 0 on time-out, interruption and a closed peer (then isValid() is false).
    int recv(char *buffer, int size, int timeoutSeconds);

private:
    bool m_valid = true;
    int m_socketFd;
    long long m_recvTimeoutMs = 0;  // the time-outs last set on the socket
    long long m_sendTimeoutMs = 0;
};

}  // namespace ztsdk
