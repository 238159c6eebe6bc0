// mcupatch: writes the board's firmware through its resident loader in the
// binary or hex-text packet form, and runs romloader when no loader answers.
#include <cstdio>
#include <string>
#include <unistd.h>

#include "flashers/args.h"
#include "flashers/board.h"
#include "flashers/gpio.h"
#include "flashers/hexfile.h"
#include "flashers/serial.h"
#include "iap.h"
#include "platform/process.h"
#include "platform/systempaths.h"
#include "platform/timescale.h"

using namespace flashers;
using namespace mcupatch;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 255;
constexpr int kFlagSettleMs = 1000;           // flag low before the board's reset
constexpr int kRomloaderLimitMs = 15 * 60 * 1000;  // connect, erase, write and verify
constexpr const char *kSuccessMarker = "N32";  // in the marker folder

void printSyntax()
{
    std::printf("Syntax:  romkit [Options] <file> <comport> <baudrate>\n\n");
    std::printf("Example: romkit test.hex /dev/ttyS0 115200\n\n");
    std::printf("Options: -verbose          for more information\n");
}

// The flag goes high before the reset, so the board starts its firmware and
// not its loader, whatever ended the run.
void releaseBoard()
{
    stm32Close();
    stm32UpdateFLag(1);
    stm32Reboot();
}

int failWith(int status)
{
    releaseBoard();
    ::sync();
    std::printf("mcukit failed.\n");
    std::fflush(stdout);
    return status;
}

int handOverToRomloader(const std::string &ispPath, const std::string &gdName, const std::string &hkName)
{
    stm32Close();
    stm32UpdateFLag(1);
    std::printf("mcupatch: Can not connect to board.\n");
    std::printf("Try to use romloader.\n");
    std::fflush(stdout);
    tessaro::ProcessOptions options;
    options.searchPath = false;
    const tessaro::ProcessResult r = tessaro::runProcess({ispPath + "/romloader", ispPath, gdName, hkName},
                                                         int(tessaro::scaledMs(kRomloaderLimitMs)), options);
    // romloader puts the lines back itself when it ends; not so when it could
    // not start, was killed or ran out of time.
    if (!r.started || r.timedOut || r.signal != 0) {
        gpio_out(kBootSelectLine, 0);
        gpio_unexport(kBootSelectLine);
        stm32Reboot();
    }
    std::printf(r.ok() ? "ISP update success\n" : "ISP update failed\n");
    std::fflush(stdout);
    return kExitFailed;
}

}  // namespace

int main(int argc, char **argv)
{
    installStopHandlers();
    stm32Unexport();
    CommandLine cmd;
    const bool parsed = parseCommandLine(argc, argv, cmd);
    static const char *const kNames[] = {"fileName", "ispPath", "ispGDFileName", "ispHKFileName", "iapMMFileName",
                                         "portName"};
    for (size_t i = 0; i < cmd.args.size() && i < 6; ++i)
        std::printf("%s: %s\n", kNames[i], cmd.args[i].c_str());
    const int baud = cmd.number(6, kDefaultBaud);
    if (cmd.args.size() > 6)
        std::printf("baudrate: %d\n", baud);
    if (!parsed) {
        std::printf("Unknown option: %s\n", cmd.badOption.c_str());
        printSyntax();
        return kExitFailed;
    }
    const std::string fileName = cmd.positional(0);
    const std::string ispPath = cmd.positional(1);
    const std::string gdName = cmd.positional(2);
    const std::string hkName = cmd.positional(3);
    const std::string mmName = cmd.positional(4);
    const std::string port = cmd.positional(5, tessaro::systemPath(tessaro::SystemPath::SerialPort));
    if (cmd.verbose) {
        std::printf("Options:\n\tfile name:%s\n\tserial port:%s\n\tbaud rate:%d\n", fileName.c_str(), port.c_str(),
                    baud);
        std::printf("\tisp GD file name:%s\n\tisp HK file name:%s\n\tisp MM file name:%s\n", gdName.c_str(),
                    hkName.c_str(), mmName.c_str());
        std::printf("\tisp file path:%s\n\tin verbose mode\n", ispPath.c_str());
    }

    stm32UpdateFLag(0);
    tessaro::scaledSleepMs(kFlagSettleMs);

    const int mode = stm32Init(port, baud);
    if (mode == kPortOpenFailed || stopRequested())
        return failWith(kExitFailed);  // a stop request is no reason to try the ROM bootloader
    if (mode == kNoLoader)
        return handOverToRomloader(ispPath, gdName, hkName);

    const std::string path = mode == kBinaryMode ? fileName : ispPath + "/" + mmName;
    MemoryMap map(kIapBlockSize);
    std::string why;
    if (!readHexFile(path, map, &why)) {
        std::printf("Can not open file %s.\n", (mode == kBinaryMode ? fileName : mmName).c_str());
        std::printf("(%s)\n", why.c_str());
        return failWith(kExitFailed);
    }
    fillPacket(map);
    const int written = mode == kBinaryMode ? stm32Write(map) : MM32Write(map);
    mmapDelete(map);
    if (written != 0)
        return failWith(kExitFailed);

    releaseBoard();
    std::printf("mcukit finished.\n");
    touchMarker(tessaro::systemPath(tessaro::SystemPath::FlashMarkerDir) + "/" + kSuccessMarker);
    ::sync();
    std::fflush(stdout);
    return kExitOk;
}
