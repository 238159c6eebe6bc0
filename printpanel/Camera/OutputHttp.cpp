#include "Camera/OutputHttp.h"

#include "Camera/CameraLog.h"
#include "platform/timescale.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <string_view>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

const char *kSource = "Camera/OutputHttp";
constexpr size_t kRequestBufferSize = OutputHttp::kRequestLimit;
constexpr size_t kPartHeaderSize = 1024;
// A client that connects but sends no request must not hold up the viewers
// behind it; real clients send their request line at once. (Silence scale.)
constexpr int kRequestReadTimeoutMs = 2000;
// Connections waiting for their request at once; more than real viewers need.
constexpr size_t kMaxPendingConnections = 16;
// A viewer that takes longer than this to take one frame is dropped; until
// then it only misses frames, since it sends outside the frame lock.
constexpr int64_t kViewerStallTimeoutMs = 5000;
// After a failed accept (out of descriptors, for instance) before trying again.
constexpr int kAcceptRetryMs = 100;
const char kBoundaryLine[] = "\r\n--boundarydonotcross\r\n";

const char kResponseHeader[] =
    "HTTP/1.0 200 OK\r\n"
    "Access-Control-Allow-Origin: *\r\n"
    "Connection: close\r\n"
    "Server: MJPG-Streamer/0.2\r\n"
    "Cache-Control: no-store, no-cache, must-revalidate, pre-check=0, post-check=0, max-age=0\r\n"
    "Pragma: no-cache\r\n"
    "Expires: Mon, 3 Jan 2000 12:34:56 GMT\r\n"
    "Content-Type: multipart/x-mixed-replace;boundary=boundarydonotcross\r\n"
    "\r\n"
    "--boundarydonotcross\r\n";

using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

Clock::time_point frameDeadline()
{
    // The stall judges a viewer by its silence: it has the silence scale.
    return Clock::now() + std::chrono::milliseconds(tessaro::silenceScaledMs(kViewerStallTimeoutMs));
}

// Owns an accepted connection until it is handed to a client thread.
struct ConnectionHolder {
    int fd;
    ~ConnectionHolder()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int release()
    {
        int value = fd;
        fd = -1;
        return value;
    }
};

// Runs server_cleanup however the server thread ends.
struct ServerCleanup {
    OutputHttp *server;
    ~ServerCleanup() { server_cleanup(server); }
};

// A viewer's way out, on a failed write and on a stop alike: the socket is
// closed, the slot freed and the viewer no longer counted.
struct ClientExit {
    client_slot *slot;
    ~ClientExit()
    {
        client_cleanup(slot);
        std::lock_guard<std::mutex> lock(slot->controlCamera->client_mutex);
        if (slot->controlCamera->client_number > 0)
            slot->controlCamera->client_number--;
    }
};

}  // namespace

OutputHttp::OutputHttp(global_control_camera *controlCamera_, unsigned short port)
    : controlCamera(controlCamera_), m_port(port), m_stopEvent(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    cameraDebug(kSource, "OutputHttp");
    for (int i = 0; i < kClientSlots; ++i) {
        clientSlots[i].thread = pthread_t{};
        clientSlots[i].threadSet = false;
        clientSlots[i].fd = -1;
        clientSlots[i].controlCamera = controlCamera;
        clientSlots[i].server = this;
        clientSlots[i].number = i;
    }
}

OutputHttp::~OutputHttp()
{
    cameraDebug(kSource, "~OutputHttp");
    joinServer();
    if (m_stopEvent >= 0)
        ::close(m_stopEvent);
}

void OutputHttp::joinServer()
{
    if (!serverThreadSet)
        return;
    m_stopping = true;
    const uint64_t one = 1;
    (void)!::write(m_stopEvent, &one, sizeof one);
    pthread_join(serverThread, nullptr);
    serverThreadSet = false;
}

