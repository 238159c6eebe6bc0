#pragma once
// Intel HEX reader. Every record is checked before the image is accepted, so a
// damaged file never reaches the board.
#include <cstddef>
#include <string>

#include "flashers/memmap.h"

namespace flashers {

// Reads an Intel HEX file into the (emptied) map. False when it cannot be
// opened or is damaged; errorText (optional) then says why.
bool readHexFile(const std::string &path, MemoryMap &map, std::string *errorText = nullptr);

// The same on text already in memory.
bool parseHex(const char *text, size_t size, MemoryMap &map, std::string *errorText = nullptr);

}  // namespace flashers
