// romloader run as a process against the ROM-bootloader simulator.
#include "flasher_fixture.h"

#include <csignal>
#include <unistd.h>

using namespace flashertest;
using loadersim::BootMode;

namespace {

constexpr unsigned kReset = 19, kBootSelect = 39;

class RomloaderTest : public FlasherTest {
protected:
    // Returns when the program has ended; a test that must act during the run starts the process
    // itself.
    tessaro::ProcessResult romloader(const std::vector<std::string> &args)
    {
        std::vector<std::string> argv{bin("ROMLOADER_BIN")};
        argv.insert(argv.end(), args.begin(), args.end());
        return run(argv, env());
    }

    // The board after any run that touched it: boot-select low and released,
    // reset released, and the last reset started the board's own firmware.
    void expectBoardReleased()
    {
        EXPECT_EQ(board->lineLevel(kBootSelect), 0);
        EXPECT_FALSE(board->lineExported(kBootSelect));
        EXPECT_FALSE(board->lineExported(kReset));
        EXPECT_EQ(board->lineLevel(kReset), 1);
        ASSERT_FALSE(board->boots().empty());
        EXPECT_EQ(board->boots().back(), BootMode::Firmware);
        EXPECT_EQ(board->mode(), BootMode::Firmware);
    }
};

}  // namespace

TEST_F(RomloaderTest, WritesAndVerifiesTheFileOfTheChipsIdentity)
{
    Image gaps;
    // Awkward shapes: 1030 and 3 are no multiples of four, and 0x5010 lies 16 bytes into a
    // 256-byte page, so uneven ends of writes and holes between pieces are both exercised.
    gaps.pieces[kFlashBase] = randomBytes(1030, 11);
    gaps.pieces[kFlashBase + 0x2000] = randomBytes(3, 12);
    gaps.pieces[kFlashBase + 0x5010] = randomBytes(9000, 13);
    Image large;  // extended linear address records
    // 140000 bytes pass both 0x08010000 and 0x08020000, so the upper half of the address changes
    // twice.
    large.pieces[kFlashBase] = randomBytes(140000, 14);
    makeHex(gaps, path("gd.hex"));
    makeHex(large, path("hk.hex"));

    struct Case {
        const char *name;
        uint16_t productId;
        uint8_t eraseCode;
        std::set<uint8_t> refused;
        bool nackSync;
        const Image *image;
        const char *marker;
        const char *supplierLine;
    };
    // Product 0410 selects hk.hex and the other id gd.hex; the two images differ, so a wrong
    // choice fails the flash comparison. With Get refused the program is not told the erase
    // command and must still manage the extended one. A NACK to the sync byte counts as an answer.
    const Case cases[] = {
        {"STM chip, extended erase", 0x0414, 0x44, {}, false, &gaps, "STM32",
         "Production Id isn't : 0410, supplier: STM/GD"},
        {"HK chip, classic erase", 0x0410, 0x43, {}, false, &large, "HK32", "Production Id is: 0410, supplier: HK"},
        {"Get refused: extended erase", 0x0414, 0x44, {0x00}, false, &gaps, "STM32", "supplier: STM/GD"},
        {"sync answered by NACK", 0x0414, 0x44, {}, true, &gaps, "STM32", "Connected to board."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // Markers of both suppliers go, because one left by an earlier case would break the count
        // of exactly one below.
        fs::remove(root + "/root/HK32", ec);
        fs::remove(root + "/root/STM32", ec);
        auto o = options();
        o.productId = c.productId;
        o.eraseCode = c.eraseCode;
        o.romFaults.refusedCommands = c.refused;
        o.romFaults.nackSync = c.nackSync;
        startBoard(o);
        board->loadFlash(randomBytes(o.flashSize, 99));  // the old firmware

        const auto r = romloader({isp, "gd.hex", "hk.hex"});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(c.supplierLine), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("STM32 Verity success."), std::string::npos);
        EXPECT_NE(r.output.find("romkit finished."), std::string::npos);
        EXPECT_TRUE(board->flash() == c.image->flash(kFlashBase, o.flashSize)) << "flash differs from the HEX file";
        EXPECT_TRUE(fs::exists(root + "/root/" + c.marker));
        EXPECT_EQ(fs::exists(root + "/root/HK32") + fs::exists(root + "/root/STM32"), 1);
        // One entry into the bootloader is enough, also when the sync byte was answered by NACK.
        EXPECT_EQ(board->boots(), modes({BootMode::RomBootloader, BootMode::Firmware}));
        expectBoardReleased();
        board.reset();
    }
}