int OutputHttp::waitFor(int fd, short events, int timeoutMs)
{
    pollfd waiters[2] = {{fd, events, 0}, {m_stopEvent, POLLIN, 0}};
    for (;;) {
        if (m_stopping)
            return -1;
        const int r = ::poll(waiters, 2, timeoutMs);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 || (waiters[1].revents & POLLIN) || m_stopping)
            return -1;
        return r == 0 ? 0 : 1;
    }
}

// Sends the whole piece before the deadline, continuing short writes. On
// failure errno tells why (ETIMEDOUT for a viewer that stopped reading).
bool OutputHttp::sendAll(int fd, const void *data, size_t size, Clock::time_point deadline)
{
    const char *bytes = static_cast<const char *>(data);
    while (size > 0) {
        ssize_t n = ::send(fd, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            bytes += n;
            size -= static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const int left = remainingMs(deadline);
            const int ready = left == 0 ? 0 : waitFor(fd, POLLOUT, left);
            if (ready == 0)
                errno = ETIMEDOUT;
            else if (ready < 0)
                errno = ECANCELED;
            if (ready <= 0)
                return false;
            continue;
        }
        if (n == 0)
            errno = EPIPE;
        return false;
    }
    return true;
}

std::string OutputHttp::responseHeader()
{
    return std::string(kResponseHeader, sizeof kResponseHeader - 1);
}

int OutputHttp::formatPartHeader(char *buffer, size_t size, int frameSize, const timeval &timestamp)
{
    return std::snprintf(buffer, size, "Content-Type: image/jpeg\r\nContent-Length: %d\r\nX-Timestamp: %d.%06d\r\n\r\n",
                         frameSize, static_cast<int>(timestamp.tv_sec), static_cast<int>(timestamp.tv_usec));
}

bool OutputHttp::readStreamRequest(int fd, int timeoutMs, const std::function<int(int, int)> &wait)
{
    char request[kRequestBufferSize];
    size_t have = 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (have < sizeof request) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || wait(fd, static_cast<int>(left)) <= 0)
            break;
        const ssize_t n = ::read(fd, request + have, sizeof request - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        have += static_cast<size_t>(n);
        // A request line split over several packets still counts once it is whole.
        const std::string_view text(request, have);
        if (isStreamRequest(request, have) || text.find("\r\n\r\n") != std::string_view::npos ||
            text.find("\n\n") != std::string_view::npos)
            break;
    }
    return isStreamRequest(request, have);
}

bool OutputHttp::isStreamRequest(const char *data, size_t size)
{
    return std::string_view(data, size).find(kStreamRequest) != std::string_view::npos;
}

int OutputHttp::startHttpServerPthread()
{
    cameraDebug(kSource, "startHttpServerPthread");
    if (serverThreadSet)
        return 0;
    m_stopping = false;
    uint64_t drained;
    (void)!::read(m_stopEvent, &drained, sizeof drained);
    if (pthread_create(&serverThread, nullptr, server_pthread, this) != 0)
        return -1;
    serverThreadSet = true;
    return 0;
}

int OutputHttp::stopHttpServerPthread()
{
    cameraDebug(kSource, "stopHttpServerPthread");
    // The server goes first, so that no viewer can be started behind the
    // stop's back.
    cameraDebug(kSource, "stopHttpServerPthread", " close httpserver_pid");
    if (serverThreadSet)
        cameraDebug(kSource, "stopHttpServerPthread", " httpserver_pid:" + std::to_string(serverThread));
    joinServer();
    m_stopping = true;
    {
        // Viewers waiting for a frame look at the stop flag when woken.
        std::lock_guard<std::mutex> lock(controlCamera->frame_mutex);
        controlCamera->frame_update.notify_all();
    }
    for (client_slot &slot : clientSlots) {
        if (!slot.threadSet)
            continue;
        if (slot.fd >= 0)
            cameraDebug(kSource, "stopHttpServerPthread", " client pid: " + std::to_string(slot.thread));
        pthread_join(slot.thread, nullptr);
        slot.threadSet = false;
        const int fd = slot.fd.exchange(-1);
        if (fd >= 0)
            ::close(fd);
    }
    cameraDebug(kSource, "stopHttpServerPthread", " lock ");
    std::lock_guard<std::mutex> lock(controlCamera->client_mutex);
    controlCamera->client_number = 0;
    return 0;
}

