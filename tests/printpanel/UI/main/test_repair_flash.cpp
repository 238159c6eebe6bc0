// The repair path end to end with the real flasher: printpanel finds the board
// silent (it sits in its firmware, deaf to the command channel), runs the
// control package's mcupatch, which writes the package's firmware through the
// board's resident loader, and resets the board.
#include <cstdint>
#include <random>

#include "loadersim/loader_board.h"
#include "simcore/sysfs_gpio.h"
#include "fixturetool.h"
#include "panelrun.h"

using namespace paneltest;

namespace {

constexpr uint32_t kFlashBase = 0x08000000;
constexpr uint32_t kAppBase = 0x08008000;
constexpr const char *kFlasherScale = "0.25";

std::vector<uint8_t> randomBytes(size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::vector<uint8_t> v(n);
    for (auto &b : v)
        b = uint8_t(gen());
    return v;
}

// Intel HEX of the bytes at the address, made by objcopy.
void makeHex(const std::vector<uint8_t> &bytes, uint32_t address, const std::string &hexPath)
{
    const std::string bin = hexPath + ".bin";
    std::ofstream(bin, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), long(bytes.size()));
    char addr[16];
    std::snprintf(addr, sizeof addr, "0x%08x", address);
    const testsupport::ToolRun r =
        testsupport::runTool({"objcopy", "-I", "binary", "-O", "ihex", "--change-addresses", addr, bin, hexPath});
    ASSERT_TRUE(r.ok()) << r.failure;
    fs::remove(bin);
}

}  // namespace

TEST(FirmwareRepair, RealFlasherWritesThePackageFirmware)
{
    Panel panel(true, false);
    fs::create_directories(panel.path("/root"));  // where mcupatch leaves its success marker
    const std::string pkg = panel.path("/opt/PROGRAM/control/2.1.0");
    fs::create_directories(pkg);
    fs::copy_file(MCUPATCH_BIN, pkg + "/mcupatch");
    fs::copy_file(ROMLOADER_BIN, pkg + "/romloader");
    const std::vector<uint8_t> firmware = randomBytes(20000, 7);
    makeHex(firmware, kAppBase, pkg + "/Tessaro3-IAP-NA-2.1.0-20210409.hex");
    makeHex(randomBytes(3000, 8), kAppBase, pkg + "/Tessaro3-IAP-LDW-2.1.0-20220414.hex");
    makeHex(randomBytes(3000, 9), kFlashBase, pkg + "/Tessaro3-ISP-HK-2.1.0-20210409.hex");
    makeHex(randomBytes(3000, 10), kFlashBase, pkg + "/Tessaro3-ISP-STM-2.1.0-20210409.hex");

    // The board's firmware, deaf to the command channel, holds its
    // buffer-ready line (41) low: the panel's wait for a free slot ends at
    // once, and its question for the slots goes unanswered.
    simcore::SysfsGpio(panel.root().path()).createLine(41, "in", 0);
    loadersim::BoardOptions o;
    o.root = panel.root().path();
    o.residentLoader = loadersim::LoaderKind::Binary;
    loadersim::LoaderBoard board(o);
    std::string why;
    ASSERT_TRUE(board.start(&why)) << why;

    // The flasher inherits the panel's time and silence scales: at the flasher
    // tests' own, as its answer waits are all the simulated loader has to
    // reply in; the panel's silent exchanges take a quarter too.
    auto p = panel.startPressing({"-1", "-D"}, {std::string("TESSARO_SILENCE_SCALE=") + kFlasherScale}, kFlasherScale);
    ASSERT_TRUE(eventually([&] { return panel.pressingLogHas("Repair is complete,"); }, 120000)) << panel.pressingLog();
    EXPECT_NE(panel.pressingLog().find("mcupatch exit 0"), std::string::npos) << panel.pressingLog();
    const std::vector<uint8_t> flash = board.flash();
    const size_t at = kAppBase - kFlashBase;
    ASSERT_GE(flash.size(), at + firmware.size());
    EXPECT_TRUE(std::equal(firmware.begin(), firmware.end(), flash.begin() + long(at)))
        << "the board's flash does not hold the package's firmware";
    EXPECT_EQ(board.boots().back(), loadersim::BootMode::Firmware);
    p->kill(SIGTERM);
    ASSERT_TRUE(p->wait(kStartTimeoutMs));
    EXPECT_EQ(p->result().exitCode, 0);
}
