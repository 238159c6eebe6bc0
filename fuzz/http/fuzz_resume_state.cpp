// What a resumed download reads from outside: the server's header lines and
// Content-Range, and the ".part.info" file left on the disk. A range taken as
// valid must be in order, a header name must come out lower case and its value
// trimmed, and a part-info file must read back the same once written again.
#include "cloudprinter/httpcore/ResumableDownload.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::string firstLine = text.substr(0, text.find('\n'));

    const httpcore::ContentRange range = httpcore::parseContentRange(firstLine);
    if (range.valid) {
        if (range.first > range.last || range.total < -1)
            std::abort();
        if ((range.first < 0) != (range.last < 0))
            std::abort();
    }

    std::string name, value;
    if (httpcore::splitHeaderLine(firstLine, name, value)) {
        for (unsigned char c : name)
            if (std::isupper(c) || c == ':')
                std::abort();
        if (!value.empty() && (std::isspace(static_cast<unsigned char>(value.front())) ||
                               std::isspace(static_cast<unsigned char>(value.back()))))
            std::abort();
    }

    const httpcore::PartIdentity id = httpcore::parsePartInfo(text);
    const httpcore::PartIdentity again = httpcore::parsePartInfo(httpcore::formatPartInfo(id));
    if (again.urlKey != id.urlKey || again.etag != id.etag || again.modified != id.modified ||
        again.length != id.length)
        std::abort();
    return 0;
}
