// The flashers' reply readers on arbitrary board answers, over a real socket:
// romloader's acknowledged and counted reads (Get, Get Version, Get ID, Read
// Memory) and mcupatch's exchange and sync. A count may never carry a record
// past its room, and no answer may be taken for more than it said.
#include "iap.h"
#include "isp.h"

#include "platform/timescale.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_board = -1;  // the flashers' side
int g_peer = -1;   // the fuzzer's side, playing the board

void drain(int fd)
{
    char sink[4096];
    while (::recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static tessaro::ScopedTimeScale fast(1e-4);  // every read's wait
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        std::abort();
    g_board = pair[0];
    g_peer = pair[1];
    romloader::board.fd = g_board;
    mcupatch::useDescriptor(g_board);
    return std::freopen("/dev/null", "w", stdout) ? 0 : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 4096)
        return 0;
    const uint8_t mode = data[0], length = data[1];
    if (::send(g_peer, data + 2, size - 2, MSG_NOSIGNAL) != static_cast<ssize_t>(size - 2))
        return 0;
    if (mode & 1) {
        romloader::stm32CmdGet();
        if (romloader::board.commandCount > romloader::kMaxCommandCodes)
            std::abort();
        romloader::stm32GetVersion();
        uint8_t first = 0, second = 0;
        romloader::stm32GetID(first, second);
        if (romloader::board.idCount > romloader::kMaxIdBytes)
            std::abort();
        uint8_t buffer[romloader::kMaxChunk];
        romloader::stm32Read(buffer, size_t(length) + 1, 0x08000000u);
    } else {
        const int sync = mcupatch::stm32Sync();
        if (sync < mcupatch::kNoLoader || sync > mcupatch::kHexTextMode)
            std::abort();
        flashers::MemoryMap map(flashers::kIapBlockSize);
        const uint8_t bytes[4] = {1, 2, 3, length};
        flashers::mmapPut(map, 0x08004000u, sizeof bytes, bytes);
        mcupatch::fillPacket(map);
        (mode & 2) ? mcupatch::MM32Write(map) : mcupatch::stm32Write(map);
    }
    drain(g_board);  // answers nobody asked for
    drain(g_peer);   // what the flashers sent
    return 0;
}