void *server_pthread(void *arg)
{
    static_cast<OutputHttp *>(arg)->serveConnections();
    return nullptr;
}

void OutputHttp::serveConnections()
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        cameraErrorPrint("socket", errno);
        return;
    }
    int on = 1;
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) < 0) {
        std::fprintf(stderr, "setsockopt error\n");
        ::close(fd);
        return;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(m_port);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) < 0) {
        const int error = errno;
        cameraErrorPrint("bind", error);
        // Standard error is not kept on the printer: the log says which port and why.
        cameraCritical(kSource, "serveConnections",
                       "stream port " + std::to_string(m_port) + " not listening: " + std::strerror(error));
        ::close(fd);
        return;
    }
    if (::listen(fd, kListenBacklog) < 0) {
        cameraErrorPrint("listen", errno);
        ::close(fd);
        return;
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    serverSocket = fd;
    m_boundPort = ntohs(address.sin_port);
    ServerCleanup cleanup{this};

    // Connections accepted but whose request has not come yet. Each is
    // watched with its own deadline beside the listening socket, so a client
    // that connects and stays silent holds up nobody behind it.
    struct Pending {
        int fd;
        Clock::time_point deadline;
        std::string received;  // the request so far
    };
    std::vector<Pending> pending;
    struct PendingCloser {
        std::vector<Pending> &list;
        ~PendingCloser()
        {
            for (const Pending &p : list)
                ::close(p.fd);
        }
    } closer{pending};
    std::vector<pollfd> waiters;
    for (;;) {
        if (m_stopping)
            return;
        int timeoutMs = -1;
        for (const Pending &p : pending) {
            const int left = remainingMs(p.deadline);
            if (timeoutMs < 0 || left < timeoutMs)
                timeoutMs = left;
        }
        waiters.assign({{fd, POLLIN, 0}, {m_stopEvent, POLLIN, 0}});
        for (const Pending &p : pending)
            waiters.push_back({p.fd, POLLIN, 0});
        const int r = ::poll(waiters.data(), waiters.size(), timeoutMs);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 || (waiters[1].revents & POLLIN) || m_stopping)
            return;

        // Requests first: the connections they come on were accepted earlier.
        std::vector<Pending> still;
        for (size_t i = 0; i < pending.size(); ++i) {
            ConnectionHolder connection{pending[i].fd};
            if (waiters[i + 2].revents == 0) {
                if (remainingMs(pending[i].deadline) > 0)
                    still.push_back({connection.release(), pending[i].deadline, std::move(pending[i].received)});
                continue;
            }
            // A request may come in pieces: it is gathered until its line is
            // whole, its header ends, the limit is reached or the peer stops.
            char chunk[kRequestBufferSize];
            const ssize_t n = ::read(connection.fd, chunk, sizeof chunk);
            if (n <= 0)
                continue;
            std::string received = std::move(pending[i].received);
            received.append(chunk, static_cast<size_t>(std::min<ssize_t>(n, kRequestLimit - received.size())));
            if (isStreamRequest(received.data(), received.size())) {
                handOver(connection.release());
                continue;
            }
            const bool ended = received.find("\r\n\r\n") != std::string::npos ||
                               received.find("\n\n") != std::string::npos || received.size() >= kRequestLimit;
            if (!ended && remainingMs(pending[i].deadline) > 0)
                still.push_back({connection.release(), pending[i].deadline, std::move(received)});
        }
        pending.swap(still);

        if (waiters[0].revents & POLLIN) {
            const int connection = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) {
                cameraErrorPrint("accept", errno);
                waitFor(-1, 0, kAcceptRetryMs);
                continue;
            }
            // Past the bound, the connection waiting longest gives way.
            if (pending.size() >= kMaxPendingConnections) {
                ::close(pending.front().fd);
                pending.erase(pending.begin());
            }
            pending.push_back(
                {connection, Clock::now() + std::chrono::milliseconds(tessaro::silenceScaledMs(kRequestReadTimeoutMs)), {}});
        }
    }
}

