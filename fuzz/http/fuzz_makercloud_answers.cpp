// The maker cloud's answer readers take whatever the server (or anyone on the
// way) sends; a status text written from what was read must read back the same.
#include "cloudprinter/makercloud/CloudRecords.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Text that survives jsoncpp's escaping unchanged (it rewrites invalid UTF-8).
bool plain(const std::string &s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

// The reader is not instrumented, so the first byte may wrap the input in the
// answer's shape to reach the member handling sooner.
std::string shaped(const uint8_t *data, size_t size)
{
    if (size == 0)
        return std::string();
    const std::string rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 1:
        return "{\"ErrorCode\":200,\"Data\":{" + rest + "}}";
    case 2:
        return "{\"ErrorCode\":" + rest + "}";
    case 3:
        return "{" + rest + "}";
    default:
        return rest;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The readers print a line for every unreadable answer.
    return std::freopen("/dev/null", "w", stdout) ? 0 : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string text = shaped(data, size);

    StatusRsp rsp;
    parseRsp(text, rsp);
    RegisterRsp reg;
    parseRegisterRsp(text, reg);

    // Round trip: the answer's strings become a status request, which must be valid JSON.
    PrinterStatus status;
    status.AuthToken = rsp.AuthToken;
    status.Message = rsp.Message;
    status.Detail.GcodePath = rsp.Data.GcodePath;
    status.Detail.EstimateTime = rsp.Data.EstimateTime;
    status.Detail.PrinterName = reg.PrinterName;
    std::string request;
    status2json(status, request);
    StatusRsp back;
    if (parseRsp(request, back) != 0)
        abort();
    if (plain(status.AuthToken) && plain(status.Message) &&
        (back.AuthToken != status.AuthToken || back.Message != status.Message))
        abort();
    return 0;
}
