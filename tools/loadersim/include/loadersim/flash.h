#pragma once
// The simulated chip's program memory. Programming can only clear bits, as on
// NOR flash, so a write without an erase first shows up at verification.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace loadersim {

struct Flash {
    Flash(uint32_t baseAddress, size_t size) : base(baseAddress), bytes(size, 0xFF) {}

    bool contains(uint32_t address, size_t len) const
    {
        return address >= base && uint64_t(address) + len <= uint64_t(base) + bytes.size();
    }
    void erase(uint32_t from, size_t len);
    void eraseAll() { erase(base, bytes.size()); }
    bool program(uint32_t address, const uint8_t *data, size_t len);
    bool read(uint32_t address, uint8_t *out, size_t len) const;

    uint32_t base;
    std::vector<uint8_t> bytes;
};

}  // namespace loadersim
