// LAN command server figures, each beside a baseline measured in the same run:
// default-reply round trips per second over 1 and 10 connections against a
// minimal echo server, upload throughput into a discarding listener against
// raw loopback TCP, and the line scanner's time per megabyte of the bytes that
// cost it most (line ends after an overlong line, form feeds, junk lines)
// against a plain search for line ends in the same bytes.
#include "src/CommandStream.h"
#include "src/NetworkServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <fcntl.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Each figure is the best of a few alternating rounds, so a busy machine
// disturbs the server and its baseline alike.
constexpr int kRounds = 3;
// Every client shares one deadline this far ahead, and the count is divided by this nominal
// length, not by a measured time. 20,000 trips in a round come out as 40,000 per second.
constexpr double kRoundTripSeconds = 0.5;
// 134,217,728 bytes, exactly 2048 writes of kWriteSize, so the loop in upload() needs no shorter
// last block. Keep it a multiple of kWriteSize when changing either.
constexpr size_t kUploadBytes = 128u << 20;
constexpr size_t kWriteSize = 64u << 10;
const std::string kCommand = "~M105\r\n";

// Answers M28 itself and leaves every other command to the base class, so the M105 round trips
// still measure the default reply. Upload data is counted and dropped.
class DiscardingListener : public ztsdk::CommServer::CommListener {
public:
    void cmdReceived(const std::string &letter, int number, const std::string &args, std::string &reply,
                     bool &ok) override
    {
        if (letter == "M" && number == 28) {
            // The reply has to end in "ok\r\n", because upload() waits for exactly that before it
            // starts the clock and sends data.
            reply = "CMD M28 Received.\r\nok\r\n";
            ok = true;
            return;
        }
        CommListener::cmdReceived(letter, number, args, reply, ok);
    }
    void dataReceived(const char *, int length, bool &done) override
    {
        received.fetch_add(static_cast<size_t>(length));
        done = false;
    }
    // Atomic because upload() polls it from the main thread while data is still being delivered.
    // It is not reset between rounds; upload() works with the difference from its starting value.
    std::atomic<size_t> received{0};
};

// Returns a connected loopback socket that the caller must close, or -1 if the connection fails.
int connectTo(unsigned port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    // Without this, Nagle's algorithm could hold back a small command until earlier data is
    // acknowledged, and the round trips would measure that delay.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    struct sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<struct sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads until the received text ends with `end`.
bool readReply(int fd, const char *end)
{
    const size_t endLength = std::strlen(end);
    std::string got;
    char buffer[4096];
    // A reply may arrive in several pieces, so the end of all text so far is compared, not the end
    // of the last piece. The length test must come first: with nothing received, size() -
    // endLength would wrap around.
    while (got.size() < endLength || got.compare(got.size() - endLength, endLength, end) != 0) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        got.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

// Round trips per second over `connections` parallel clients.
double roundTrips(unsigned port, int connections, const char *replyEnd)
{
    // Each client counts in a local variable and adds its sum once at the end, so the clients do
    // not contend for this counter inside the timed loop.
    std::atomic<long> total{0};
    std::vector<std::thread> clients;
    // Taken before the threads start, so starting them and connecting use up part of the round, on
    // both sides alike. A trip begun just before the deadline is still finished and counted.
    const auto stopAt = Clock::now() + std::chrono::duration<double>(kRoundTripSeconds);
    for (int i = 0; i < connections; ++i) {
        clients.emplace_back([&] {
            int fd = connectTo(port);
            if (fd < 0)
                return;
            long count = 0;
            while (Clock::now() < stopAt) {
                // One command is outstanding at a time, and it counts only when its whole reply is
                // in. On a failure the client stops, but its earlier trips still go into the
                // total.
                if (::send(fd, kCommand.data(), kCommand.size(), MSG_NOSIGNAL) < 0 || !readReply(fd, replyEnd))
                    break;
                ++count;
            }
            total += count;
            ::close(fd);
        });
    }
    for (auto &client : clients)
        client.join();
    return static_cast<double>(total.load()) / kRoundTripSeconds;
}

// The baseline: a thread per connection that sends back what it reads.
class EchoServer {
public:
    EchoServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays zero, so the kernel picks a free one at bind; getsockname then fills in
        // the number that clients need.
        struct sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<struct sockaddr *>(&address), sizeof address);
        ::listen(m_fd, 16);
        socklen_t size = sizeof address;
        getsockname(m_fd, reinterpret_cast<struct sockaddr *>(&address), &size);
        port = ntohs(address.sin_port);
        m_accept = std::thread([this] {
            for (;;) {
                int client = ::accept(m_fd, nullptr, nullptr);
                if (client < 0)
                    return;
                int one = 1;
                setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                // The descriptor is captured by value, since the loop variable is gone by the time
                // the next connection is accepted.
                m_workers.emplace_back([client, this] {
                    char buffer[4096];
                    for (;;) {
                        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                        if (n <= 0)
                            break;
                        if (echo)
                            ::send(client, buffer, static_cast<size_t>(n), MSG_NOSIGNAL);
                        else
                            discarded += static_cast<size_t>(n);
                    }
                    ::close(client);
                });
            }
        });
    }
    // The shutdown makes the blocked accept return with an error, which ends the accept thread.
    // That thread is joined before the workers because it is the one that appends to m_workers. A
    // worker ends when its client closes, so client sockets must be closed before this runs.
    ~EchoServer()
    {
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_accept.join();
        for (auto &worker : m_workers)
            worker.join();
    }

    unsigned port = 0;
    // True sends the bytes back for the round trips, false only counts them for the upload
    // baseline. main() changes it after the round-trip clients have been joined and before the
    // first upload connects.
    bool echo = true;
    std::atomic<size_t> discarded{0};

private:
    int m_fd;
    std::thread m_accept;
    std::vector<std::thread> m_workers;
};

