// The update server's check answer is read from whatever arrives; an accepted
// package always has its version, MD5 and URL, in the order of the types.
#include "UpdateManager/ztupserver/UpdateServer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

// Present when a sanitizer runtime is linked in.
extern "C" void __sanitizer_set_report_fd(void *fd) __attribute__((weak));

namespace {

// The reader is not instrumented, so the first byte may wrap the input in the
// answer's shape to reach the package members sooner.
std::string shaped(const uint8_t *data, size_t size)
{
    if (size == 0)
        return std::string();
    const std::string rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 1:
        return "{\"ErrorCode\":200,\"SessionID\":\"s\",\"SoftwarePackage\":{" + rest + "}}";
    case 2:
        return "{\"ErrorCode\":200," + rest + "}";
    case 3:
        return "{" + rest + "}";
    default:
        return rest;
    }
}

int g_stderr = -1;  // the fuzzer's own standard error
int g_null = -1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The reader writes a note on standard error for every answer, and so does
    // the fuzzer for its progress: only the reader's notes are dropped, and a
    // sanitizer's report always reaches the real standard error.
    g_stderr = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
    g_null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (g_stderr >= 0 && __sanitizer_set_report_fd != nullptr)
        __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<intptr_t>(g_stderr)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ztupserver::PackageUpdateInfo info;
    std::string errorText;
    std::fflush(stderr);
    if (g_stderr >= 0 && g_null >= 0)
        ::dup2(g_null, 2);
    const int code = ztupserver::readCheckAnswer(shaped(data, size), info, errorText);
    std::fflush(stderr);
    if (g_stderr >= 0)
        ::dup2(g_stderr, 2);
    if (code != info.result)
        abort();
    if (code != 0 && !info.packages.empty())
        abort();
    int last = -1;
    for (const ztupserver::PackageInfo &p : info.packages) {
        if (p.version.empty() || p.md5.empty() || p.url.empty() || static_cast<int>(p.type) <= last)
            abort();
        last = p.type;
    }
    return 0;
}