TEST_F(RomloaderTest, FailuresEndWithTheirStatusAndReleaseTheBoard)
{
    Image image;
    image.pieces[kFlashBase] = randomBytes(5000, 21);
    makeHex(image, path("gd.hex"));
    std::string damaged = readText(path("gd.hex"));
    // Searching from 1 skips the first record's colon; the character before the line end of the
    // second record is the last digit of its checksum. Flipping its low bit turns 0 into 1 or A
    // into @, so the record is wrong either way.
    damaged[damaged.find_first_of("\r\n", damaged.find(':', 1)) - 1] ^= 0x01;
    writeText(path("damaged.hex"), damaged);

    struct Case {
        const char *name;
        loadersim::RomFaults faults;
        const char *file;
        int status;
        const char *message;
        // Whether the flash must differ from the old firmware afterwards. A refused write comes
        // after a successful erase, so the flash has changed; a bad file or a refused id is found
        // before the erase.
        bool flashErased;
    };
    loadersim::RomFaults eraseRefused, writeRefused, corrupt, idRefused, silent;
    eraseRefused.refuseEraseData = true;
    writeRefused.refusedCommands = {0x31};
    // 4200 is 0x1068, hence the address 08001068 in the expected message. It lies inside the
    // 5000-byte image, so verify reads it.
    corrupt.corruptAddress = kFlashBase + 4200;
    idRefused.refusedCommands = {0x02};
    silent.silent = true;
    // In these rows 255 goes with a failed erase, write or verify, 2 with an unusable file or id,
    // and 3 with a board that does not connect.
    const Case cases[] = {
        {"erase refused", eraseRefused, "gd.hex", 255, "STM32-GlobalExErase: fail", false},
        {"write refused", writeRefused, "gd.hex", 255, "STM32-Write: command error!", true},
        {"verify mismatch", corrupt, "gd.hex", 255, "STM32-Verify: not match at 08001068:data=", true},
        {"damaged HEX file", {}, "damaged.hex", 2, "Can not open file", false},
        {"missing file", {}, "absent.hex", 2, "Can not open file", false},
        {"Get ID refused", idRefused, "gd.hex", 2, "Command-getID: command error!", false},
        {"no bootloader answers", silent, "gd.hex", 3, "Can not connect to board.", false},
    };
    const auto oldFirmware = randomBytes(options().flashSize, 98);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        silenceScale = c.faults.silent ? kScale : "1";
        auto o = options();
        o.romFaults = c.faults;
        startBoard(o);
        board->loadFlash(oldFirmware);
        const auto r = romloader({isp, c.file, "hk.hex"});
        EXPECT_EQ(r.exitCode, c.status) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("romkit finished."), std::string::npos);
        // A refused file or a failed erase leaves the old firmware whole.
        EXPECT_EQ(board->flash() != oldFirmware, c.flashErased);
        expectBoardReleased();
        board.reset();
    }
}

