/*
 * Computes a CRC-16 bit by bit, highest bit first, with polynomial 0x1021, starting from the crc
 * value passed in.
 */
#include "flashers/crc16.h"

namespace flashers {

uint16_t crc16(const uint8_t *data, size_t len, uint16_t crc)
{
    constexpr uint16_t kPolynomial = 0x1021;
    for (size_t i = 0; i < len; ++i) {
        crc = uint16_t(crc ^ (uint16_t(data[i]) << 8));
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ kPolynomial) : uint16_t(crc << 1);
    }
    return crc;
}

}  // namespace flashers
