// The slicer's upload into the internal storage, beside a baseline measured in
// the same run: a 100 MB file through M28, data and M29 into /data, against
// raw loopback TCP written into a file in the same folder; and M105 round
// trips per second on a second connection while an upload runs.
#include "platform/rootpath.h"
#include "src/NetworkServer.h"
#include "wifiDevice/lanhost.h"
#include "wifiDevice/serverlistener.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 3;
// Not a multiple of kWriteSize: 1525 full blocks and a last one of 57,600 bytes, which is why both
// send loops cap the length with std::min.
constexpr size_t kFileBytes = 100u * 1000 * 1000;
constexpr size_t kWriteSize = 64u << 10;

int connectTo(unsigned port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads until `until` has arrived.
std::string readUntil(int fd, const std::string &until)
{
    // Gives back whatever came in, also when the connection closes or fails before the wanted text
    // arrives, so a caller that cares must look at the result. The text is searched for anywhere,
    // not just at the end.
    std::string got;
    char buffer[4096];
    while (got.find(until) == std::string::npos) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        got.append(buffer, static_cast<size_t>(n));
    }
    return got;
}

// A send may take only part of the data, so the rest is sent again from where it stopped. An error
// ends the call without a report; handlerUpload() judges success by the final reply.
void sendAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}

// MB/s of one upload through the handler.
double handlerUpload(unsigned port)
{
    const int fd = connectTo(port);
    const std::vector<char> block(kWriteSize, 'G');
    // The clock covers the whole exchange, M28 and M29 with their replies as well as the data, so
    // whatever the handler does before answering M29 is part of the figure.
    const auto started = Clock::now();
    const std::string m28 = "~M28 " + std::to_string(kFileBytes) + " 0:/user/bench.gcode\r\n";
    sendAll(fd, m28.data(), m28.size());
    readUntil(fd, "ok\r\n");
    for (size_t sent = 0; sent < kFileBytes; sent += kWriteSize)
        sendAll(fd, block.data(), std::min(kWriteSize, kFileBytes - sent));
    const std::string m29 = "~M29\r\n";
    sendAll(fd, m29.data(), m29.size());
    const std::string reply = readUntil(fd, "ok\r\n");
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    ::close(fd);
    if (reply.find("Done saving file.") == std::string::npos)
        std::printf("upload failed: %s\n", reply.c_str());
    return kFileBytes / 1e6 / seconds;
}

// MB/s of raw loopback TCP into a file.
double rawUpload(const std::string &path)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(listener, reinterpret_cast<sockaddr *>(&a), &len);
    ::listen(listener, 1);
    // The socket is already listening here, so the connection below can complete from the backlog
    // even before this thread reaches accept.
    std::thread receiver([&] {
        const int fd = ::accept(listener, nullptr, nullptr);
        const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        char buffer[4096];
        size_t total = 0;
        while (total < kFileBytes) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            (void)!::write(out, buffer, static_cast<size_t>(n));
            total += static_cast<size_t>(n);
        }
        ::fsync(out);
        ::close(out);
        (void)!::send(fd, "ok\r\n", 4, MSG_NOSIGNAL);
        ::close(fd);
    });
    const int fd = connectTo(ntohs(a.sin_port));
    const std::vector<char> block(kWriteSize, 'G');
    const auto started = Clock::now();
    for (size_t sent = 0; sent < kFileBytes; sent += kWriteSize)
        sendAll(fd, block.data(), std::min(kWriteSize, kFileBytes - sent));
    // The receiver answers only after it has written, synced and closed the file, so the baseline
    // also pays for getting the data to disk.
    readUntil(fd, "ok\r\n");
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    // The thread uses the listener and the path by reference, so it must have ended before the
    // listener is closed and the function returns.
    receiver.join();
    ::close(fd);
    ::close(listener);
    return kFileBytes / 1e6 / seconds;
}

// Sorts its own copy and takes the middle element, index 1 for three rounds. The vector must not
// be empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    // A writable array, because mkdtemp puts the generated name over the X characters in place.
    char folder[] = "/tmp/bench-lan-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        return 1;
    ::setenv("TESSARO_ROOT", folder, 1);
    // rawUpload() creates its file under /data, and open() creates the file but not its folder.
    std::filesystem::create_directories(std::string(folder) + "/data");
    std::filesystem::create_directories(std::string(folder) + "/opt/quibb_vesk");
    // No event loop is run: this thread blocks in the uploads, so nothing in the benchmark can
    // depend on events queued to it.
    QCoreApplication app(argc, argv);
    LanHost::instance()->nozzleTemp = [] { return 25; };
    ServerListener listener;
    ztsdk::NetworkServer server("127.0.0.1", 0, false);
    server.start();
    server.setListener(&listener);

    std::vector<double> handler, raw;
    for (int round = 0; round < kRounds; ++round) {
        handler.push_back(handlerUpload(server.boundPort()));
        raw.push_back(rawUpload(std::string(folder) + "/data/raw.gcode"));
    }
    // The ratio is taken between the two medians, not as a median of ratios: 190 MB/s against 200
    // MB/s gives 0.95.
    std::printf("upload 100 MB into /data: handler %.1f MB/s, raw TCP into a file %.1f MB/s, ratio %.2f (target >= 0.95)\n",
                median(handler), median(raw), median(handler) / median(raw));

    // M105 round trips on a second connection while an upload runs.
    std::atomic<bool> uploading{true};
    // The flag falls only after the M29 reply is in, so the round trips also cover the time in
    // which the upload is being finished.
    std::thread upload([&] {
        handlerUpload(server.boundPort());
        uploading = false;
    });
    const int fd = connectTo(server.boundPort());
    long trips = 0;
    const auto started = Clock::now();
    // A trip under way when the upload ends is completed and counted, and the elapsed time is read
    // after it, so count and time match.
    while (uploading.load()) {
        sendAll(fd, "~M105\r\n", 7);
        readUntil(fd, "ok\r\n");
        ++trips;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    upload.join();
    ::close(fd);
    std::printf("M105 round trips during an upload: %.0f per second\n", trips / seconds);
    // Stopped before the folder is deleted, so the server is no longer working while its files
    // disappear.
    server.stop();
    std::filesystem::remove_all(folder);
    return 0;
}
