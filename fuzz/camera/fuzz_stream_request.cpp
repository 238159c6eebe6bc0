// A viewer's request through the camera server's whole request read, over a
// real socket: the read must stop at the request's limit and decide as the
// stream check does on what it read.
#include "Camera/OutputHttp.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 8192)
        return 0;
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return 0;
    int room = 1 << 16;
    ::setsockopt(pair[1], SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
    if (size > 0 && ::send(pair[1], data, size, MSG_NOSIGNAL) != static_cast<ssize_t>(size)) {
        ::close(pair[0]);
        ::close(pair[1]);
        return 0;
    }
    ::shutdown(pair[1], SHUT_WR);
    const auto wait = [](int fd, int timeoutMs) {
        pollfd entry{fd, POLLIN, 0};
        return ::poll(&entry, 1, timeoutMs) > 0 ? 1 : 0;
    };
    const bool stream = OutputHttp::readStreamRequest(pair[0], 1000, wait);
    // What the read may have taken: up to the limit, ending at the header's end.
    const size_t limit = std::min(size, OutputHttp::kRequestLimit);
    if (stream && !OutputHttp::isStreamRequest(reinterpret_cast<const char *>(data), limit))
        std::abort();
    ::close(pair[0]);
    ::close(pair[1]);
    return 0;
}
