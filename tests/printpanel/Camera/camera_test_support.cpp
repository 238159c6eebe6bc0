/*
 * Gives the camera tests a throwaway file root, sample JPEG frames, a loopback client for the
 * multipart stream, a recorder for Qt log messages and some timed waits. StreamClient sends its
 * request on connecting and gathers all received bytes in one growing buffer; readParts fills that
 * buffer through readAtLeast, has parseParts cut it up and keeps its position in the client, so
 * later calls carry on from there. The log lines live in globals behind a mutex, because Qt's
 * message handler is a plain function without an object. The waits measure against a steady-clock
 * deadline, so a stalled program fails a test instead of hanging it.
 */
#include "camera_test_support.h"

#include "platform/rootpath.h"

#include <QString>
#include <QtGlobal>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace cameratest {

namespace {

std::mutex g_logMutex;
std::vector<std::string> g_logLines;
// There is one slot for the replaced handler, so recorders must not overlap: a second one would
// save recordMessage here and the original would be lost.
QtMessageHandler g_previousHandler = nullptr;

// Runs on whichever thread logs, hence the lock. Messages are not passed on to the previous
// handler.
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_logLines.push_back(message.toStdString());
}

// Makes each level in turn: "/tmp/a/dev" gives "/tmp", then "/tmp/a", and at npos the whole path,
// which ends the loop. Errors are ignored because upper levels usually exist already.
void makeFolders(const std::string &path)
{
    for (size_t at = 1; at != std::string::npos;) {
        at = path.find('/', at + 1);
        ::mkdir(path.substr(0, at).c_str(), 0755);
    }
}

}  // namespace

TempRoot::TempRoot(bool withDevice)
{
    char pattern[] = "/tmp/camera-test-XXXXXX";
    m_path = ::mkdtemp(pattern);
    if (const char *previous = ::getenv(tessaro::kRootEnv)) {
        m_previous = previous;
        // Kept apart from the value, since a variable set to an empty string must be restored
        // differently from one that was not set.
        m_hadPrevious = true;
    }
    ::setenv(tessaro::kRootEnv, m_path.c_str(), 1);
    makeFolders(m_path + "/dev");
    // An ordinary empty file stands in for the camera: it exists but answers no device calls.
    if (withDevice)
        touch("/dev/video0");
}

TempRoot::~TempRoot()
{
    if (m_hadPrevious)
        ::setenv(tessaro::kRootEnv, m_previous.c_str(), 1);
    else
        ::unsetenv(tessaro::kRootEnv);
    // The overload with an error code does not throw on a failed removal, which would end the
    // program inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

// Makes the parent folders first. An existing file is emptied, because opening the stream
// truncates it.
void TempRoot::touch(const std::string &absolute) const
{
    const std::string path = file(absolute);
    makeFolders(path.substr(0, path.find_last_of('/')));
    std::ofstream(path).flush();
}

const std::vector<JpegFrame> &testFrames()
{
    // Built on the first call and shared by later ones. The directory is gone before the frames
    // are handed out, so they must not depend on files in it.
    static const std::vector<JpegFrame> frames = [] {
        char pattern[] = "/tmp/camera-frames-XXXXXX";
        const std::string dir = ::mkdtemp(pattern);
        std::vector<JpegFrame> made = makeTestJpegFrames(dir, 8, 480, 640);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        return made;
    }();
    return frames;
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<unsigned char> readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

StreamClient::StreamClient(unsigned short port, const std::string &request, int receiveBuffer)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Must come before connect, as the TCP window scale is settled in the handshake. A small
    // buffer makes a sender feel a slow reader sooner.
    if (receiveBuffer > 0)
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(m_fd);
        // With -1 the read loops end at once and close does nothing, so a failed connection shows
        // as missing data.
        m_fd = -1;
        return;
    }
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that would
    // end the test program.
    if (!request.empty())
        (void)!::send(m_fd, request.data(), request.size(), MSG_NOSIGNAL);
}

StreamClient::~StreamClient()
{
    close();
}

void StreamClient::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Resetting lets the destructor follow an explicit close without closing a descriptor number
    // that has since been reused.
    m_fd = -1;
}

