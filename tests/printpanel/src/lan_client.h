#pragma once
// Test helpers for the LAN command server: a loopback TCP client and a
// listener that records what the server hands it.
#include "src/CommServer.h"
#include "testlimit.h"

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lantest {

// A wait given no time of its own waits for what it expects as long as the
// test's own limit allows: a loaded machine's stall is no fault of the server.
inline std::chrono::steady_clock::time_point deadlineAfter(int timeoutMs)
{
    if (timeoutMs < 0)
        timeoutMs = testsupport::msLeftInTest();
    return timeoutMs < 0 ? std::chrono::steady_clock::time_point::max()
                         : std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
}

inline int msUntil(std::chrono::steady_clock::time_point deadline)
{
    if (deadline == std::chrono::steady_clock::time_point::max())
        return 60000;  // one poll; the loop goes on
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
}

// Polls cond every few milliseconds until it holds or the time is up.
inline bool waitUntil(const std::function<bool()> &cond, int timeoutMs = -1)
{
    const auto deadline = deadlineAfter(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (cond())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return cond();
}

class Client {
public:
    explicit Client(unsigned port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        struct sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<struct sockaddr *>(&address), sizeof address) == 0;
    }
    ~Client() { close(); }
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    bool connected() const { return m_connected; }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    bool send(const std::string &bytes)
    {
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Reads until `until` appears in what was received, the peer closes or the
    // time is up (by default, the test's own limit).
    std::string readUntil(const std::string &until, int timeoutMs = -1)
    {
        const auto deadline = deadlineAfter(timeoutMs);
        while (m_received.find(until) == std::string::npos) {
            const int left = msUntil(deadline);
            if (left <= 0)
                break;
            const ReadResult r = readSome(left);
            if (r == ReadResult::Closed || (r == ReadResult::TimedOut && msUntil(deadline) <= 0))
                break;
        }
        return m_received;
    }
    // Reads until the peer closes; true when it did within the time (by
    // default, the test's own limit).
    bool readToClose(int timeoutMs = -1)
    {
        const auto deadline = deadlineAfter(timeoutMs);
        for (;;) {
            const int left = msUntil(deadline);
            if (left <= 0)
                return false;
            if (readSome(left) == ReadResult::Closed)
                return true;
        }
    }
    const std::string &received() const { return m_received; }
    void clearReceived() { m_received.clear(); }

private:
    enum class ReadResult { Data, Closed, TimedOut };
    ReadResult readSome(int timeoutMs)
    {
        struct pollfd entry {m_fd, POLLIN, 0};
        if (::poll(&entry, 1, timeoutMs) <= 0)
            return ReadResult::TimedOut;
        char buffer[4096];
        ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return ReadResult::Closed;
        m_received.append(buffer, static_cast<size_t>(n));
        return ReadResult::Data;
    }

    int m_fd = -1;
    bool m_connected = false;
    std::string m_received;
};

// Records every command and every piece of data. Upload commands ("M" 28) are
// accepted when acceptUpload is set; data completes the file when the
// announced size has arrived, unless reportDone is cleared.
class ScriptedListener : public ztsdk::CommServer::CommListener {
public:
    struct Seen {
        std::string letter;
        int number;
        std::string args;
        bool tooLong = false;
    };

    bool acceptUpload = true;
    bool reportDone = true;

    void cmdReceived(const std::string &letter, int number, const std::string &args, std::string &reply,
                     bool &ok) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_commands.push_back({letter, number, args});
            if (letter == "M" && number == 28) {
                m_uploadSize = ztsdk::CommServer::announcedSize(args);
                m_uploadReceived = 0;
            }
        }
        if (letter == "M" && number == 28) {
            reply = acceptUpload ? "CMD M28 Received.\r\nWriting to file\r\nok\r\n" : "CMD M28 Received.\r\n";
            ok = acceptUpload;
            return;
        }
        CommListener::cmdReceived(letter, number, args, reply, ok);
    }

    void commandTooLong(const std::string &letter, int number, const std::string &args, std::string &reply) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_commands.push_back({letter, number, args, true});
        }
        CommListener::commandTooLong(letter, number, args, reply);
    }

    void dataReceived(const char *data, int length, bool &done) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_data.append(data, static_cast<size_t>(length));
        m_dataCalls += 1;
        m_uploadReceived += length;
        done = reportDone && m_uploadReceived >= m_uploadSize;
    }

    std::vector<Seen> commands() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_commands;
    }
    std::string data() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_data;
    }
    int dataCalls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_dataCalls;
    }
    void reset()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commands.clear();
        m_data.clear();
        m_dataCalls = 0;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Seen> m_commands;
    std::string m_data;
    int m_dataCalls = 0;
    int64_t m_uploadSize = 0;
    int64_t m_uploadReceived = 0;
};

}  // namespace lantest
