// Stream server throughput and latency on the fake driver: frames served per
// frame published, the time from a frame's publication to its last byte at a
// viewer, and the owner's CPU per served frame, for one and two viewers and
// with a viewer that stops reading. The baseline is the same frame sent once
// over a bare loopback connection, measured in the same run.
#include "Camera/CameraControl.h"
#include "Camera/FakeCameraDevice.h"
#include "platform/rootpath.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <linux/videodev2.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFakeFramesPerSecond = 200;

// Viewer arrival times from this clock are set against the device's dequeue times in runScenario,
// so both must come from the same clock or the latencies mean nothing.
double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Counts the calling thread alone, so a viewer has to call it from its own thread, at the start
// and end of run.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// User plus system time of the whole process, the viewer threads included; runScenario takes the
// viewers' part out again.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int connectTo(unsigned short port, int receiveBuffer = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The size has to be set before connect, because TCP settles its window scaling during the
    // handshake. Zero keeps the system's default.
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A viewer that reads the stream and notes, per complete part, the frame's
// sequence (the bench stamps frames with it) and when its last byte arrived.
struct Viewer {
    // Filled by the viewer's thread without a lock; runScenario reads it, and cpu, only after
    // joining that thread.
    std::vector<std::pair<long, double>> arrivals;
    double cpu = 0;
    // Set at the first boundary, while the thread is still running, and polled by runScenario,
    // hence atomic.
    std::atomic<bool> ready{false};

    void run(unsigned short port, const std::atomic<bool> &stop)
    {
        const double cpuStart = threadCpuSeconds();
        const int fd = connectTo(port);
        const std::string request = "GET /?action=stream HTTP/1.0\r\n\r\n";
        (void)!::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        std::string data;
        // npos until the first boundary is seen, then the offset in data where the next part's
        // headers begin.
        size_t at = std::string::npos;
        char buffer[1 << 16];
        while (!stop && fd >= 0) {
            pollfd waiter{fd, POLLIN, 0};
            // The 50 ms limit lets the loop notice stop even when no data comes.
            if (::poll(&waiter, 1, 50) <= 0)
                continue;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            // Taken once per read and before parsing, so parsing adds nothing to the latency. All
            // parts completed by the same read share this time.
            const double now = monotonicSeconds();
            data.append(buffer, static_cast<size_t>(n));
            if (at == std::string::npos) {
                // Searches from the start of data each time, so a boundary split over two reads is
                // still found.
                at = data.find("--boundarydonotcross\r\n");
                if (at == std::string::npos)
                    continue;
                // Steps over the 22 characters of the boundary line: 20 of text and the line end.
                at += 22;
                ready = true;
            }
            for (;;) {
                // Without the blank line the headers are still incomplete; at stays put and the
                // same part is parsed again after the next read.
                const size_t end = data.find("\r\n\r\n", at);
                if (end == std::string::npos)
                    break;
                const size_t length = data.find("Content-Length: ", at);
                const size_t stamp = data.find("X-Timestamp: ", at);
                // The offsets 16 and 13 are the lengths of the two header names with their colon
                // and space. strtol stops at the first character that is not a digit, so anything
                // after the whole seconds of the stamp is ignored.
                const long size = std::strtol(data.c_str() + length + 16, nullptr, 10);
                const long sequence = std::strtol(data.c_str() + stamp + 13, nullptr, 10);
                // A part ends after the 4-byte blank line, the frame and the 24 bytes of line end
                // plus next boundary line. A 1000-byte frame whose blank line starts at 60 gives
                // 60 + 4 + 1000 + 24 = 1088, where the next headers begin. The frame therefore
                // counts only once the boundary behind it has arrived.
                const size_t partEnd = end + 4 + static_cast<size_t>(size) + 24;
                if (data.size() < partEnd)
                    break;
                arrivals.emplace_back(sequence, now);
                at = partEnd;
            }
            // Parsed bytes are dropped only after 4 MiB have gathered, since each erase moves the
            // unparsed rest to the front. The offset must return to 0 with it.
            if (at > (1u << 22)) {
                data.erase(0, at);
                at = 0;
            }
        }
        if (fd >= 0)
            ::close(fd);
        cpu = threadCpuSeconds() - cpuStart;
    }
};

// Takes a copy, so sorting leaves the caller's samples in their order.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // The index is rounded down, with no interpolation: 200 samples at 0.5 give 99.5, so element
    // 99; at 0.95 they give element 189.
    return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

