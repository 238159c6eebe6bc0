#pragma once
// The maker's USB vendor id, one build setting (TESSARO_VENDOR_ID): the LAN
// discovery reply, the maker cloud's registration and the update check all
// send this value.
#include <cstdint>

namespace tessaro {

// Four upper-case hexadecimal digits ("2E8A").
const char *vendorIdText();
// The same as a number (0x2E8A).
uint16_t vendorId();

}  // namespace tessaro
