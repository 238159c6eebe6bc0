/*
 * Answers discovery datagrams sent to a multicast group with a fixed-size record of the printer's
 * name, port, ids and status. start() opens one socket per interface and a wake descriptor, then
 * runs multicastThreadFund(), which polls them, builds a fresh record with fillReply() and has
 * processSocket() send it back to the asker. Name and status are shared with other threads under
 * m_mutex. The descriptors have no lock: they are set before the thread starts and closed after
 * stop() has joined it, and that order must be kept.
 */
#include "src/Multicast.h"

#include "src/IOBase.h"
#include "src/SdkLog.h"
#include "src/Utils.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ztsdk {

namespace {

// Room for one request. Its bytes are never examined, so a longer datagram is cut short and still
// answered.
constexpr size_t kRequestSize = 1024;

// Writes single bytes, so neither the host's byte order nor alignment matters: 19000 is 0x4A38 and
// goes out as 0x4A, 0x38.
void putBigEndian16(unsigned char *at, uint16_t value)
{
    at[0] = static_cast<unsigned char>(value >> 8);
    at[1] = static_cast<unsigned char>(value & 0xFF);
}

// Looks up an interface's IPv4 address through a short-lived socket that serves only as a handle
// for the ioctl. On failure address is left untouched.
bool interfaceAddress(const std::string &ifname, struct in_addr &address)
{
    int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    struct ifreq request {};
    // The struct starts zeroed and at most IFNAMSIZ - 1 characters are copied, so the name stays
    // terminated.
    std::strncpy(request.ifr_name, ifname.c_str(), IFNAMSIZ - 1);
    request.ifr_addr.sa_family = AF_INET;
    bool ok = ::ioctl(probe, SIOCGIFADDR, &request) == 0;
    // Saved before the close below, which may overwrite errno.
    int error = errno;
    IOBase::close(probe);
    if (!ok) {
        ZTSDK_LOG("SIOCGIFADDR error, %s", std::strerror(error));
        return false;
    }
    address = reinterpret_cast<struct sockaddr_in *>(&request.ifr_addr)->sin_addr;
    return true;
}

// The multicast options are one byte wide.
int setByteOption(int socket, int option, int value, const char *name)
{
    unsigned char byte = static_cast<unsigned char>(value);
    if (setsockopt(socket, IPPROTO_IP, option, &byte, sizeof byte) != 0) {
        ZTSDK_LOG("setsockopt %s error, %s", name, std::strerror(errno));
        return -1;
    }
    return 0;
}

// Gives 0 to 255, so -1 can't be mistaken for an option's value.
int getByteOption(int socket, int option, const char *name)
{
    unsigned char byte = 0;
    socklen_t size = sizeof byte;
    if (getsockopt(socket, IPPROTO_IP, option, &byte, &size) != 0) {
        ZTSDK_LOG("getsockopt %s error, %s", name, std::strerror(errno));
        return -1;
    }
    return byte;
}

}  // namespace

Multicast::Multicast(const std::string &printerName, uint16_t vid, uint16_t pid, uint16_t tcpPort,
                     uint16_t udpPort)
    : m_printerName(printerName), m_tcpPort(tcpPort), m_udpPort(udpPort), m_vid(vid), m_pid(pid)
{
}

// The thread uses this object through a raw pointer, so it must be joined before the members go.
Multicast::~Multicast() { stop(); }

std::string Multicast::printerName() const
{
    MutexLocker lock(&m_mutex);
    return m_printerName;
}

void Multicast::setPrinterName(const std::string &name)
{
    MutexLocker lock(&m_mutex);
    m_printerName = name;
}

Multicast::ConnectStatus Multicast::status() const
{
    MutexLocker lock(&m_mutex);
    return m_status;
}

void Multicast::setStatus(ConnectStatus status)
{
    MutexLocker lock(&m_mutex);
    m_status = status;
}

// Lets 1, 2 and 3 through and turns anything else, StatusNone included, into 0.
uint8_t Multicast::statusCode() const
{
    MutexLocker lock(&m_mutex);
    switch (m_status) {
    case StatusConnected:
    case StatusWlan:
    case StatusEth:
        return static_cast<uint8_t>(m_status);
    default:
        return 0;
    }
}

// Call it without m_mutex held: printerName() and statusCode() each lock it in turn, and the mutex
// isn't recursive. Name and status are therefore read in two separate steps.
void Multicast::fillReply(MulticastReply &reply) const
{
    // Clears the padding after a short name and the gap at bytes 128 to 131, so no stale memory is
    // sent.
    std::memset(reply.bytes, 0, sizeof reply.bytes);
    const std::string name = printerName();
    // A name of 128 bytes or more fills the field with no terminator.
    std::memcpy(reply.bytes, name.data(), std::min(name.size(), MulticastReply::kNameSize));
    putBigEndian16(reply.bytes + MulticastReply::kTcpPortOffset, m_tcpPort);
    putBigEndian16(reply.bytes + MulticastReply::kVidOffset, m_vid);
    putBigEndian16(reply.bytes + MulticastReply::kPidOffset, m_pid);
    // The one-byte code is widened to two: status 2 puts 0 at offset 138 and 2 at 139.
    putBigEndian16(reply.bytes + MulticastReply::kStatusOffset, statusCode());
}

