// Intel HEX reader on arbitrary text: never crashes, and an accepted file
// gives blocks whose used part lies inside their data.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "flashers/hexfile.h"
#include "flashers/memmap.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The image builder prints a line for every record split over two blocks.
    return std::freopen("/dev/null", "w", stdout) ? 0 : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    flashers::MemoryMap map(flashers::kRomBlockSize);
    if (!flashers::parseHex(reinterpret_cast<const char *>(data), size, map)) {
        if (map.first)
            std::abort();  // a refused file must leave no image
        return 0;
    }
    for (const flashers::MemBlock *b = map.first.get(); b != nullptr; b = b->next.get())
        if (b->end < b->start || b->end - b->start > map.blockSize || b->data.size() != map.blockSize)
            std::abort();
    return 0;
}