// Megabytes per second for kUploadBytes sent on one connection until `arrived` has them all.
double upload(unsigned port, const std::string &preamble, const std::atomic<size_t> &arrived)
{
    int fd = connectTo(port);
    if (fd < 0)
        return 0;
    // The command and its reply are exchanged before the clock starts, so only the data phase is
    // timed. The raw baseline passes an empty text and skips this.
    if (!preamble.empty()) {
        ::send(fd, preamble.data(), preamble.size(), MSG_NOSIGNAL);
        readReply(fd, "ok\r\n");
    }
    const size_t before = arrived.load();
    std::vector<char> block(kWriteSize, 'G');
    const auto started = Clock::now();
    for (size_t sent = 0; sent < kUploadBytes; sent += kWriteSize)
        if (::send(fd, block.data(), kWriteSize, MSG_NOSIGNAL) < 0)
            break;
    // A send returns once the kernel has buffered the bytes, so the clock runs on until the
    // receiving side has counted them all.
    while (arrived.load() - before < kUploadBytes)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    ::close(fd);
    return static_cast<double>(kUploadBytes) / (1 << 20) / seconds;
}

// Seconds per megabyte for the line scanner to take bytes in pieces of a
// socket read, commands and all; the best of kRounds.
double scannerSecondsPerMb(const std::string &bytes)
{
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        // A new stream for each round, so that an unfinished line from the round before cannot
        // affect this one.
        ztsdk::CommandStream stream;
        size_t commands = 0;
        const auto started = Clock::now();
        for (size_t at = 0; at < bytes.size();) {
            const size_t piece = std::min<size_t>(4096, bytes.size() - at);
            for (size_t used = 0; used < piece;) {
                ztsdk::Command command;
                bool found = false;
                // feed() returns how many bytes it took, which may be fewer than offered, and the
                // rest is offered again. The loop ends only if the calls keep taking bytes.
                used += stream.feed(bytes.data() + at + used, piece - used, command, found);
                commands += found;
            }
            at += piece;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        best = std::min(best, seconds / (static_cast<double>(bytes.size()) / (1 << 20)));
        if (commands == static_cast<size_t>(-1))
            std::printf("\n");
    }
    return best;
}

// The baseline: the same bytes searched for their line ends.
double searchSecondsPerMb(const std::string &bytes)
{
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        size_t ends = 0;
        const auto started = Clock::now();
        for (const char *p = bytes.data(), *end = p + bytes.size(); p < end; ++p)
            ends += *p == '\n' || *p == '\r';
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        best = std::min(best, seconds / (static_cast<double>(bytes.size()) / (1 << 20)));
        // The count is never this large; testing it makes the result matter, so the optimiser
        // cannot drop the timed search.
        if (ends == static_cast<size_t>(-1))
            std::printf("\n");
    }
    return best;
}