int Multicast::setTTL(int socket, int ttl) { return setByteOption(socket, IP_MULTICAST_TTL, ttl, "IP_MULTICAST_TTL"); }

int Multicast::getTTL(int socket) { return getByteOption(socket, IP_MULTICAST_TTL, "IP_MULTICAST_TTL"); }

int Multicast::setLoop(int socket, bool loop)
{
    return setByteOption(socket, IP_MULTICAST_LOOP, loop ? 1 : 0, "IP_MULTICAST_LOOP");
}

int Multicast::getLoop(int socket) { return getByteOption(socket, IP_MULTICAST_LOOP, "IP_MULTICAST_LOOP"); }

// Joins on the named interface, or on one the kernel picks when ifname is empty. The interface is
// chosen by its address, so one without an IPv4 address makes the join fail.
int Multicast::join(int socket, const std::string &group, const std::string &ifname)
{
    struct ip_mreq membership {};
    if (inet_pton(AF_INET, group.c_str(), &membership.imr_multiaddr) != 1)
        return -1;
    membership.imr_interface.s_addr = htonl(INADDR_ANY);
    if (!ifname.empty() && !interfaceAddress(ifname, membership.imr_interface))
        return -1;
    if (setsockopt(socket, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0) {
        ZTSDK_LOG("setsockopt IPPROTO_IP, IP_ADD_MEMBERSHIP error, %s", std::strerror(errno));
        return -1;
    }
    return 0;
}

int Multicast::leave(int socket, const std::string &group)
{
    struct ip_mreq membership {};
    if (inet_pton(AF_INET, group.c_str(), &membership.imr_multiaddr) != 1)
        return -1;
    membership.imr_interface.s_addr = htonl(INADDR_ANY);
    if (setsockopt(socket, IPPROTO_IP, IP_DROP_MEMBERSHIP, &membership, sizeof membership) != 0) {
        ZTSDK_LOG("setsockopt IPPROTO_IP, IP_DROP_MEMBERSHIP error, %s", std::strerror(errno));
        return -1;
    }
    return 0;
}

bool Multicast::multicastSupported(int socket, const std::string &ifname)
{
    struct ifreq request {};
    std::strncpy(request.ifr_name, ifname.c_str(), IFNAMSIZ - 1);
    if (::ioctl(socket, SIOCGIFFLAGS, &request) != 0) {
        ZTSDK_LOG("ioctl SIOCGIFFLAGS error, %s", std::strerror(errno));
        return false;
    }
    if ((request.ifr_flags & IFF_MULTICAST) == 0) {
        ZTSDK_LOG("interface %s does not support multicast", ifname.c_str());
        return false;
    }
    return true;
}

// Gives a bound socket that has joined the group, or -1 with the descriptor already closed.
int Multicast::openGroupSocket(const std::string &ifname)
{
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        ZTSDK_LOG("socket error, %s", std::strerror(errno));
        return -1;
    }
    // Both interface sockets bind the same group and port; without this option, set before bind,
    // the second bind would fail.
    int reuse = 1;
    if (setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0)
        ZTSDK_LOG("setsockopt SO_REUSEADDR error, %s", std::strerror(errno));
    setTTL(fd, kTtl);
    // Bound to the group, not the any-address: only requests to the group arrive.
    struct sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_udpPort);
    inet_pton(AF_INET, kGroup, &address.sin_addr);
    if (::bind(fd, reinterpret_cast<struct sockaddr *>(&address), sizeof address) != 0) {
        ZTSDK_LOG("bind error, %s", std::strerror(errno));
        IOBase::close(fd);
        return -1;
    }
    if (join(fd, kGroup, ifname) != 0) {
        ZTSDK_LOG("multi join error");
        IOBase::close(fd);
        return -1;
    }
    return fd;
}

int Multicast::start(const std::string &ifname1, const std::string &ifname2)
{
    if (ifname1.empty() && ifname2.empty()) {
        ZTSDK_LOG("ifname1 & ifname2 are empty");
        return -1;
    }
    m_ifname1 = ifname1;
    // Two sockets on one interface would each answer the same request, so a repeated name is
    // dropped: "eth0" and "eth0" become "eth0" and an empty name.
    m_ifname2 = ifname1 == ifname2 ? std::string() : ifname2;
    if (m_socket1 > 0) {
        ZTSDK_LOG("already running");
        return -1;
    }
    if (m_thread != 0) {
        ZTSDK_LOG("alread running");
        return -1;
    }
    if (!m_ifname1.empty()) {
        int fd = openGroupSocket(m_ifname1);
        if (fd < 0) {
            ZTSDK_LOG("create socket 1 error");
            return -1;
        }
        m_socket1 = fd;
    }
    if (!m_ifname2.empty()) {
        int fd = openGroupSocket(m_ifname2);
        if (fd < 0) {
            ZTSDK_LOG("create socket 2 error");
            return -1;
        }
        m_socket2 = fd;
    }
    m_wakeFd = eventfd(0, EFD_CLOEXEC);
    // stop() leaves the flag set, so it is cleared before the thread exists; otherwise a restarted
    // thread would leave at once.
    m_stopping.store(false);
    int error = pthread_create(&m_thread, nullptr, multicastThreadFund, this);
    if (error != 0) {
        // The id is undefined after a failed create, and stop() would try to join it.
        m_thread = 0;
        ZTSDK_LOG("pthread_create error, %d", error);
        return -1;
    }
    return 0;
}

