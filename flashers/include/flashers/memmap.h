#pragma once
// The firmware image in memory: a singly linked list of fixed-size blocks in
// the order they were made. A block starts at the first address stored into it
// and is filled with 0xFF, the erased state of flash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace flashers {

struct MemBlock {
    uint32_t start = 0;          // address of data[0]
    uint32_t end = 0;            // one past the highest byte stored
    std::vector<uint8_t> data;   // block-size bytes
    // Packet fields of the in-application loader (filled by fillPacket).
    uint8_t sequence = 0;
    uint16_t crc = 0;
    uint16_t usedLength = 0;
    std::unique_ptr<MemBlock> next;
};

struct MemoryMap {
    explicit MemoryMap(size_t blockSizeBytes) : blockSize(blockSizeBytes) {}
    ~MemoryMap();
    MemoryMap(const MemoryMap &) = delete;
    MemoryMap &operator=(const MemoryMap &) = delete;

    size_t blockSize;
    std::unique_ptr<MemBlock> first;
};

// Block sizes of the two programs.
constexpr size_t kRomBlockSize = 4096;
constexpr size_t kIapBlockSize = 1024;

void mmapInit(MemoryMap &map);
// Stores len bytes at addr, spilling into further blocks as needed; returns len.
size_t mmapPut(MemoryMap &map, uint32_t addr, size_t len, const uint8_t *bytes);
void mmapDelete(MemoryMap &map);

size_t mmapBlockCount(const MemoryMap &map);

// Lays the image out as consecutive blocks from its lowest address, the gaps
// between records filled with 0xFF, for a loader whose packets carry no
// address: each byte then lands at its own address. False, and the map left
// as it was, when the image would span more than maxSpan bytes.
bool mmapMakeContiguous(MemoryMap &map, size_t maxSpan);

}  // namespace flashers
