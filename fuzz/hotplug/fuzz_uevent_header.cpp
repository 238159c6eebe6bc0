// Arbitrary uevent messages through the hot-plug monitor's handling: only
// "sd?" disks and their one-digit partitions may ever reach the mount layer.
#include "hotPlug/HotPlug.h"

#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

struct CheckingMounter : UsbMounter {
    int mountVfat(const std::string &device, const std::string &) override
    {
        static const std::regex allowed(".*/dev/sd[a-z][0-9]?");
        if (!std::regex_match(device, allowed))
            std::abort();
        return -1;
    }
    int unmount(const std::string &) override { return -1; }
    std::string listDisks() override { return {}; }
    bool isMounted(const std::string &) override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static CheckingMounter mounter;
    static HotPlug *hotPlug = [] {
        HotPlug::setMounter(&mounter);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return new HotPlug();
    }();
    // The monitor takes the message up to its first zero byte.
    const std::string header(reinterpret_cast<const char *>(data), strnlen(reinterpret_cast<const char *>(data), size));
    hotPlug->handleUevent(QString::fromLocal8Bit(header.c_str()));
    return 0;
}
