#pragma once
// CRC-16 of the in-application loader's packets: polynomial 0x1021, initial 0,
// no reflection, no final XOR (CRC-16/XMODEM; check value of "123456789" 0x31C3).
#include <cstddef>
#include <cstdint>

namespace flashers {

uint16_t crc16(const uint8_t *data, size_t len, uint16_t crc = 0);

}  // namespace flashers
