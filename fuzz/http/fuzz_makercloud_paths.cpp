// A job's file path comes from the server's answer and is appended to the
// service's address: whatever it holds, the address kept must name the same
// https server as the base, or nothing at all.
#include "cloudprinter/makercloud/CloudClient.h"

#include <curl/curl.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string part(const std::string &url, CURLUPart which)
{
    std::string out;
    CURLU *h = curl_url();
    if (curl_url_set(h, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char *value = nullptr;
        if (curl_url_get(h, which, &value, CURLU_DEFAULT_PORT) == CURLUE_OK)
            out = value;
        curl_free(value);
    }
    curl_url_cleanup(h);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path(reinterpret_cast<const char *>(data), size);
    for (const char *base : {"https://cloud.example.com", "https://cloud.example.com:8443/api"}) {
        const std::string url = CloudClient::serviceUrl(base, path);
        if (url.empty())
            continue;
        if (url.compare(0, std::string(base).size(), base) != 0 || part(url, CURLUPART_SCHEME) != "https" ||
            part(url, CURLUPART_HOST) != part(base, CURLUPART_HOST) ||
            part(url, CURLUPART_PORT) != part(base, CURLUPART_PORT))
            abort();
    }
    return 0;
}
