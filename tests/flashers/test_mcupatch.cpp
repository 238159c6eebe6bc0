// mcupatch: its packets in-process, and the program as a process against the
// resident-loader simulator, with the hand-over to romloader.
#include "flasher_fixture.h"

#include <algorithm>

#include "iap.h"

using namespace flashertest;
using loadersim::BootMode;
using loadersim::LoaderKind;

namespace {

constexpr unsigned kBootSelect = 39, kUpdateFlag = 41;
constexpr uint32_t kAppBase = 0x08008000;

// A packet is 1030 bytes: 0x01, the sequence number, the used length low byte first, 1024 bytes of
// payload and two of CRC. The 1030 used bytes below are unrelated to that size; they split into
// 1024 and 6, which is why the second header ends in 6, 0.
TEST(McupatchPackets, LayoutCrcAndHexText)
{
    // 1030 used bytes from one address: two packets, the second mostly fill.
    flashers::MemoryMap map(flashers::kIapBlockSize);
    std::vector<uint8_t> bytes(1030);
    bytes[1024] = '1';
    mmapPut(map, kAppBase, bytes.size(), bytes.data());
    mcupatch::fillPacket(map);
    // ASSERT, because the lines below dereference first->next and would crash on a single block.
    ASSERT_EQ(flashers::mmapBlockCount(map), 2u);
    const auto first = mcupatch::buildPacket(*map.first);
    const auto second = mcupatch::buildPacket(*map.first->next);
    EXPECT_EQ(std::vector<uint8_t>(first.begin(), first.begin() + 4), (std::vector<uint8_t>{0x01, 0, 0x00, 0x04}));
    EXPECT_EQ(std::vector<uint8_t>(second.begin(), second.begin() + 4), (std::vector<uint8_t>{0x01, 1, 6, 0}));
    EXPECT_TRUE(std::all_of(second.begin() + 4 + 6, second.end() - 2, [](uint8_t b) { return b == 0xFF; }));

    // Nine digits and 1015 bytes of fill: CRC 0x40B7, sent low byte first.
    flashers::MemoryMap digits(flashers::kIapBlockSize);
    const uint8_t nine[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    mmapPut(digits, kAppBase, 9, nine);
    mcupatch::fillPacket(digits);
    const auto p = mcupatch::buildPacket(*digits.first);
    EXPECT_EQ(digits.first->crc, 0x40B7);
    EXPECT_EQ(p[1028], 0xB7);
    EXPECT_EQ(p[1029], 0x40);

    const std::string text = mcupatch::hexText(second.data(), second.size());
    EXPECT_EQ(text.size(), 2060u);
    EXPECT_EQ(text.substr(0, 8), "01010600");
    EXPECT_EQ(text.find_first_of("\r\nabcdef"), std::string::npos);

    // The 257th block counts from 0 again.
    flashers::MemoryMap many(flashers::kIapBlockSize);
    std::vector<uint8_t> big(257 * 1024, 0x55);
    mmapPut(many, kAppBase, big.size(), big.data());
    mcupatch::fillPacket(many);
    const flashers::MemBlock *b = many.first.get();
    // 256 steps from the first block reach the 257th, whose running number 256 no longer fits the
    // one sequence byte and wraps to 0.
    for (int i = 0; i < 256; ++i)
        b = b->next.get();
    EXPECT_EQ(b->sequence, 0);
    EXPECT_EQ(b->usedLength, 1024);
}

// Runs mcupatch on freshly made HEX files: binary and text for the two forms of the resident
// loader, rom for the hand-over to romloader. A test may rewrite m_binaryHex before it calls
// mcupatch().
class McupatchTest : public FlasherTest {
protected:
    void SetUp() override
    {
        FlasherTest::SetUp();
        fs::create_symlink(bin("ROMLOADER_BIN"), path("romloader"));
        // Runs from 0x08008000 to 0x08019170, so it crosses 0x08010000 and the upper half of the
        // address changes on the way.
        binary.pieces[kAppBase] = randomBytes(70000, 31);  // more than 64 KiB
        // Block 68 covers offsets 69632 to 70655: the first piece ends in it at 70000 and this one
        // takes 70100 to 70599, which leaves 100 unused bytes between used ones.
        binary.pieces[kAppBase + 70100] = randomBytes(500, 32);  // a gap inside one block
        text.pieces[kAppBase] = randomBytes(3000, 33);
        rom.pieces[kFlashBase] = randomBytes(6000, 34);
        makeHex(binary, m_binaryHex = root + "/app-binary.hex");
        makeHex(text, path("app-text.hex"));
        makeHex(rom, path("isp-stm.hex"));
    }

    // The arguments printpanel passes: resident-loader file, ISP folder, the
    // two ROM-bootloader files and the hex-text file.
    tessaro::ProcessResult mcupatch(std::vector<std::string> extra = {})
    {
        std::vector<std::string> argv{bin("MCUPATCH_BIN"), m_binaryHex, isp, "isp-stm.hex", "isp-hk.hex",
                                      "app-text.hex"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return run(argv, env());
    }

    std::vector<uint8_t> appRegion() const
    {
        // Both iterators below must come from the same vector, hence the local copy. The 0x8000
        // bytes in front of kAppBase belong to the loader and are left out.
        const auto f = board->flash();
        return std::vector<uint8_t>(f.begin() + (kAppBase - kFlashBase), f.end());
    }

    // Holds after failed runs as well as good ones. A run that made no reset fails here, so it
    // does not suit errors found before the board is touched.
    void expectBoardReleased()
    {
        EXPECT_EQ(board->lineLevel(kUpdateFlag), 1);
        EXPECT_EQ(board->lineLevel(kBootSelect), 0);
        ASSERT_FALSE(board->boots().empty());
        EXPECT_EQ(board->boots().back(), BootMode::Firmware);
    }

    // The sign of a successful write. The file outlives the simulated board, so a test with
    // several runs must delete it in between.
    bool marker() const { return fs::exists(root + "/root/N32"); }

    Image binary, text, rom;
    const std::vector<uint8_t> oldFirmware = randomBytes(options().flashSize, 97);
    std::string m_binaryHex;
};

}  // namespace

TEST_F(McupatchTest, WritesThroughTheResidentLoaderInBothForms)
{
    struct Case {
        LoaderKind kind;
        const Image *image;
        // Text the output must hold. For the hex-text loader it is a time-out, which does not
        // spoil the run: exit code 0 is still expected.
        const char *connected;
    };
    const size_t appSize = options().flashSize - (kAppBase - kFlashBase);
    for (const Case &c : {Case{LoaderKind::Binary, &binary, "Connected to board."},
                          Case{LoaderKind::HexText, &text, " timed-out."}}) {
        SCOPED_TRACE(c.kind == LoaderKind::Binary ? "binary" : "hex text");
        std::error_code ec;
        fs::remove(root + "/root/N32", ec);
        auto o = options();
        o.residentLoader = c.kind;
        startBoard(o);
        board->loadFlash(oldFirmware);
        const auto r = mcupatch();
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(c.connected), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("STM32Write: success.\nstm32 reset\nmcukit finished."), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("send error"), std::string::npos);
        EXPECT_TRUE(marker());
        EXPECT_TRUE(appRegion() == c.image->flash(kAppBase, appSize)) << "flash differs from the HEX file";
        const auto f = board->flash();
        EXPECT_TRUE(std::equal(f.begin(), f.begin() + (kAppBase - kFlashBase), oldFirmware.begin()))
            << "the loader's own area was touched";
        EXPECT_EQ(board->boots(), modes({BootMode::ResidentLoader, BootMode::Firmware}));
        expectBoardReleased();
        board.reset();
    }
}

TEST_F(McupatchTest, ResendsRefusedPacketsAndGivesUpOnASilentBoard)
{
    auto o = options();
    // Packet 0 is refused twice and accepted at its third send, so the output shows two errors
    // before the 0th frame.
    o.loaderFaults.nackFirstSends = 2;
    startBoard(o);
    auto r = mcupatch();
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("send error. again\nsend error. again\nThe 0th frame"), std::string::npos) << r.output;
    EXPECT_TRUE(appRegion() == binary.flash(kAppBase, appRegion().size()));
    board.reset();

