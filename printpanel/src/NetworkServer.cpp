/*
 * Runs a TCP server that takes command lines and file uploads over the same connections. start()
 * opens the listening socket and runs socketThread(), which accepts peers and gives each a
 * receiveThread(). There a ReceiveSession splits the incoming bytes between its command parser and
 * the upload, raw or in checksummed frames, and passes both on to the server. The worker list
 * belongs to the accept thread until stop() has joined it, while the set of live sockets is shared
 * under m_liveMutex.
 */
#include "src/NetworkServer.h"

#include "src/IOBase.h"
#include "src/NetworkSocket.h"
#include "src/SdkLog.h"
#include "platform/timescale.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ztsdk {

uint32_t NetworkServer::crcTable[256];

namespace {

constexpr uint32_t kCrcPolynomial = 0xEDB88320u;
constexpr int kInvalidParams = -22;

// Entry i is the byte i shifted right eight times, with the polynomial applied for each 1 that
// falls out. Entry 128 takes seven plain shifts to become 1, and the eighth yields 0xEDB88320.
void fillCrcTable()
{
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1u) ? (value >> 1) ^ kCrcPolynomial : value >> 1;
        NetworkServer::crcTable[i] = value;
    }
}

// Read as unsigned, because a plain char of 0x80 or more could be sign-extended and spoil the
// higher bytes. 00 00 01 02 gives 258.
uint32_t bigEndianWord(const char *bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

}  // namespace

// The state of one connection: its own line parser, its upload and, when the
// server is framed, its frame reassembly.
class ReceiveSession {
public:
    ReceiveSession(NetworkServer &server, NetworkSocket &socket)
        : m_server(server), m_socket(socket), m_id(server.nextConnectionId())
    {
        m_reply.reserve(256);
        // The session lives on its connection's own receive thread.
        NetworkServer::setCurrentConnection(m_id);
    }

    // Runs however the receive loop ends, so data mode held under this id is given up with the
    // connection.
    ~ReceiveSession() { m_server.endDataMode(m_id); }

    // One read may hold a command, upload data and the next command, so data mode is asked about
    // again for each piece, and each branch reports how many bytes it used.
    void received(const char *data, size_t length)
    {
        while (length > 0) {
            size_t used;
            if (m_server.ownsDataMode(m_id)) {
                used = m_server.framed() ? framedData(data, length) : rawData(data, length);
            } else {
                Command command;
                bool found = false;
                used = m_stream.feed(data, length, command, found);
                if (found)
                    dispatch(command);
            }
            data += used;
            length -= used;
        }
    }

    // A read that timed out or found the peer gone: this connection's upload ends.
    void silent()
    {
        if (m_server.ownsDataMode(m_id)) {
            m_server.endDataMode(m_id);
            m_frames.clear();
        }
    }

private:
    // Runs one command and sends its reply, if any. When the command opened an upload, the state
    // set here makes received() treat what follows as file data.
    void dispatch(const Command &command)
    {
        m_reply.clear();
        const bool upload = m_server.commandFromConnection(m_id, command, m_reply);
        if (!m_reply.empty())
            m_socket.send(m_reply.data(), static_cast<int>(m_reply.size()));
        if (!upload)
            return;
        m_remaining = CommServer::announcedSize(command.args);
        m_frames.clear();
        m_headerExpected = true;
        if (m_remaining == 0) {
            // Nothing to receive: the listener completes the empty file now,
            // and whatever follows on the line stays command text.
            static const char none = 0;
            m_server.dataFromConnection(&none, 0);
            m_server.endDataMode(m_id);
        }
    }

    // Hands the listener no more than the announced size; the rest of the read
    // is command text again.
    size_t rawData(const char *data, size_t length)
    {
        // With 10 bytes still expected and 1000 read, the listener gets 10 and received() parses
        // the other 990 as commands. With the size unknown it gets the whole read.
        size_t take = length;
        if (m_remaining >= 0 && static_cast<uint64_t>(m_remaining) < take)
            take = static_cast<size_t>(m_remaining);
        deliver(data, take);
        return take;
    }

    // Ends the upload when the listener says it is done or the announced size is used up. An
    // unknown size stays at -1, so here only the listener can end it.
    void deliver(const char *data, size_t length)
    {
        const bool done = m_server.dataFromConnection(data, static_cast<int>(length));
        if (m_remaining > 0)
            m_remaining -= static_cast<int64_t>(length);
        if (done || m_remaining == 0)
            m_server.endDataMode(m_id);
    }

