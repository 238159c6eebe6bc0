// The LAN server's data mode after an accepted "M28", over a real loopback
// connection: the announced size, the frame headers (framed servers) and the
// split between file data and the command text after it. No upload may hand
// the listener more than it announced, and no command may come out of data.
#include "src/NetworkServer.h"

#include "lan_client.h"

#include <arpa/inet.h>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

struct Side {
    lantest::ScriptedListener listener;
    std::unique_ptr<ztsdk::NetworkServer> server;
    unsigned port = 0;
};
Side g_sides[2];  // raw, framed

// Sends the bytes, ends the sending side and waits for the server to close:
// by then the connection's session has handled every byte.
void exchange(unsigned port, const uint8_t *data, size_t size)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
        if (size > 0)
            (void)::send(fd, data, size, MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_WR);
        char sink[4096];
        for (;;) {
            pollfd entry{fd, POLLIN, 0};
            if (::poll(&entry, 1, 5000) <= 0 || ::recv(fd, sink, sizeof sink, 0) <= 0)
                break;
        }
    }
    ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    for (int i = 0; i < 2; ++i) {
        g_sides[i].server.reset(new ztsdk::NetworkServer("127.0.0.1", 0, i == 1));
        g_sides[i].server->setListener(&g_sides[i].listener);
        if (g_sides[i].server->start() != 0)
            std::abort();
        g_sides[i].port = g_sides[i].server->boundPort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    // The first byte picks the server and whether the listener ends uploads itself.
    Side &side = g_sides[data[0] & 1];
    side.listener.reset();
    side.listener.reportDone = (data[0] & 2) != 0;
    exchange(side.port, data + 1, size - 1);

    const auto commands = side.listener.commands();
    int64_t announced = 0;
    bool unbounded = false;
    for (const auto &c : commands) {
        if ((c.letter != "G" && c.letter != "M") || c.number < 0)
            std::abort();
        if (c.letter == "M" && c.number == 28) {
            const int64_t n = ztsdk::CommServer::announcedSize(c.args);
            if (n < 0)
                unbounded = true;
            else
                announced += n;
        }
    }
    const std::string got = side.listener.data();
    if (!unbounded && static_cast<int64_t>(got.size()) > announced)
        std::abort();
    if (got.size() > size)
        std::abort();
    return 0;
}