// One frame sent over a bare loopback connection: the floor of any latency.
double baselineLatency(const JpegFrame &frame)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, so the kernel picks a free one at bind, and getsockname then reads it
    // back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address);
    ::listen(listener, 1);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
    // Connecting before accept works on one thread because the kernel completes the handshake from
    // the listen queue.
    const int client = connectTo(ntohs(address.sin_port));
    const int server = ::accept(listener, nullptr, nullptr);
    std::vector<double> samples;
    std::vector<char> buffer(frame.size());
    for (int i = 0; i < 200; ++i) {
        const double start = monotonicSeconds();
        // A frame fits the loopback socket's buffer: the send does not wait for the reader.
        (void)!::send(server, frame.data(), frame.size(), MSG_NOSIGNAL);
        size_t got = 0;
        // One recv may return only part of the frame, so the sample ends when all its bytes are
        // in.
        while (got < frame.size()) {
            const ssize_t n = ::recv(client, buffer.data() + got, frame.size() - got, 0);
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        samples.push_back(monotonicSeconds() - start);
    }
    ::close(client);
    ::close(server);
    ::close(listener);
    return percentile(samples, 0.5);
}

struct Result {
    double servedPerPublished = 0;  // lowest over the readers
    double latencyMedianMs = 0;
    double latencyP95Ms = 0;
    double cpuPerServedMs = 0;
    long published = 0;
};