    // Collects frames and handles every complete one; when the upload ends,
    // the bytes after the last frame go back to the command parser.
    size_t framedData(const char *data, size_t length)
    {
        // The whole read is taken in, which is why length is returned even when a frame is still
        // incomplete.
        m_frames.append(data, length);
        while (m_server.ownsDataMode(m_id)) {
            if (m_headerExpected) {
                if (m_frames.size() < static_cast<size_t>(NetworkServer::kFrameHeaderSize))
                    break;
                // The fields are big-endian at offsets 4, 8 and 12; the first four bytes aren't
                // looked at.
                m_sequence = bigEndianWord(m_frames.data() + 4);
                m_length = bigEndianWord(m_frames.data() + 8);
                m_crc = bigEndianWord(m_frames.data() + 12);
                m_headerExpected = false;
                // The length comes from the peer, so it is checked before waiting for the payload;
                // otherwise one header could make m_frames grow towards 4 GiB. This exit sends no
                // acknowledgement.
                if (m_length > NetworkServer::kMaxFramePayload) {
                    ZTSDK_LOG("crcData: frame length %u over %u, upload ended", m_length,
                              NetworkServer::kMaxFramePayload);
                    m_frames.clear();
                    m_server.endDataMode(m_id);
                    break;
                }
            }
            const size_t frameSize = NetworkServer::kFrameHeaderSize + m_length;
            if (m_frames.size() < frameSize)
                break;
            const char *payload = m_frames.data() + NetworkServer::kFrameHeaderSize;
            // A frame that fails the check is dropped and m_remaining stays as it was, so the
            // upload still expects those bytes.
            if (crcData(payload, m_sequence, m_length, m_crc, &m_socket)) {
                // Payload beyond the announced size goes with the frame: with 100 bytes left, a
                // frame of 500 delivers 100.
                size_t take = m_length;
                if (m_remaining >= 0 && static_cast<uint64_t>(m_remaining) < take)
                    take = static_cast<size_t>(m_remaining);
                deliver(payload, take);
            }
            // payload points into m_frames, so this must come after delivery.
            m_frames.erase(0, frameSize);
            m_headerExpected = true;
        }
        if (!m_server.ownsDataMode(m_id) && !m_frames.empty()) {
            std::string rest;
            // Swapped out first, because received() may open another upload, which clears and
            // refills m_frames while rest is being read.
            rest.swap(m_frames);
            m_headerExpected = true;
            received(rest.data(), rest.size());
        }
        return length;
    }

    NetworkServer &m_server;
    NetworkSocket &m_socket;
    const CommServer::ConnectionId m_id;
    CommandStream m_stream;
    std::string m_reply;
    int64_t m_remaining = -1;  // bytes of the upload still expected; -1 unknown
    std::string m_frames;
    bool m_headerExpected = true;
    uint32_t m_sequence = 0;
    uint32_t m_length = 0;
    uint32_t m_crc = 0;
};

NetworkServer::NetworkServer(const std::string &address, unsigned port, bool framed)
    : m_framed(framed), m_address(address), m_port(port)
{
    static std::once_flag filled;
    std::call_once(filled, fillCrcTable);
}

NetworkServer::~NetworkServer() { stop(); }

// Being static, it can run before any server exists, so it sees to the table itself. It starts
// from all ones and inverts at the end; with length 0 the two cancel and the result is 0.
uint32_t NetworkServer::crc32(const char *data, int length)
{
    static std::once_flag filled;
    std::call_once(filled, fillCrcTable);
    uint32_t value = 0xFFFFFFFFu;
    for (int i = 0; i < length; ++i)
        value = (value >> 8) ^ crcTable[(value ^ static_cast<unsigned char>(data[i])) & 0xFFu];
    return ~value;
}

// Returns the listening descriptor, or a negative errno value with the socket closed. An empty
// address listens on all interfaces; otherwise it must be a dotted IPv4 address, as names aren't
// resolved.
int NetworkServer::startup()
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        int error = errno;
        ZTSDK_LOG("NetworkServer: socket open fail, %s", std::strerror(error));
        return -error;
    }
    struct sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(m_port));
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    if (!m_address.empty() && inet_pton(AF_INET, m_address.c_str(), &address.sin_addr) != 1) {
        ZTSDK_LOG("NetworkServer: bind error, %s", "invalid address");
        IOBase::close(fd);
        return -EINVAL;
    }
    if (::bind(fd, reinterpret_cast<struct sockaddr *>(&address), sizeof address) != 0) {
        // Kept at once, as logging and closing may change errno.
        int error = errno;
        ZTSDK_LOG("NetworkServer: bind error, %s", std::strerror(error));
        IOBase::close(fd);
        return -error;
    }
    if (::listen(fd, kBacklog) != 0) {
        int error = errno;
        ZTSDK_LOG("NetworkServer: listen error, %s", std::strerror(error));
        IOBase::close(fd);
        return -error;
    }
    return fd;
}