    std::error_code ec;
    fs::remove(root + "/root/N32", ec);
    silenceScale = kScale;  // the loader falls silent from here on
    o.loaderFaults = {};
    // Packets 0 and 1 are acknowledged; packet 2, the third, gets no answer and is sent ten times
    // before the write fails.
    o.loaderFaults.silentAfterPackets = 2;
    startBoard(o);
    r = mcupatch();
    EXPECT_EQ(r.exitCode, 255) << r.output;
    EXPECT_NE(r.output.find("The 2th frame was not acknowledged after 10 sends.\nSTM32Write: failed."),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("mcukit finished."), std::string::npos);
    EXPECT_FALSE(marker());
    expectBoardReleased();
    board.reset();

    // The end of transfer unanswered is a failed write too.
    Image small;
    // 100 bytes fit one packet, so with silence after one packet the end of transfer is the first
    // thing left unanswered.
    small.pieces[kAppBase] = randomBytes(100, 35);
    makeHex(small, m_binaryHex);
    o.loaderFaults.silentAfterPackets = 1;
    startBoard(o);
    r = mcupatch();
    EXPECT_EQ(r.exitCode, 255) << r.output;
    EXPECT_EQ(r.output.find("STM32Write: success."), std::string::npos);
    EXPECT_FALSE(marker());
    expectBoardReleased();
}

