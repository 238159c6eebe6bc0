// Arbitrary request bytes from a stream viewer through the request check.
#include "Camera/OutputHttp.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    OutputHttp::isStreamRequest(reinterpret_cast<const char *>(data), size);
    return 0;
}