// Marks each descriptor as gone once closed, so a second call does nothing and start() can open
// new ones.
void Multicast::closeSockets()
{
    for (int *fd : {&m_socket1, &m_socket2}) {
        if (*fd > 0) {
            ::shutdown(*fd, SHUT_RDWR);
            IOBase::close(*fd);
            *fd = 0;
        }
    }
    if (m_wakeFd >= 0) {
        IOBase::close(m_wakeFd);
        m_wakeFd = -1;
    }
}

// The order is flag, wake, join, close, so the thread never polls a number that has been closed or
// reused. It must not run on the responder thread, which would then join itself.
void Multicast::stop()
{
    if (m_thread != 0) {
        // Woken rather than cancelled, so it never stops inside a locked section.
        m_stopping.store(true);
        // An eventfd takes an eight-byte count. Nothing reads it back, so it stays readable and
        // the wake isn't lost while the thread is busy answering.
        uint64_t one = 1;
        ssize_t ignored = ::write(m_wakeFd, &one, sizeof one);
        (void)ignored;
        pthread_join(m_thread, nullptr);
        m_thread = 0;
    }
    closeSockets();
}

int getSocketAddr(int socket, struct sockaddr_in *address)
{
    socklen_t size = sizeof *address;
    if (getsockname(socket, reinterpret_cast<struct sockaddr *>(address), &size) != 0) {
        ZTSDK_LOG("getsockname error, %s", std::strerror(errno));
        return -1;
    }
    return 0;
}

// Answers one datagram whatever it holds, even an empty one, at the address and port it came from.
int processSocket(int socket, const MulticastReply &reply)
{
    struct sockaddr_in own {};
    if (getSocketAddr(socket, &own) != 0)
        return -1;
    char request[kRequestSize];
    struct sockaddr_in sender {};
    socklen_t senderSize = sizeof sender;
    ssize_t got = ::recvfrom(socket, request, sizeof request, 0, reinterpret_cast<struct sockaddr *>(&sender),
                             &senderSize);
    if (got < 0) {
        ZTSDK_LOG("recvfrom error, %s", std::strerror(errno));
        return static_cast<int>(got);
    }
    char dotted[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &sender.sin_addr, dotted, sizeof dotted);
    ZTSDK_LOG("receive from %s:%d", dotted, ntohs(sender.sin_port));
    ssize_t sent = ::sendto(socket, reply.bytes, sizeof reply.bytes, 0, reinterpret_cast<struct sockaddr *>(&sender),
                            senderSize);
    if (sent < 0) {
        ZTSDK_LOG("sendto error, %s", std::strerror(errno));
        return static_cast<int>(sent);
    }
    return 0;
}

void *multicastThreadFund(void *raw)
{
    if (raw == nullptr) {
        ZTSDK_LOG("multicast thread param invalid");
        return reinterpret_cast<void *>(static_cast<intptr_t>(-1));
    }
    Multicast &self = *static_cast<Multicast *>(raw);
    MulticastReply reply;
    while (!self.m_stopping.load()) {
        struct pollfd waits[3] = {};
        // poll ignores entries with a negative descriptor, so an unused slot never reports
        // anything.
        waits[0].fd = self.m_socket1 > 0 ? self.m_socket1 : -1;
        waits[1].fd = self.m_socket2 > 0 ? self.m_socket2 : -1;
        waits[2].fd = self.m_wakeFd;
        for (auto &wait : waits)
            wait.events = POLLIN;
        // There is no timeout, so stop() depends on m_wakeFd to end this wait.
        if (::poll(waits, 3, -1) < 0) {
            if (errno != EINTR)
                ZTSDK_LOG("select error, %s", std::strerror(errno));
            continue;
        }
        if (self.m_stopping.load())
            break;
        // Name and status may change at any time; each answer carries the current ones.
        self.fillReply(reply);
        if ((waits[0].revents & POLLIN) && processSocket(self.m_socket1, reply) < 0)
            ZTSDK_LOG("recv data from socket 1 error");
        if ((waits[1].revents & POLLIN) && processSocket(self.m_socket2, reply) < 0)
            ZTSDK_LOG("recv data from sock 2 error");
    }
    return nullptr;
}

}  // namespace ztsdk