TEST_F(RomloaderTest, SilentBoardIsAskedSixteenTimes)
{
    silenceScale = kScale;
    auto o = options();
    o.romFaults.silent = true;
    startBoard(o);
    // gd.hex is not made in this test. Status 3 and not 2 shows that the program gives up on the
    // connection before it opens the file.
    const auto r = romloader({isp, "gd.hex", "hk.hex"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.output.find("Can not connect to board,  timed-out."), std::string::npos) << r.output;
    EXPECT_EQ(board->bytesIn(), 16u) << "four connect attempts of four sync bytes";
    // The board is reset anew for each of the four attempts, and a fifth reset returns it to its
    // firmware.
    EXPECT_EQ(board->boots(), modes({BootMode::RomBootloader, BootMode::RomBootloader, BootMode::RomBootloader,
                                     BootMode::RomBootloader, BootMode::Firmware}));
}

TEST_F(RomloaderTest, CommandLineErrorsLeaveTheLinesAlone)
{
    startBoard(options());
    auto r = romloader({"-x", isp});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("Unknown option: -x\nSyntax:  romkit [Options] <ISPFilePath>"), std::string::npos)
        << r.output;

    r = romloader({isp, "gd.hex", "hk.hex", root + "/dev/ttyS9"});
    EXPECT_EQ(r.exitCode, 255);
    EXPECT_NE(r.output.find("Serial port " + root + "/dev/ttyS9 open failed."), std::string::npos) << r.output;
    // The port is opened before the lines are touched, so a wrong port name leaves the running
    // board undisturbed.
    EXPECT_TRUE(board->boots().empty());
    EXPECT_FALSE(board->lineExported(kBootSelect));

    // Without arguments the board is still identified; there is no file.
    r = romloader({"-verbose"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("in verbose mode"), std::string::npos);
    EXPECT_NE(r.output.find("Product ID=0414"), std::string::npos) << r.output;
    // Folder and file name are both empty, which leaves just the slash between them. The id is
    // read first because it decides which file is wanted.
    EXPECT_NE(r.output.find("Can not open file /."), std::string::npos) << r.output;
}

TEST_F(RomloaderTest, StopSignalMidWriteStillReleasesTheBoard)
{
    Image image;
    image.pieces[kFlashBase] = randomBytes(40000, 41);
    makeHex(image, path("gd.hex"));
    auto o = options();
    o.pace = 1.0;  // at the wire rate the write takes about four seconds
    startBoard(o);

    tessaro::Process p;
    tessaro::ProcessOptions po;
    po.captureOutput = true;
    po.extraEnv = env();
    ASSERT_TRUE(p.start({bin("ROMLOADER_BIN"), isp, "gd.hex", "hk.hex"}, po));
    // 5000 bytes are more than the connect and erase steps send, yet well below the 40000 of the
    // image, so the signal falls inside the write.
    ASSERT_TRUE(testsupport::waitUntil([this] { return board->bytesIn() >= 5000; })) << "the write did not start";
    p.kill(SIGTERM);
    ASSERT_TRUE(p.wait(60000));
    // An exit code and a message of the program's own, not a death by the signal: it abandons the
    // write and still goes on to release the board.
    EXPECT_EQ(p.result().exitCode, 255) << p.result().output;
    EXPECT_NE(p.result().output.find("STM32Write: failed."), std::string::npos) << p.result().output;
    expectBoardReleased();
}

TEST_F(RomloaderTest, SimulatorProgramServesTheSameBoard)
{
    Image image;
    image.pieces[kFlashBase] = randomBytes(3000, 42);
    makeHex(image, path("hk.hex"));
    const std::string flashOut = root + "/../flash.bin";
    tessaro::Process sim;
    tessaro::ProcessOptions po;
    po.captureOutput = true;
    // The chip id given here is 0410, so hk.hex is the file wanted and the one made above; this
    // test makes no gd.hex.
    ASSERT_TRUE(sim.start({bin("LOADERSIM_BIN"), "--root", root, "--product-id", "0410", "--erase", "43",
                           "--flash-out", flashOut},
                          po));
    // romloader would fail at once on a port that does not exist yet.
    ASSERT_TRUE(testsupport::waitUntil([this] { return fs::exists(root + "/dev/ttyS1"); })) << "the simulator made no line";
    const auto r = romloader({isp, "gd.hex", "hk.hex"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    sim.kill(SIGTERM);
    ASSERT_TRUE(sim.wait(10000));
    // There is no board object in this test, so the resets are read from the simulator's output.
    EXPECT_NE(sim.result().output.find("boot rom-bootloader\nboot firmware\n"), std::string::npos)
        << sim.result().output;
    const std::string flash = readText(flashOut);
    const auto expected = image.flash(kFlashBase, flash.size());
    // The file is read as chars, which may be signed: without the cast 0xFF would be -1 and
    // unequal to 255.
    EXPECT_TRUE(std::equal(flash.begin(), flash.end(), expected.begin(),
                           [](char a, uint8_t b) { return uint8_t(a) == b; }));
}