void OutputHttp::handOver(int connection)
{
    ConnectionHolder holder{connection};
    for (client_slot &slot : clientSlots) {
        // A viewer that ended on its own is reclaimed before its slot is reused.
        if (slot.fd < 0 && slot.threadSet) {
            pthread_join(slot.thread, nullptr);
            slot.threadSet = false;
        }
    }
    {
        std::lock_guard<std::mutex> lock(controlCamera->client_mutex);
        if (controlCamera->client_number >= kClientSlots)
            return;
    }
    for (client_slot &slot : clientSlots) {
        if (slot.fd >= 0 || slot.threadSet)
            continue;
        slot.fd = holder.release();
        if (pthread_create(&slot.thread, nullptr, client_pthread, &slot) != 0) {
            // Nobody would serve the socket: close it and free the slot.
            ::close(slot.fd.exchange(-1));
            return;
        }
        slot.threadSet = true;
        cameraDebug(kSource, "server_pthread", "client: " + std::to_string(slot.number));
        return;
    }
}

void *client_pthread(void *arg)
{
    cameraDebug(kSource, "client_pthread");
    client_slot *slot = static_cast<client_slot *>(arg);
    OutputHttp &server = *slot->server;
    global_control_camera &block = *slot->controlCamera;
    uint64_t sentSequence;
    {
        // A new viewer starts with the next frame, not with one that may have
        // been held while nobody watched. The mark is taken before the viewer
        // is counted, so every frame published once it counts reaches it.
        std::lock_guard<std::mutex> lock(block.frame_mutex);
        sentSequence = block.frame_sequence;
    }
    {
        std::lock_guard<std::mutex> lock(block.client_mutex);
        block.client_number++;
    }
    ClientExit exit{slot};
    const int fd = slot->fd;

    cameraDebug(kSource, "client_pthread", "preparing header");
    if (!server.sendAll(fd, kResponseHeader, sizeof kResponseHeader - 1, frameDeadline()))
        return nullptr;
    cameraDebug(kSource, "client_pthread", "Headers send, sending stream now");

    std::shared_ptr<const FrameBytes> frame;
    char partHeader[kPartHeaderSize];
    for (;;) {
        timeval timestamp{};
        {
            std::unique_lock<std::mutex> lock(block.frame_mutex);
            while (!server.m_stopping && (block.frame_copy == nullptr || block.frame_sequence == sentSequence))
                block.frame_update.wait(lock);
            if (server.m_stopping)
                return nullptr;
            frame = block.frame_copy;
            timestamp = block.frame_timestamp;
            sentSequence = block.frame_sequence;
        }
        const int headerLength =
            OutputHttp::formatPartHeader(partHeader, sizeof partHeader, static_cast<int>(frame->size()), timestamp);
        const Clock::time_point deadline = frameDeadline();
        if (!server.sendAll(fd, partHeader, static_cast<size_t>(headerLength), deadline) ||
            !server.sendAll(fd, frame->data(), frame->size(), deadline) ||
            !server.sendAll(fd, kBoundaryLine, sizeof kBoundaryLine - 1, deadline)) {
            if (server.m_stopping)
                return nullptr;
            cameraErrorPrint("write", errno);
            cameraDebug(kSource, "client_pthread", "lient_pthread stop.");
            return nullptr;
        }
    }
}

void client_cleanup(void *arg)
{
    cameraDebug(kSource, "client_cleanup");
    client_slot *slot = static_cast<client_slot *>(arg);
    const int fd = slot->fd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

void server_cleanup(void *arg)
{
    cameraDebug(kSource, "server_cleanup");
    OutputHttp *server = static_cast<OutputHttp *>(arg);
    server->m_boundPort = 0;
    const int fd = server->serverSocket.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}
