// The disk list of the USB scan at start-up (what the mounter's listing says):
// only an "sd?" disk or one of its one-digit partitions may reach the mount layer.
#include "hotPlug/HotPlug.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <regex>
#include <string>

namespace {

struct ListingMounter : UsbMounter {
    std::mutex mutex;
    std::string listing;
    int mountVfat(const std::string &device, const std::string &) override
    {
        static const std::regex allowed(".*/dev/sd[a-z][0-9]?");
        if (!std::regex_match(device, allowed))
            std::abort();
        return -1;
    }
    int unmount(const std::string &) override { return -1; }
    std::string listDisks() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        return listing;
    }
    bool isMounted(const std::string &) override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ListingMounter mounter;
    static HotPlug *hotPlug = [] {
        HotPlug::setMounter(&mounter);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return new HotPlug();
    }();
    {
        std::lock_guard<std::mutex> lock(mounter.mutex);
        mounter.listing.assign(reinterpret_cast<const char *>(data), size);
    }
    hotPlug->scanPresentDisks();
    return 0;
}
