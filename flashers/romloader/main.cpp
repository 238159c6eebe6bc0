// romloader: erases, writes and verifies the board's firmware through the
// chip's USART ROM bootloader, choosing the file by the chip's product ID.
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "flashers/args.h"
#include "flashers/board.h"
#include "flashers/gpio.h"
#include "flashers/hexfile.h"
#include "flashers/serial.h"
#include "isp.h"
#include "platform/systempaths.h"

using namespace flashers;
using namespace romloader;

namespace {

// Exit statuses.
constexpr int kExitOk = 0;
// Returned before the port or the boot-select line is used, so the board is not reset.
constexpr int kExitBadOption = 1;
constexpr int kExitNoFile = 2;
constexpr int kExitNoConnection = 3;
constexpr int kExitFailed = 255;

// The two ID bytes 0x04 and 0x10 together select the HK file; any other ID that was read selects
// the GD/STM file.
constexpr uint8_t kHkIdHigh = 0x04;
constexpr uint8_t kHkIdLow = 0x10;

void printSyntax()
{
    std::printf("Syntax:  romkit [Options] <ISPFilePath> <GD32/STM32 File> <HKFile> <comport> <baudrate>\n\n");
    std::printf("Example: romkit test.hex /dev/ttyS0 115200\n\n");
    std::printf("Options: -verbose          for more information\n");
}

// Once the lines have been touched, every exit leaves the boot-select line low
// and resets the board, so it starts its own firmware and not the ROM again.
int finish(int status)
{
    stm32Close();
    // The order matters: the line has to be low before the reset for the firmware to start, and
    // both lines are given up only after the reset pulse has ended.
    gpio_out(kBootSelectLine, 0);
    stm32Reboot();
    gpio_unexport(kBootSelectLine);
    gpio_unexport(kResetLine);
    ::sync();
    if (status == kExitOk)
        std::printf("romkit finished.\n");
    else
        std::printf("romkit failed.\n");
    std::fflush(stdout);
    return status;
}

}  // namespace

int main(int argc, char **argv)
{
    // From here on a stop signal only sets a flag. The loops in the protocol module see it and
    // fail, so the run still leaves through finish and the board is reset.
    installStopHandlers();
    CommandLine cmd;
    if (!parseCommandLine(argc, argv, cmd)) {
        std::printf("Unknown option: %s\n", cmd.badOption.c_str());
        printSyntax();
        return kExitBadOption;
    }
    const std::string ispPath = cmd.positional(0);
    const std::string gdName = cmd.positional(1);
    const std::string hkName = cmd.positional(2);
    const std::string device = cmd.positional(3, tessaro::systemPath(tessaro::SystemPath::SerialPort));
    const int baud = cmd.number(4, kDefaultBaud);
    if (cmd.verbose) {
        std::printf("Options:\n\tISP file path:%s\n\tGD file name:%s\n\tHK file name:%s\n", ispPath.c_str(),
                    gdName.c_str(), hkName.c_str());
        std::printf("\tserial port:%s\n\tbaud rate:%d\n\tin verbose mode\n", device.c_str(), baud);
    }
    std::printf("ispHexPath : %s\nispGDHexName : %s\nispHKHexName : %s\n", ispPath.c_str(), gdName.c_str(),
                hkName.c_str());

    const int init = stm32Init(device, baud);
    // No finish here: stm32Init returns this before it drives a line, so there is nothing to put
    // back.
    if (init == kPortOpenFailed)
        return kExitFailed;
    if (init != 0) {
        std::printf("Can not connect to board.\n");
        return finish(kExitNoConnection);
    }

    // A failure is tolerated, since stm32Erase then uses the extended command. The version request
    // only prints.
    stm32CmdGet();
    stm32GetVersion();

    std::string hexPath;
    uint8_t id0 = 0, id1 = 0;
    // If the ID can't be read, hexPath stays empty and the run ends below with kExitNoFile, before
    // the erase.
    if (stm32GetID(id0, id1) == 0) {
        const bool hk = id0 == kHkIdHigh && id1 == kHkIdLow;
        if (hk)
            std::printf("\nProduction Id is: 0410, supplier: HK\n");
        else
            std::printf("\nProduction Id isn't : 0410, supplier: STM/GD\n");
        touchMarker(tessaro::systemPath(tessaro::SystemPath::FlashMarkerDir) + (hk ? "/HK32" : "/STM32"));
        hexPath = ispPath + "/" + (hk ? hkName : gdName);
        std::printf("romloader hex path: %s\n", hexPath.c_str());
    }
    std::printf("\n");

    MemoryMap map(kRomBlockSize);
    std::string why;
    // The file is read in full before the erase, so a missing or unreadable one leaves the chip's
    // present firmware in place.
    if (hexPath.empty() || !readHexFile(hexPath, map, &why)) {
        std::printf("Can not open file %s.\n", hexPath.c_str());
        if (!why.empty())
            std::printf("(%s)\n", why.c_str());
        return finish(kExitNoFile);
    }
    if (stm32Erase() != 0)
        return finish(kExitFailed);
    // Verification runs only after a complete write. The old firmware is gone by now, so a failure
    // here leaves the chip without a verified image.
    if (stm32Write(map) != 0 || stm32Verify(map) != 0)
        return finish(kExitFailed);
    mmapDelete(map);
    return finish(kExitOk);
}
