// The argument rules of the slicer's commands on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "wifiDevice/lancommands.h"

// Feeds one input to the argument parsers in turn and drops their results, so no answer is checked
// and only a crash or hang shows.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The explicit length keeps zero bytes and needs no terminator, which the input lacks.
    const std::string args(reinterpret_cast<const char *>(data), size);
    int64_t length = 0;
    std::string remote, name, line;
    if (lan::parseUploadArgs(args, length, remote, name))
        lan::acceptableFileName(name);
    lan::singleLineArgs(args, line);
    lan::temperatureArg(args);
    lan::acceptableFileName(lan::printFileName(args));
    lan::lightOn(args);
    lan::positionText(args);
    lan::printerName(args, name);
    lan::ThumbnailRange range;
    lan::thumbnailRange(data, size, size * 4, range);
    return 0;
}
