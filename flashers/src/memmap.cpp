// Block map: the firmware image as a list of fixed-size blocks.
#include "flashers/memmap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace flashers {

MemoryMap::~MemoryMap() { mmapDelete(*this); }

void mmapInit(MemoryMap &map) { mmapDelete(map); }

namespace {

MemBlock *findBlock(MemoryMap &map, uint32_t addr)
{
    for (MemBlock *b = map.first.get(); b != nullptr; b = b->next.get())
        if (addr >= b->start && uint64_t(addr) < uint64_t(b->start) + map.blockSize)
            return b;
    return nullptr;
}

MemBlock *appendBlock(MemoryMap &map, uint32_t addr)
{
    auto block = std::make_unique<MemBlock>();
    block->start = block->end = addr;
    block->data.assign(map.blockSize, 0xFF);
    std::unique_ptr<MemBlock> *slot = &map.first;
    while (*slot)
        slot = &(*slot)->next;
    *slot = std::move(block);
    return slot->get();
}

}  // namespace

size_t mmapPut(MemoryMap &map, uint32_t addr, size_t len, const uint8_t *bytes)
{
    size_t stored = 0;
    while (len > 0) {
        MemBlock *block = findBlock(map, addr);
        if (block == nullptr)
            block = appendBlock(map, addr);
        const uint64_t limit = uint64_t(block->start) + map.blockSize;
        const size_t room = static_cast<size_t>(limit - addr);
        const size_t part = std::min(len, room);
        std::memcpy(block->data.data() + (addr - block->start), bytes, part);
        // Records normally arrive in ascending order; taking the maximum keeps a
        // block whole when one arrives out of order.
        block->end = static_cast<uint32_t>(std::max<uint64_t>(block->end, uint64_t(addr) + part));
        if (part < len)
            std::printf("recusive, len=%d, nlen=%d\n", int(len), int(part));
        addr += static_cast<uint32_t>(part);
        bytes += part;
        len -= part;
        stored += part;
    }
    return stored;
}

void mmapDelete(MemoryMap &map)
{
    // Iteratively, so a long list does not recurse through the destructors.
    std::unique_ptr<MemBlock> b = std::move(map.first);
    while (b)
        b = std::move(b->next);
}

size_t mmapBlockCount(const MemoryMap &map)
{
    size_t n = 0;
    for (const MemBlock *b = map.first.get(); b != nullptr; b = b->next.get())
        ++n;
    return n;
}

bool mmapMakeContiguous(MemoryMap &map, size_t maxSpan)
{
    if (!map.first)
        return true;
    uint64_t low = UINT64_MAX, high = 0;
    for (const MemBlock *b = map.first.get(); b != nullptr; b = b->next.get()) {
        low = std::min<uint64_t>(low, b->start);
        high = std::max<uint64_t>(high, b->end);
    }
    if (high - low > maxSpan)
        return false;
    MemoryMap out(map.blockSize);
    std::vector<MemBlock *> blocks;
    for (uint64_t at = low; at < high; at += map.blockSize) {
        MemBlock *block = appendBlock(out, static_cast<uint32_t>(at));
        block->end = static_cast<uint32_t>(std::min<uint64_t>(high, at + map.blockSize));
        blocks.push_back(block);
    }
    // Every old block's bytes from its start to its end: what was stored, and
    // 0xFF where records left room inside it.
    for (const MemBlock *b = map.first.get(); b != nullptr; b = b->next.get()) {
        for (uint64_t a = b->start; a < b->end; ++a) {
            const uint64_t offset = a - low;
            blocks[offset / map.blockSize]->data[offset % map.blockSize] = b->data[a - b->start];
        }
    }
    mmapDelete(map);
    map.first = std::move(out.first);
    return true;
}

}  // namespace flashers