// Appends whole units until the size is reached, so the result can be up to one byte less than a
// unit too long: "x\r\n" repeated to 8,388,608 gives 8,388,609 bytes. The reserve covers that
// excess, and the text is never reallocated.
std::string repeatedTo(const std::string &unit, size_t size)
{
    std::string out;
    out.reserve(size + unit.size());
    while (out.size() < size)
        out += unit;
    return out;
}

void lineScannerFigures()
{
    constexpr size_t kBytes = 8u << 20;
    std::string random(kBytes, '\0');
    // The fixed seed gives the same "random" bytes in every run, so results can be compared. Each
    // step wraps at 32 bits and only the top eight bits are used.
    uint32_t seed = 1;
    for (char &c : random)
        c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    // The form-feed lines are 4093 + 3 = 4096 bytes, exactly one piece as scannerSecondsPerMb()
    // feeds them. The mixed lines are 4094 + 3 = 4097, because the two-byte unit overshoots 4093,
    // so their ends move by one byte from piece to piece.
    const struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"CRs after an upload's line", "~M28 10 0:/user/aaaaa" + std::string(kBytes, '\r') + "\n"},
        {"CRs after an overlong line", "~M117 " + std::string(5000, 'x') + std::string(kBytes, '\r')},
        {"LFs", std::string(kBytes, '\n')},
        {"lines of 4 KB of form feeds", repeatedTo(std::string(4093, '\f') + "~G\n", kBytes)},
        {"lines of blanks and form feeds", repeatedTo(repeatedTo(" \f", 4093) + "~G\n", kBytes)},
        {"junk lines", repeatedTo("x\r\n", kBytes)},
        {"commands", repeatedTo("~M105\r\n", kBytes)},
        {"random bytes", random},
    };
    // The scanner logs every junk line on standard error: the writes are
    // timed, their text is not shown.
    std::fflush(stderr);
    // Keeps the real standard error, so that it can be put back after each scanner run. The
    // figures go to standard output, which is not redirected.
    const int err = ::dup(2);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    std::printf("LAN line scanner, seconds per MB (best of %d; plain search for line ends beside it)\n", kRounds);
    for (const auto &c : cases) {
        ::dup2(null, 2);
        const double ours = scannerSecondsPerMb(c.bytes);
        ::dup2(err, 2);
        const double base = searchSecondsPerMb(c.bytes);
        std::printf("  %-32s %8.4f s/MB (target < 0.1)  search %8.5f s/MB  ratio %6.1f\n", c.what, ours, base,
                    base > 0 ? ours / base : 0.0);
    }
    ::close(null);
    ::close(err);
}

}  // namespace

int main()
{
    // Declared before the server, so it is destroyed after it and the pointer given to the server
    // stays valid for the server's whole life.
    DiscardingListener listener;
    ztsdk::NetworkServer server("127.0.0.1", 0, false);
    server.setListener(&listener);
    if (server.start() != 0) {
        std::fprintf(stderr, "cannot start the command server\n");
        return 1;
    }
    EchoServer echo;

    std::printf("LAN command server, default reply round trips per second (best of %d)\n", kRounds);
    for (int connections : {1, 10}) {
        double ours = 0, base = 0;
        for (int round = 0; round < kRounds; ++round) {
            // The two sides wait for different endings: the server's reply closes with "ok\r\n",
            // while the echo returns the command itself, which ends in "\r\n".
            ours = std::max(ours, roundTrips(server.boundPort(), connections, "ok\r\n"));
            base = std::max(base, roundTrips(echo.port, connections, "\r\n"));
        }
        std::printf("  %2d connection(s): server %10.0f/s  echo baseline %10.0f/s  ratio %.2f (target >= 0.8)\n",
                    connections, ours, base, base > 0 ? ours / base : 0.0);
    }

    echo.echo = false;
    double ours = 0, base = 0;
    for (int round = 0; round < kRounds; ++round) {
        ours = std::max(ours, upload(server.boundPort(),
                                     "~M28 " + std::to_string(kUploadBytes) + " 0:/user/b.gx\r\n",
                                     listener.received));
        base = std::max(base, upload(echo.port, "", echo.discarded));
    }
    std::printf("Upload of %zu MiB in data mode\n", kUploadBytes >> 20);
    std::printf("  server %8.1f MiB/s  raw loopback TCP %8.1f MiB/s  ratio %.2f (target >= 0.8)\n", ours, base,
                base > 0 ? ours / base : 0.0);
    lineScannerFigures();
    return 0;
}
