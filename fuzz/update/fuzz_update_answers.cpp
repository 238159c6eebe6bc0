// The update server's check answer is read from whatever arrives; an accepted
// package always has its version, MD5 and URL, in the order of the types.
#include "UpdateManager/ztupserver/UpdateServer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The reader prints the notes of every package it accepts.
    return std::freopen("/dev/null", "w", stderr) ? 0 : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ztupserver::PackageUpdateInfo info;
    std::string errorText;
    const int code = ztupserver::readCheckAnswer(shaped(data, size), info, errorText);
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
