/*
 * Erases, programs and reads ranges of the flash image; a range that contains() turns down changes
 * nothing.
 */
#include "loadersim/flash.h"

#include <algorithm>
#include <cstring>

namespace loadersim {

void Flash::erase(uint32_t from, size_t len)
{
    if (!contains(from, len))
        return;
    std::fill_n(bytes.begin() + (from - base), len, uint8_t(0xFF));
}

bool Flash::program(uint32_t address, const uint8_t *data, size_t len)
{
    if (!contains(address, len))
        return false;
    // Programming only clears bits: 0xF0 over 0x3C leaves 0x30, so new data needs an erase to 0xFF
    // first.
    for (size_t i = 0; i < len; ++i)
        bytes[address - base + i] &= data[i];
    return true;
}

bool Flash::read(uint32_t address, uint8_t *out, size_t len) const
{
    if (!contains(address, len))
        return false;
    std::memcpy(out, bytes.data() + (address - base), len);
    return true;
}

}  // namespace loadersim