TEST_F(McupatchTest, ImageWithAGapLandsAtItsAddresses)
{
    // The loader writes packets one after the other from the application's
    // base: the gap between the two pieces must travel as 0xFF packets.
    Image gapped;
    gapped.pieces[kAppBase] = randomBytes(0x1000, 41);
    // 0x3010 is 16 bytes into block 12. The first piece fills blocks 0 to 3, so eight packets of
    // pure fill must go out for blocks 4 to 11; without them these 700 bytes would land 0x2000 too
    // low.
    gapped.pieces[kAppBase + 0x3010] = randomBytes(700, 42);
    makeHex(gapped, m_binaryHex);
    startBoard(options());
    board->loadFlash(oldFirmware);
    const auto r = mcupatch();
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const size_t appSize = options().flashSize - (kAppBase - kFlashBase);
    EXPECT_TRUE(appRegion() == gapped.flash(kAppBase, appSize)) << "flash differs from the HEX file";

    // An image spread wider than any flash is refused before its first packet.
    Image spread;
    spread.pieces[kAppBase] = randomBytes(16, 43);
    // Just 32 bytes of data, but 16 MiB apart, a gap of about 16384 packets. The refusal must go
    // by the span of the addresses, not by the amount of data.
    spread.pieces[kAppBase + 0x01000000] = randomBytes(16, 44);
    makeHex(spread, m_binaryHex);
    std::error_code ec;
    fs::remove(root + "/root/N32", ec);
    board.reset();
    startBoard(options());
    board->loadFlash(oldFirmware);
    const auto refused = mcupatch();
    EXPECT_EQ(refused.exitCode, 255);
    EXPECT_NE(refused.output.find("nothing was written"), std::string::npos) << refused.output;
    EXPECT_TRUE(board->flash() == oldFirmware);
    EXPECT_FALSE(marker());
}

