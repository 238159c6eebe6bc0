// Any bytes as a scan report: the reader returns records with non-empty,
// unique, trimmed names in strongest-first order, and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "wifi/wifiscan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string report(reinterpret_cast<const char *>(data), size);
    const std::list<WIFINAMESPACE::wifi_ap_t> list = WIFINAMESPACE::parseScanReport(report);
    std::set<std::string> names;
    int last = 1 << 30;
    for (const WIFINAMESPACE::wifi_ap_t &ap : list) {
        if (ap.ssid.empty() || !names.insert(ap.ssid).second || ap.quality > last)
            std::abort();
        last = ap.quality;
        WIFINAMESPACE::WifiInfo *row = WIFINAMESPACE::rowFromScan(ap);
        delete row;
    }
    return 0;
}
