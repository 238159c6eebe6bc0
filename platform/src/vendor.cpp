/*
 * Turns the vendor ID text set by the build into a number at compile time, so both forms come from
 * one definition.
 */
#include "platform/vendor.h"

#ifndef TESSARO_VENDOR_ID
#error "TESSARO_VENDOR_ID is set by the build"
#endif

namespace tessaro {

namespace {

constexpr uint16_t fromHex(const char *text)
{
    uint16_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = text[i];
        // Upper-case digits: "001A" gives 26.
        value = static_cast<uint16_t>(value * 16 + (c >= 'A' ? c - 'A' + 10 : c - '0'));
    }
    return value;
}

}  // namespace

const char *vendorIdText() { return TESSARO_VENDOR_ID; }

uint16_t vendorId()
{
    static constexpr uint16_t kValue = fromHex(TESSARO_VENDOR_ID);
    return kValue;
}

}  // namespace tessaro