TEST_F(McupatchTest, DamagedFileIsRefusedBeforeAnyPacket)
{
    std::string damaged = readText(m_binaryHex);
    // The sum still holds, 0x07 + 0xF9 = 0x100, so the reader must reject the record for its type
    // and not for its checksum. replace() throws if the end record is not found.
    damaged.replace(damaged.find(":00000001FF"), 11, ":00000007F9");  // unknown record type
    writeText(m_binaryHex, damaged);
    startBoard(options());
    board->loadFlash(oldFirmware);
    const auto r = mcupatch();
    EXPECT_EQ(r.exitCode, 255);
    EXPECT_NE(r.output.find("Can not open file " + m_binaryHex + "."), std::string::npos) << r.output;
    EXPECT_TRUE(board->flash() == oldFirmware);
    // Only sync bytes went out (a loaded machine may see one more sync try), no packet.
    EXPECT_GE(board->bytesIn(), 1u);
    EXPECT_LE(board->bytesIn(), 2u) << "only sync bytes went out";
    EXPECT_FALSE(marker());
    expectBoardReleased();
}

TEST_F(McupatchTest, HandsOverToRomloaderWhenNoLoaderAnswers)
{
    silenceScale = kScale;  // no resident loader answers
    struct Case {
        const char *name;
        bool romSilent;
        bool romloaderPresent;
        const char *outcome;
    };
    // The missing program comes last because its link is not put back. The ROM bootloader would
    // answer in that case, so the failure comes from the absent program alone.
    for (const Case &c : {Case{"romloader repairs", false, true, "ISP update success"},
                          Case{"ROM silent too", true, true, "ISP update failed"},
                          Case{"romloader missing", false, false, "ISP update failed"}}) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        if (!c.romloaderPresent)
            fs::remove(path("romloader"), ec);
        auto o = options();
        o.residentLoader = LoaderKind::None;
        o.romFaults.silent = c.romSilent;
        startBoard(o);
        board->loadFlash(oldFirmware);
        const auto r = mcupatch();
        // 255 even when romloader repairs the board, since the application file itself was not
        // written; the marker stays away for the same reason.
        EXPECT_EQ(r.exitCode, 255);
        EXPECT_NE(r.output.find("mcupatch: Can not connect to board.\nTry to use romloader."), std::string::npos)
            << r.output;
        EXPECT_NE(r.output.find(c.outcome), std::string::npos) << r.output;
        EXPECT_FALSE(marker());
        if (!c.romSilent && c.romloaderPresent) {
            EXPECT_NE(r.output.find("ispHexPath : " + isp + "\nispGDHexName : isp-stm.hex"), std::string::npos);
            EXPECT_TRUE(board->flash() == rom.flash(kFlashBase, o.flashSize));
            // With no resident loader the first two resets just start the firmware; the last two
            // are the pair a successful romloader run makes on its own.
            EXPECT_EQ(board->boots(), modes({BootMode::Firmware, BootMode::Firmware, BootMode::RomBootloader,
                                             BootMode::Firmware}));
        }
        expectBoardReleased();
        board.reset();
    }
}

TEST_F(McupatchTest, CommandLineAndPortErrors)
{
    startBoard(options());
    auto r = mcupatch({"-force"});
    EXPECT_EQ(r.exitCode, 255);
    EXPECT_NE(r.output.find("Unknown option: -force\nSyntax:  romkit [Options] <file>"), std::string::npos)
        << r.output;
    EXPECT_FALSE(board->lineExported(kUpdateFlag));
    EXPECT_TRUE(board->boots().empty());

    // A rate that is not a number is no error: 115200 is used, and the run fails on the port,
    // which does not exist.
    r = mcupatch({root + "/dev/ttyS7", "not-a-rate", "-verbose"});
    EXPECT_EQ(r.exitCode, 255);
    EXPECT_NE(r.output.find("portName: " + root + "/dev/ttyS7\nbaudrate: 115200"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\tin verbose mode"), std::string::npos);
    EXPECT_NE(r.output.find("Serial port " + root + "/dev/ttyS7 open failed."), std::string::npos);
    // Unlike romloader, this program does reset the board in a run whose port will not open, so
    // the release is checked here too.
    expectBoardReleased();
}