// Returns 0 when the server runs, even if it already did, or a negative error.
int NetworkServer::start()
{
    if (m_thread != 0)
        return 0;
    int fd = startup();
    if (fd <= 0) {
        ZTSDK_LOG("NetworkServer: socket startup fail");
        return fd < 0 ? fd : -EBADF;
    }
    m_socketFd = fd;
    m_wakeFd = eventfd(0, EFD_CLOEXEC);
    m_stopping.store(false);
    m_workingThreads.reserve(kMaxConnections);
    int error = pthread_create(&m_thread, nullptr, socketThread, this);
    if (error != 0) {
        // Takes back the steps above, so a later start() begins from scratch.
        m_thread = 0;
        ZTSDK_LOG("NetworkServer: create thread fail, %s", std::strerror(error));
        IOBase::close(m_socketFd);
        m_socketFd = -1;
        IOBase::close(m_wakeFd);
        m_wakeFd = -1;
        return -error;
    }
    return 0;
}

// The accept thread goes first: after its join no worker is added, and m_workingThreads can be
// used here without a lock. Must not be called on the accept thread or a worker, which would join
// itself. If several joins fail, the last error is returned.
int NetworkServer::stop()
{
    if (m_thread == 0)
        return 0;
    // Wake every wait instead of cancelling: no thread is torn out of a
    // listener call while it holds a lock.
    m_stopping.store(true);
    uint64_t one = 1;
    ssize_t ignored = ::write(m_wakeFd, &one, sizeof one);
    (void)ignored;
    int result = 0;
    int error = pthread_join(m_thread, nullptr);
    if (error != 0) {
        ZTSDK_LOG("NetworkServer: cancel thread fail, %s", std::strerror(error));
        result = -error;
    }
    m_thread = 0;
    {
        // Held only for the shutdowns, which wake workers waiting for data. Each of them takes
        // m_liveMutex in removeLive() before it ends, so joining with it held would deadlock.
        std::lock_guard<std::mutex> lock(m_liveMutex);
        for (int fd : m_liveSockets)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (auto &worker : m_workingThreads) {
        error = pthread_join(worker->thread, nullptr);
        if (error != 0) {
            ZTSDK_LOG("NetworkServer: cancel thread fail, %s", std::strerror(error));
            result = -error;
        }
    }
    m_workingThreads.clear();
    IOBase::close(m_socketFd);
    m_socketFd = -1;
    IOBase::close(m_wakeFd);
    m_wakeFd = -1;
    return result;
}

// Asks the socket itself, so the real port is known when port 0 let the kernel choose. Gives 0
// when not listening.
unsigned NetworkServer::boundPort() const
{
    if (m_socketFd < 0)
        return 0;
    struct sockaddr_in address {};
    socklen_t size = sizeof address;
    if (getsockname(m_socketFd, reinterpret_cast<struct sockaddr *>(&address), &size) != 0)
        return 0;
    return ntohs(address.sin_port);
}

// Runs on the accept thread only. A set flag means the worker has done its work, so the join
// hardly waits.
void NetworkServer::pruneFinished()
{
    for (auto it = m_workingThreads.begin(); it != m_workingThreads.end();) {
        if ((*it)->finished.load()) {
            pthread_join((*it)->thread, nullptr);
            it = m_workingThreads.erase(it);
        } else {
            ++it;
        }
    }
}

void NetworkServer::refuse(int fd, const char *text)
{
    ::send(fd, text, std::strlen(text), MSG_NOSIGNAL);
    IOBase::close(fd);
}

void NetworkServer::addLive(int fd)
{
    std::lock_guard<std::mutex> lock(m_liveMutex);
    m_liveSockets.insert(fd);
    // A connection that arrives while stop() runs is woken at once.
    if (m_stopping.load())
        ::shutdown(fd, SHUT_RDWR);
}

void NetworkServer::removeLive(int fd)
{
    std::lock_guard<std::mutex> lock(m_liveMutex);
    m_liveSockets.erase(fd);
}

void NetworkServer::acceptOne()
{
    int fd = ::accept4(m_socketFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd <= 0) {
        if (fd == 0)
            IOBase::close(fd);
        ZTSDK_LOG("socketThread: accept error, %s", std::strerror(errno));
        return;
    }
    // Connections that ended while this one waited in the backlog free their place now.
    pruneFinished();
    if (static_cast<int>(m_workingThreads.size()) >= kMaxConnections) {
        ZTSDK_LOG("socketThread: max connection arrived, exit");
        refuse(fd, kMaxConnectionText);
        return;
    }
    // Held by pointer, so the finished flag the thread writes to keeps its address when the vector
    // moves its entries.
    std::unique_ptr<Worker> worker(new Worker);
    // On the heap because the thread may read it after this call has returned. receiveThread()
    // frees it, or the branch below does when no thread was created.
    ReceiveThreadParam *param = new ReceiveThreadParam;
    param->socket = fd;
    param->server = this;
    param->finished = &worker->finished;
    int error = pthread_create(&worker->thread, nullptr, receiveThread, param);
    if (error != 0) {
        ZTSDK_LOG("socketThread: create thread fail, %i", error);
        delete param;
        refuse(fd, kThreadFailText);
        return;
    }
    m_workingThreads.push_back(std::move(worker));
}

void *socketThread(void *raw)
{
    NetworkServer *server = static_cast<NetworkServer *>(raw);
    while (!server->m_stopping.load()) {
        server->pruneFinished();
        struct pollfd waits[2] = {};
        waits[0].fd = server->m_socketFd;
        waits[0].events = POLLIN;
        waits[1].fd = server->m_wakeFd;
        waits[1].events = POLLIN;
        // The wait is bounded so that finished workers are joined even when nobody connects. It is
        // at least 1 ms, as 0 would make the loop spin.
        const long long waitMs = tessaro::scaledMs(NetworkServer::kAcceptWaitSeconds * 1000LL);
        int ready = ::poll(waits, 2, static_cast<int>(waitMs < 1 ? 1 : waitMs));
        if (ready < 0) {
            if (errno != EINTR)
                ZTSDK_LOG("socketThread: select fail, %s", std::strerror(errno));
            continue;
        }
        if (ready == 0 || server->m_stopping.load())
            continue;
        if (waits[0].revents & POLLIN)
            server->acceptOne();
    }
    return nullptr;
}

void *receiveThread(void *raw)
{
    // Copied and freed first, so the exits below needn't deal with it.
    ReceiveThreadParam param = *static_cast<ReceiveThreadParam *>(raw);
    delete static_cast<ReceiveThreadParam *>(raw);
    if (param.socket <= 0 || param.server == nullptr) {
        ZTSDK_LOG("receiveThread: invalid params, %lld", static_cast<long long>(pthread_self()));
        if (param.finished)
            param.finished->store(true);
        return reinterpret_cast<void *>(static_cast<intptr_t>(kInvalidParams));
    }
    NetworkServer &server = *param.server;
    server.addLive(param.socket);
    {
        NetworkSocket socket(param.socket);
        ReceiveSession session(server, socket);
        const int readSize = server.framed() ? NetworkServer::CRC_DATA_SIZE : NetworkServer::kReadSize;
        std::unique_ptr<char[]> buffer(new char[static_cast<size_t>(readSize)]);
        // Counts silent waits in a row. The first already ends a running upload; the connection
        // itself goes after kIdlePeriods of them.
        int silentPeriods = 0;
        while (!server.m_stopping.load() && socket.isValid()) {
            int got = socket.recv(buffer.get(), readSize, NetworkServer::kSilenceSeconds);
            if (got == 0) {
                session.silent();
                // A peer that keeps a connection open and says nothing would
                // hold one of the few connection places for ever.
                if (++silentPeriods >= NetworkServer::kIdlePeriods) {
                    ZTSDK_LOG("receiveThread: idle connection closed");
                    break;
                }
                continue;
            }
            silentPeriods = 0;
            if (got < 0)
                break;
            session.received(buffer.get(), static_cast<size_t>(got));
        }
        // Deregister before the descriptor closes, so stop() never shuts down
        // a number that has been handed out again.
        server.removeLive(param.socket);
    }
    // Set once session and socket are gone, and the flag's last use here: the accept thread may
    // now join this worker and free it.
    param.finished->store(true);
    return reinterpret_cast<void *>(static_cast<intptr_t>(-1));
}

// Checks one frame and answers it unless socket is null. The zeros are fixed text, not padding:
// sequence 7 gives "N0007 ok." and 12 gives "N00012 ok." The longest answer has 23 characters, so
// it fits ack.
bool crcData(const char *data, uint32_t sequence, uint32_t length, uint32_t crc, NetworkSocket *socket)
{
    char ack[64];
    bool good = NetworkServer::crc32(data, static_cast<int>(length)) == crc;
    if (!good)
        ZTSDK_LOG("crcData: crc data fail");
    int size = std::snprintf(ack, sizeof ack, "N000%u %s.\r\n", sequence, good ? "ok" : "error");
    if (socket)
        socket->send(ack, size);
    return good;
}

}  // namespace ztsdk