Result runScenario(FakeCameraDevice &device, int pauseUs, int readers, bool stalled, double seconds)
{
    CameraControl control(device, 0);
    Result result;
    // A camera that does not open yields an all-zero row rather than ending the bench.
    if (control.openCamera() != 0)
        return result;
    control.setCameraCaptureWaitTime(pauseUs);
    // A port of 0 means there is nothing to connect to yet.
    while (control.streamPort() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const unsigned short port = control.streamPort();

    std::atomic<bool> stop{false};
    // Built at full size and never grown: each thread keeps a reference to its element, and the
    // atomic member makes Viewer impossible to move.
    std::vector<Viewer> viewers(static_cast<size_t>(readers));
    std::vector<std::thread> threads;
    for (Viewer &viewer : viewers)
        threads.emplace_back([&viewer, port, &stop] { viewer.run(port, stop); });
    // One deadline shared by all viewers, not 10 s each. A viewer that misses it stays in the run
    // and lowers served/published.
    const auto readyBy = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (Viewer &viewer : viewers) {
        while (!viewer.ready && std::chrono::steady_clock::now() < readyBy)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Connected only after the wait for the reading viewers, so that they get their places first.
    // Its small receive buffer fills quickly, and the 100 ms let that happen before measuring
    // starts.
    int stalledFd = -1;
    if (stalled) {
        // Asks for the stream and never reads: the second viewer's slot, or
        // refused when two viewers are already served.
        stalledFd = connectTo(port, 2048);
        const std::string request = "GET /?action=stream HTTP/1.0\r\n\r\n";
        (void)!::send(stalledFd, request.data(), request.size(), MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const double windowStart = monotonicSeconds();
    const double cpuBefore = processCpuSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double cpuAfter = processCpuSeconds();
    const double windowEnd = monotonicSeconds();
    // Frames published in the window may still be on their way.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Readers stop and are joined before the camera closes, which also makes their results
    // readable here. The stalled connection is still open during closeCamera, so closing is
    // exercised with a viewer that does not read.
    stop = true;
    for (std::thread &thread : threads)
        thread.join();
    control.closeCamera();
    if (stalledFd >= 0)
        ::close(stalledFd);

    // Publication follows the dequeue at once; the delay from it to the last
    // byte is what the stream server adds. Only frames published in the
    // measured window count.
    const std::vector<double> dequeued = device.dequeueTimes();
    // The sequence serves as index into the dequeue times, so it must count from 0 in dequeue
    // order. The range check comes first to keep an unexpected stamp from reading outside the
    // vector. The window includes its start and excludes its end.
    auto inWindow = [&](long sequence) {
        return sequence >= 0 && static_cast<size_t>(sequence) < dequeued.size() &&
               dequeued[static_cast<size_t>(sequence)] >= windowStart &&
               dequeued[static_cast<size_t>(sequence)] < windowEnd;
    };
    long published = 0;
    for (size_t sequence = 0; sequence < dequeued.size(); ++sequence)
        published += inWindow(static_cast<long>(sequence)) ? 1 : 0;
    std::vector<double> latencies;
    double viewerCpu = 0;
    // Counts deliveries: one frame that reaches two viewers is two served.
    long served = 0;
    // A start value above any real ratio, so the first viewer's replaces it. With 20 frames
    // published and viewers that got 20 and 18, the result is 0.9.
    result.servedPerPublished = 1e9;
    for (const Viewer &viewer : viewers) {
        long count = 0;
        for (const auto &[sequence, arrived] : viewer.arrivals) {
            if (!inWindow(sequence))
                continue;
            ++count;
            latencies.push_back(arrived - dequeued[static_cast<size_t>(sequence)]);
        }
        served += count;
        result.servedPerPublished =
            std::min(result.servedPerPublished, published > 0 ? static_cast<double>(count) / published : 0.0);
        viewerCpu += viewer.cpu;
    }
    result.published = published;
    result.latencyMedianMs = percentile(latencies, 0.5) * 1000;
    result.latencyP95Ms = percentile(latencies, 0.95) * 1000;
    // The readers' own CPU is the bench's, not the camera's (their share of the window).
    const double ownerCpu = std::max(0.0, (cpuAfter - cpuBefore) - viewerCpu * seconds / (seconds + 0.3));
    // The cost is per delivery, not per published frame: 0.4 s of owner CPU over 800 deliveries is
    // 0.5 ms, even if only 400 frames were published to two viewers.
    result.cpuPerServedMs = served > 0 ? ownerCpu / static_cast<double>(served) * 1000 : 0;
    return result;
}

}  // namespace

int main()
{
    char pattern[] = "/tmp/camera-bench-XXXXXX";
    // mkdtemp writes the chosen name into pattern, which is why that is a writable array.
    const std::string root = ::mkdtemp(pattern);
    ::setenv(tessaro::kRootEnv, root.c_str(), 1);
    std::filesystem::create_directories(root + "/dev");
    std::ofstream(root + "/dev/video0").flush();
    const std::vector<JpegFrame> frames = makeTestJpegFrames(root, 8, 480, 640);
    // Exits with 0, so a machine that cannot make the frames does not count as a failure.
    if (frames.empty()) {
        std::printf("camera bench: ffmpeg could not make the frames; nothing measured\n");
        return 0;
    }
    const double floorMs = baselineLatency(frames[0]) * 1000;
    std::printf("camera stream bench (frames of %zu bytes)\n", frames[0].size());
    std::printf("baseline: one frame over a bare loopback connection: %.3f ms\n\n", floorMs);

    // The pause and the driver's rate together set the load: about 5 frames/s over 4 s gives some
    // 20 published frames, the unpaced run up to about 400 in 2 s.
    struct Pacing {
        const char *name;
        int pauseUs;
        int driverFps;
        double seconds;
    } pacings[] = {{"product pacing (camera at 10 frames/s, 200 ms pause: 5 frames/s)", 200000, 10, 4.0},
                   {"unpaced (no pause, driver at 200 frames/s)", 0, kFakeFramesPerSecond, 2.0}};
    struct Scenario {
        const char *name;
        int readers;
        bool stalled;
    } scenarios[] = {{"1 viewer", 1, false},
                     {"2 viewers", 2, false},
                     {"1 viewer + 1 stalled", 1, true},
                     {"2 viewers + stalled third", 2, true}};
    for (const Pacing &pacing : pacings) {
        std::printf("%s\n", pacing.name);
        std::printf("  %-28s %9s %14s %12s %12s %14s %14s\n", "scenario", "published", "served/publ.", "median ms",
                    "p95 ms", "median/base", "cpu ms/frame");
        for (const Scenario &scenario : scenarios) {
            // A new device for each scenario keeps sequences and dequeue times from mixing between
            // runs. It is declared outside runScenario because the CameraControl there refers to
            // it and must go first.
            FakeCameraDevice device(frames, pacing.driverFps);
            // Puts the sequence in the seconds of the frame's timestamp; the viewer reads it back
            // from X-Timestamp, which is how an arrival is matched to its dequeue time.
            device.setTimestamps([](uint64_t sequence) { return timeval{static_cast<time_t>(sequence), 0}; });
            const Result r = runScenario(device, pacing.pauseUs, scenario.readers, scenario.stalled, pacing.seconds);
            std::printf("  %-28s %9ld %14.3f %12.3f %12.3f %14.1f %14.3f\n", scenario.name, r.published,
                        r.servedPerPublished, r.latencyMedianMs, r.latencyP95Ms,
                        floorMs > 0 ? r.latencyMedianMs / floorMs : 0.0, r.cpuPerServedMs);
        }
        std::printf("\n");
    }
    // The targets are only printed for the reader; no figure is checked against them and the exit
    // code does not depend on them.
    std::printf("targets: served/published 1.0, latency under 10 ms, unchanged with a stalled viewer\n");
    // With an error code given, a failed removal does not throw after the figures are out.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    return 0;
}