// The size counts everything received since the connection began, not just this call. On timeout,
// error or end of stream the shorter buffer is returned, so callers must check its length.
const std::string &StreamClient::readAtLeast(size_t size, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[65536];
    while (m_fd >= 0 && m_data.size() < size) {
        // Worked out anew each round from the fixed deadline, so interrupted polls and small reads
        // do not lengthen the wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            break;
        // A signal (a child of the program under test ended) only interrupts a wait.
        pollfd waiter{m_fd, POLLIN, 0};
        const int ready = ::poll(&waiter, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        m_data.append(buffer, static_cast<size_t>(n));
    }
    return m_data;
}

// True only when the peer ends the connection. A timeout, another error or a client already closed
// on this side gives false. Data arriving meanwhile is kept in the buffer.
bool StreamClient::waitClosed(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[65536];
    while (m_fd >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return false;
        pollfd waiter{m_fd, POLLIN, 0};
        const int ready = ::poll(&waiter, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is an orderly end; a reset is what a peer's close can look like when it left bytes
        // unread.
        if (n == 0 || (n < 0 && errno == ECONNRESET))
            return true;
        if (n < 0)
            return false;
        m_data.append(buffer, static_cast<size_t>(n));
    }
    return false;
}

// Expects data to begin at a part's header, just after a boundary. An unfinished last part leaves
// ok true and is not returned; ok turns false only for a wrong header or a misplaced boundary.
std::vector<StreamPart> parseParts(std::string_view data, bool &ok, size_t *consumed)
{
    static const std::string_view kBoundary = "\r\n--boundarydonotcross\r\n";
    std::vector<StreamPart> parts;
    ok = true;
    size_t at = 0;
    for (;;) {
        // Set before each attempt, so whichever return follows, it points at the first part not
        // fully taken and parsing can resume there.
        if (consumed != nullptr)
            *consumed = at;
        const size_t end = data.find("\r\n\r\n", at);
        if (end == std::string_view::npos)
            return parts;
        StreamPart part;
        part.header = std::string(data.substr(at, end + 4 - at));
        const size_t length = part.header.find("Content-Length: ");
        const size_t stamp = part.header.find("X-Timestamp: ");
        if (part.header.rfind("Content-Type: image/jpeg\r\n", 0) != 0 || length == std::string::npos ||
            stamp == std::string::npos) {
            ok = false;
            return parts;
        }
        // 16 and 13 are the lengths of "Content-Length: " and "X-Timestamp: ". These two fields
        // may come in either order, but Content-Type must be first.
        part.contentLength = std::strtol(part.header.c_str() + length + 16, nullptr, 10);
        part.timestamp = part.header.substr(stamp + 13, part.header.find("\r\n", stamp) - stamp - 13);
        // The body is measured, not searched for. With an 80-byte header at 0 and a length of 1000
        // it ends at 1080, and the part counts as complete once the 24 boundary bytes are there
        // too, at 1104.
        const size_t bodyEnd = end + 4 + static_cast<size_t>(part.contentLength);
        if (data.size() < bodyEnd + kBoundary.size())
            return parts;
        part.body = std::string(data.substr(end + 4, static_cast<size_t>(part.contentLength)));
        if (data.substr(bodyEnd, kBoundary.size()) != kBoundary) {
            ok = false;
            return parts;
        }
        parts.push_back(std::move(part));
        at = bodyEnd + kBoundary.size();
    }
}

// Returns all parts gathered from this client so far, which may be more than n, or fewer after a
// timeout, a lost connection or a malformed part.
std::vector<StreamPart> readParts(StreamClient &client, size_t n, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::string header = "--boundarydonotcross\r\n";
    // Each round waits at most 50 ms for more data, so the deadline is overrun by little more than
    // that.
    while (client.m_parts.size() < n && std::chrono::steady_clock::now() < deadline && client.connected()) {
        // Reads in large batches and parses only what is new.
        const std::string &data = client.readAtLeast(client.received().size() + (1u << 20), 50);
        // npos means the first boundary has not been seen. Whatever precedes it, such as the
        // response header, is skipped once.
        if (client.m_parsed == std::string::npos) {
            const size_t start = data.find(header);
            if (start == std::string::npos)
                continue;
            client.m_parsed = start + header.size();
        }
        bool ok = true;
        size_t consumed = 0;
        auto parts = parseParts(std::string_view(data).substr(client.m_parsed), ok, &consumed);
        // consumed counts from the start of the view, m_parsed from the start of the buffer.
        // Adding works because the buffer only grows at its end.
        client.m_parsed += consumed;
        for (StreamPart &part : parts)
            client.m_parts.push_back(std::move(part));
        if (!ok)
            break;
    }
    return client.m_parts;
}

LogRecorder::LogRecorder()
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_logLines.clear();
    g_previousHandler = qInstallMessageHandler(recordMessage);
}

LogRecorder::~LogRecorder()
{
    qInstallMessageHandler(g_previousHandler);
}

// Returns a copy made under the lock, so the caller can go through it while other threads keep
// logging.
std::vector<std::string> LogRecorder::lines() const
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    return g_logLines;
}

bool LogRecorder::contains(const std::string &text) const
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    for (const std::string &line : g_logLines) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

// Checks the condition before the clock, so it is tested at least once even with a timeout of 0.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Any failure to connect counts as refusal. When the port does listen, the probe is a real
// connection that the server sees open and close.
bool portRefuses(unsigned short port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool refused = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0;
    ::close(fd);
    return refused;
}

}  // namespace cameratest
