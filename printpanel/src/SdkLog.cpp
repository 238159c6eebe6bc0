#include "src/SdkLog.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace ztsdk {
namespace detail {

namespace {
// Long enough for every message of the SDK with a path or two in it.
constexpr size_t kMaxLogLine = 2048;
}

void logLine(const char *file, int line, const char *format, ...)
{
    const char *slash = std::strrchr(file, '/');
    const char *name = slash ? slash + 1 : file;
    char buffer[kMaxLogLine];
    int used = std::snprintf(buffer, sizeof buffer, "src/%s[%d]: ", name, line);
    if (used < 0)
        return;
    va_list args;
    va_start(args, format);
    int more = std::vsnprintf(buffer + used, sizeof buffer - static_cast<size_t>(used), format, args);
    va_end(args);
    size_t length = static_cast<size_t>(used) + (more > 0 ? static_cast<size_t>(more) : 0);
    if (length > sizeof buffer - 2)
        length = sizeof buffer - 2;
    buffer[length++] = '\n';
    // One write per line: stdio buffering would interleave parallel threads.
    ssize_t ignored = ::write(STDERR_FILENO, buffer, length);
    (void)ignored;
}

}  // namespace detail
}  // namespace ztsdk
