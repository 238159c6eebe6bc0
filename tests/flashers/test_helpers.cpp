// Flasher helpers: HEX reader on files made by objcopy and srec_cat, block
// map, CRC-16, serial port on a pseudo-terminal, sysfs GPIO lines.
#include "flasher_fixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <poll.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

#include "flashers/crc16.h"
#include "flashers/gpio.h"
#include "flashers/hexfile.h"
#include "flashers/memmap.h"
#include "flashers/serial.h"
#include "loadersim/protocols.h"
#include "platform/timescale.h"
#include "simcore/pty.h"

using namespace flashertest;
using namespace flashers;

namespace {

// The map's used bytes laid over 0xFF from base, size bytes.
std::vector<uint8_t> flatten(const MemoryMap &map, uint32_t base, size_t size)
{
    std::vector<uint8_t> f(size, 0xFF);
    // A block's data is as long as the block itself, but only its first end minus start bytes were
    // ever put there. Just that part is copied, so a hole between blocks stays 0xFF in the result
    // and can be compared with what Image::flash gives for the same range.
    for (const MemBlock *b = map.first.get(); b != nullptr; b = b->next.get()) {
        EXPECT_GE(b->start, base);
        EXPECT_LE(b->end, base + size);
        std::copy(b->data.begin(), b->data.begin() + (b->end - b->start), f.begin() + (b->start - base));
        // Past the used part a block holds the erased fill.
        EXPECT_TRUE(std::all_of(b->data.begin() + (b->end - b->start), b->data.end(),
                                [](uint8_t x) { return x == 0xFF; }));
    }
    return f;
}

// Lowers the hex digits of the whole text. The lambda takes unsigned char because std::tolower is
// undefined for negative values other than EOF.
std::string lowerCase(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Ends a record with CR LF and adds an empty CR LF line after it. A CR already present in the
// input is copied through, so such a line gets one CR more.
std::string crlfWithBlankLines(const std::string &s)
{
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += "\r\n\r\n";
        else
            out += c;
    }
    return out;
}

// Replaces the n-th record (0-based) with text.
std::string replaceRecord(const std::string &s, size_t n, const std::string &record)
{
    size_t begin = 0;
    // Each find moves begin to the start of the next line. The text must have more than n lines:
    // past the last newline, find gives npos and adding 1 wraps back to 0.
    for (size_t i = 0; i < n; ++i)
        begin = s.find('\n', begin) + 1;
    // The newline itself stays in the text, so the new record needs no line end of its own.
    const size_t end = s.find('\n', begin);
    return s.substr(0, begin) + record + s.substr(end);
}

// Makes one Intel HEX record, without a line end and with a correct checksum, so that a refusal is
// due to the record's type or length and not its sum. For example, type 0x04, address 0 and the
// single byte 0x08 give ":0100000408F3": 1 + 4 + 8 is 0x0D, and its negative is 0xF3.
std::string record(uint8_t type, uint16_t address, const std::vector<uint8_t> &data)
{
    uint8_t sum = uint8_t(data.size() + (address >> 8) + (address & 0xFF) + type);
    char buf[16];
    std::snprintf(buf, sizeof buf, ":%02X%04X%02X", unsigned(data.size()), address, type);
    std::string r = buf;
    for (uint8_t b : data) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        r += buf;
        sum = uint8_t(sum + b);
    }
    // The checksum is the two's complement of the sum, so all bytes of a record add up to 0 modulo
    // 256. The cast is needed because the minus works on int, which would otherwise print as eight
    // digits.
    std::snprintf(buf, sizeof buf, "%02X", uint8_t(-sum));
    return r + buf;
}

class HexReaderTest : public FlasherTest {};

}  // namespace

TEST_F(HexReaderTest, ReadsToolMadeFilesAndRefusesDamagedOnes)
{
    const uint32_t base = kFlashBase;
    Image single;
    single.pieces[base] = randomBytes(1000, 1);
    // The second piece starts inside the first piece's 4096-byte block, so the gap from 300 to
    // 0x400 lies within a block. The third, at 0x3000, needs a new block, leaves a hole between
    // blocks, and with 5000 bytes spills into one more.
    Image gaps;
    gaps.pieces[base] = randomBytes(300, 2);
    gaps.pieces[base + 0x400] = randomBytes(200, 3);
    gaps.pieces[base + 0x3000] = randomBytes(5000, 4);
    Image large;  // more than 64 KiB: extended linear address records
    large.pieces[base] = randomBytes(150000, 5);
    Image lowAddress;  // objcopy writes extended segment records below 1 MiB
    // The piece runs from 0x18000 to 0x29170, so it crosses a 64 KiB limit and one segment record
    // cannot cover it.
    lowAddress.pieces[0x18000] = randomBytes(70000, 6);

    makeHex(single, path("single.hex"));
    makeHex(gaps, path("gaps.hex"));
    makeHex(large, path("large.hex"));
    makeHex(lowAddress, path("segment.hex"));
    const std::string text = readText(path("single.hex"));
    // Makes sure that the tools really wrote the two kinds of address record, type 04 and type 02;
    // otherwise the cases below would pass without exercising them.
    ASSERT_NE(readText(path("large.hex")).find(":02000004"), std::string::npos);
    ASSERT_NE(readText(path("segment.hex")).find(":02000002"), std::string::npos);

    writeText(path("lower.hex"), lowerCase(text));
    writeText(path("crlf.hex"), crlfWithBlankLines(text));
    std::string badSum = text;
    // The search for ':' starts at 1 to skip the colon of the first record. From the second colon,
    // the first line-end character is found, and the one before it is the last checksum digit.
    const size_t digit = badSum.find_first_of("\r\n", badSum.find(':', 1)) - 1;  // checksum of record 2
    // The digit is swapped for another valid hex digit, so the record still parses and only its
    // sum is off.
    badSum[digit] = badSum[digit] == '0' ? '1' : '0';
    writeText(path("badsum.hex"), badSum);
    writeText(path("badtype.hex"), replaceRecord(text, 3, record(0x07, 0x0030, {1, 2, 3})));
    writeText(path("truncated.hex"), text.substr(0, text.size() / 2));
    // All data records are whole here; just the end-of-file record is gone.
    writeText(path("noeof.hex"), text.substr(0, text.find(":00000001FF")));
    writeText(path("garbage.hex"), replaceRecord(text, 4, "this is not a record"));
    writeText(path("notahex.hex"), "firmware 2.1.0\n" + text);
    // An extended linear address record carries two data bytes. This one has a single byte and a
    // correct checksum, so its length is the only thing to object to.
    writeText(path("badlength.hex"), replaceRecord(text, 0, record(0x04, 0, {0x08})));

    struct Case {
        const char *file;
        const Image *image;  // nullptr: the file must be refused
    };
    // The file missing.hex is never written: a file that cannot be opened must be reported through
    // the same return value and text as a damaged one.
    const Case cases[] = {
        {"single.hex", &single},     {"gaps.hex", &gaps},         {"large.hex", &large},
        {"segment.hex", &lowAddress}, {"lower.hex", &single},      {"crlf.hex", &single},
        {"badsum.hex", nullptr},     {"badtype.hex", nullptr},    {"truncated.hex", nullptr},
        {"noeof.hex", nullptr},      {"garbage.hex", nullptr},    {"notahex.hex", nullptr},
        {"badlength.hex", nullptr},  {"missing.hex", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        MemoryMap map(kRomBlockSize);
        std::string why;
        const bool ok = readHexFile(path(c.file), map, &why);
        if (c.image == nullptr) {
            EXPECT_FALSE(ok);
            EXPECT_FALSE(why.empty());
            EXPECT_EQ(map.first, nullptr) << "a refused file leaves no image";
            continue;
        }
        ASSERT_TRUE(ok) << why;
        // The pieces are ordered by address, so the first gives the low end and the last gives the
        // high end. For the gaps image the size is 0x3000 + 5000 = 17288 bytes.
        const uint32_t lo = c.image->pieces.begin()->first;
        const auto &last = *c.image->pieces.rbegin();
        const size_t size = last.first + last.second.size() - lo;
        EXPECT_EQ(flatten(map, lo, size), c.image->flash(lo, size));
    }
}

TEST(BlockMap, BlocksStartAtTheirFirstByteAndSpillOver)
{
    const uint32_t a = 0x08000000;
    const auto bytes = randomBytes(8192, 7);
    struct Case {
        uint32_t firstOffset;
        std::vector<uint32_t> starts;
    };
    // Blocks are not aligned to multiples of 4096: data beginning at offset 16 fills its first
    // block up to 4112, and the next one starts there.
    for (const Case &c : {Case{0, {a, a + 4096}}, Case{16, {a + 16, a + 4112}}}) {
        MemoryMap map(kRomBlockSize);
        for (uint32_t off = c.firstOffset; off < 8192; off += 16)
            mmapPut(map, a + off, 16, bytes.data() + off);
        std::vector<uint32_t> starts;
        for (const MemBlock *b = map.first.get(); b != nullptr; b = b->next.get())
            starts.push_back(b->start);
        EXPECT_EQ(starts, c.starts);
    }

    // A record across the block's limit: the rest starts the next block.
    MemoryMap map(kRomBlockSize);
    // One byte is enough to open the block, which then spans a to a + 4096.
    mmapPut(map, a, 1, bytes.data());
    testing::internal::CaptureStdout();
    // Eight bytes fit below a + 4096 and eight go to the next block, yet the return value counts
    // all 16.
    EXPECT_EQ(mmapPut(map, a + 4088, 16, bytes.data()), 16u);
    // The text is compared exactly, spelling included; nlen is the part that still fitted into the
    // first block.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "recusive, len=16, nlen=8\n");
    ASSERT_EQ(mmapBlockCount(map), 2u);
    EXPECT_EQ(map.first->end, a + 4096);
    EXPECT_EQ(map.first->next->start, a + 4096);
    EXPECT_EQ(map.first->next->end, a + 4104);
    EXPECT_EQ(map.first->data[1], 0xFF) << "the gap stays erased";

    // Records out of order do not cut the block short.
    MemoryMap back(kRomBlockSize);
    mmapPut(back, a, 16, bytes.data());
    mmapPut(back, a + 32, 16, bytes.data() + 32);
    mmapPut(back, a + 16, 16, bytes.data() + 16);
    // The end is the highest address reached, 32 + 16 = 48, and not that of the latest put, which
    // would be 32.
    EXPECT_EQ(back.first->end, a + 48);
    mmapDelete(back);
    EXPECT_EQ(back.first, nullptr);
}

TEST(BlockMap, ContiguousLayoutFillsGapsFromTheLowestAddress)
{
    const uint32_t a = 0x08003000;
    const auto bytes = randomBytes(64, 9);
    MemoryMap map(kIapBlockSize);
    mmapPut(map, a + 0x2010, 32, bytes.data() + 32);  // out of order: the higher piece first
    mmapPut(map, a, 32, bytes.data());
    // The second argument limits the span: 0x2030 bytes pass under 1 MiB, while the two bytes 2
    // MiB apart below are refused.
    ASSERT_TRUE(mmapMakeContiguous(map, 1 << 20));
    std::vector<uint32_t> starts;
    for (const MemBlock *b = map.first.get(); b != nullptr; b = b->next.get())
        starts.push_back(b->start);
    // Nine blocks in steps of 0x400, with the empty ones between the two pieces filled in. The
    // higher piece, put at a + 0x2010, ends up at offset 0x10 of the ninth.
    EXPECT_EQ(starts, (std::vector<uint32_t>{a, a + 0x400, a + 0x800, a + 0xC00, a + 0x1000, a + 0x1400,
                                             a + 0x1800, a + 0x1C00, a + 0x2000}));
    const MemBlock *last = map.first.get();
    while (last->next)
        last = last->next.get();
    EXPECT_EQ(last->end, a + 0x2030);
    EXPECT_EQ(last->data[0x0F], 0xFF);
    EXPECT_TRUE(std::equal(bytes.begin() + 32, bytes.end(), last->data.begin() + 0x10));
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 32, map.first->data.begin()));
    EXPECT_EQ(map.first->next->data[5], 0xFF);

    MemoryMap wide(kIapBlockSize);
    mmapPut(wide, a, 1, bytes.data());
    mmapPut(wide, a + 0x200000, 1, bytes.data());
    EXPECT_FALSE(mmapMakeContiguous(wide, 1 << 20));
    EXPECT_EQ(mmapBlockCount(wide), 2u) << "a refused map is left as it was";
}

TEST(Crc16, CheckValuesOfTheLoaderPackets)
{
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // This is the well-known check value of CRC-16/XMODEM: polynomial 0x1021, starting from 0.
    EXPECT_EQ(crc16(digits, sizeof digits), 0x31C3);
    // A short packet is padded with 0xFF to 1024 bytes and the CRC covers the padding too. The
    // resident-loader session at the end of the file sends this same sum, low byte first.
    std::vector<uint8_t> block(1024, 0xFF);
    std::copy(digits, digits + 9, block.begin());
    EXPECT_EQ(crc16(block.data(), block.size()), 0x40B7);
}

TEST(SerialPort, RawEvenParityAttributes)
{
    struct Case {
        int baud;
        speed_t speed;
        const SerialSettings *settings;
    };
    // The last case asks for 300 baud and expects B19200: that rate is not carried over, but
    // replaced by a fallback.
    for (const Case &c : {Case{115200, B115200, &kRomloaderSerial}, Case{9600, B9600, &kMcupatchSerial},
                          Case{300, B19200, &kMcupatchSerial}}) {
        SCOPED_TRACE(c.baud);
        struct termios t {};
        // The structure starts out in cooked mode, so the checks below prove that these flags are
        // cleared and not merely absent.
        t.c_lflag = ICANON | ECHO | ISIG;
        t.c_iflag = ICRNL | IXON;
        t.c_oflag = OPOST;
        makeRawAttributes(t, c.baud, 8, 'E', 1, *c.settings);
        EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
        EXPECT_TRUE(t.c_cflag & PARENB);
        EXPECT_FALSE(t.c_cflag & PARODD);
        EXPECT_FALSE(t.c_cflag & CSTOPB);
        EXPECT_FALSE(t.c_cflag & CRTSCTS);
        EXPECT_TRUE((t.c_cflag & (CREAD | CLOCAL)) == (CREAD | CLOCAL));
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
        EXPECT_EQ(t.c_iflag & (ICRNL | IXON), 0u);
        EXPECT_EQ(t.c_oflag & OPOST, 0u);
        // With VMIN at 0, a read returns once VTIME tenths of a second pass without input, instead
        // of blocking until a byte comes.
        EXPECT_EQ(t.c_cc[VMIN], 0);
        EXPECT_EQ(t.c_cc[VTIME], c.settings->vtimeTenths);
        EXPECT_EQ(cfgetospeed(&t), c.speed);
        EXPECT_EQ(cfgetispeed(&t), c.speed);
    }
}

class SerialPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.open()) << pty.errorText();
        fd = serialOpen(pty.slavePath(), 115200, 8, 'E', 1, kMcupatchSerial);
        ASSERT_GT(fd, 0);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when fd may still be -1.
        if (fd > 0)
            serialClose(fd);
    }
    simcore::PseudoTerminal pty;
    int fd = -1;
    // Both scales are members, so they are in force before SetUp opens the port and are undone
    // after TearDown.
    tessaro::ScopedTimeScale scale{0.05};
    tessaro::ScopedSilenceScale silence{0.1};  // the tests of the wait itself: 5 s -> 500 ms
};

TEST_F(SerialPty, OpensRawAtTheRate)
{
    // A pseudo-terminal keeps the rate and the raw mode but drops parity, so
    // the settings are checked by reading them back.
    struct termios t {};
    ASSERT_EQ(tcgetattr(fd, &t), 0);
    EXPECT_EQ(cfgetospeed(&t), speed_t(B115200));
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);
    // 50 tenths are the full 5 s: the scales set by the fixture do not shorten the attribute on
    // the line.
    EXPECT_EQ(t.c_cc[VTIME], 50);
    EXPECT_EQ(serialOpen("/nonexistent/tty", 115200, 8, 'E', 1, kMcupatchSerial), -1);
}

TEST_F(SerialPty, ReadWaitsPerByteAndTimesOut)
{
    uint8_t buf[4];
    EXPECT_EQ(serialRead(fd, buf, 1, kMcupatchSerial), kReadTimedOut);

    // Bytes that trickle in, each inside the wait limit, all count.
    std::thread writer([this] {
        // The gaps of 100 ms stay well inside the 500 ms limit, so the read must go on until it
        // has all four bytes.
        for (uint8_t b : {1, 2, 3, 4}) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            simcore::writeAll(pty.masterFd(), &b, 1);
        }
    });
    EXPECT_EQ(serialRead(fd, buf, 4, kMcupatchSerial), kReadOk);
    // The checks before this are EXPECTs, which do not leave the function, so the join is reached;
    // destroying a thread that is still joinable would end the process.
    writer.join();
    EXPECT_EQ(std::vector<uint8_t>(buf, buf + 4), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST_F(SerialPty, FlushKeepsWrittenBytesAndDropsStaleInput)
{
    simcore::writeAll(pty.masterFd(), "stale", 5);
    // The stale bytes wait in the line's input before the flush.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        // Flushing before all five bytes have arrived would let late ones in afterwards, and they
        // would look like input that survived.
        int queued = 0;
        return ::ioctl(fd, FIONREAD, &queued) == 0 && queued == 5;
    }));
    const uint8_t sync = 0x7F;
    // The byte is written before the flush, so a flush that also emptied the output could lose it.
    ASSERT_EQ(serialWrite(fd, &sync, 1), 1);
    serialFlush(fd);
    uint8_t got = 0;
    // The poll puts a limit of one second on the wait, so a lost byte fails the test instead of
    // blocking the read.
    struct pollfd p {pty.masterFd(), POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 1000), 1) << "the sync byte was discarded";
    ASSERT_EQ(::read(pty.masterFd(), &got, 1), 1);
    EXPECT_EQ(got, sync);
    uint8_t buf[1];
    EXPECT_EQ(serialRead(fd, buf, 1, kMcupatchSerial), kReadTimedOut) << "stale input survived";
}

TEST_F(FlasherTest, GpioLinesThroughSysfs)
{
    startBoard(options());  // acts as the kernel on export and unexport
    // The GPIO helpers run inside this process, so the root is set in its own environment and
    // removed again at the end; the flashers, run as processes, get it through env().
    ASSERT_EQ(::setenv("TESSARO_ROOT", root.c_str(), 1), 0);
    EXPECT_FALSE(gpio_exported(kResetLine));

    EXPECT_EQ(gpio_out(kResetLine, 0), 0);
    EXPECT_TRUE(gpio_exported(kResetLine));
    EXPECT_EQ(board->lineLevel(kResetLine), 0);
    EXPECT_EQ(gpio_set_value(kResetLine, 1), 0);
    EXPECT_EQ(board->lineLevel(kResetLine), 1);

    // A value other than 0 and 1: exported and set to output, value untouched.
    EXPECT_EQ(gpio_out(kBootSelectLine, 2), kGpioInvalid);
    EXPECT_TRUE(gpio_exported(kBootSelectLine));
    EXPECT_EQ(readText(root + "/sys/class/gpio/gpio39/direction"), "out\n");
    EXPECT_EQ(board->lineLevel(kBootSelectLine), 0);
    EXPECT_EQ(gpio_set_value(kBootSelectLine, 7), kGpioInvalid);

    EXPECT_EQ(gpio_unexport(kResetLine), 0);
    // The simulated kernel takes the line back at its next look at the files.
    EXPECT_TRUE(testsupport::waitUntil([] { return !gpio_exported(kResetLine); }));
    EXPECT_EQ(board->lineLevel(kResetLine), 1) << "a released line keeps its level";
    ::unsetenv("TESSARO_ROOT");
}

TEST_F(FlasherTest, AResetPulseShorterThanTheBoardsLookStillRebootsItOnce)
{
    // A pulse over before the simulated chip's thread next runs must still
    // reboot it, once, as a real chip would.
    startBoard(options());
    ASSERT_EQ(::setenv("TESSARO_ROOT", root.c_str(), 1), 0);
    // The line is driven high and the boots are counted before the pulse, so the count below is
    // due to the pulse alone.
    EXPECT_EQ(gpio_out(kResetLine, 1), 0);
    const size_t before = board->boots().size();
    EXPECT_EQ(gpio_set_value(kResetLine, 0), 0);  // back to back: no sample between them
    EXPECT_EQ(gpio_set_value(kResetLine, 1), 0);
    // However late the board's thread runs: the bound only ends a failed test.
    for (int i = 0; i < 30000 && board->boots().size() == before; ++i)
        ::usleep(2000);
    ASSERT_EQ(board->boots().size(), before + 1);
    // The boot-select line was not driven in this test, so the chip is expected to start its
    // firmware and not a loader.
    EXPECT_EQ(board->boots().back(), loadersim::BootMode::Firmware);
    ::usleep(20000);  // ten more looks at the line
    EXPECT_EQ(board->boots().size(), before + 1) << "one pulse, one boot";
    ::unsetenv("TESSARO_ROOT");
}

TEST(LoaderSimulators, AnswerTheSameHoweverTheInputIsSplit)
{
    // A ROM-bootloader session: sync, Get, write 4 bytes, read them back.
    const std::vector<uint8_t> rom = {0x7F, 0x00, 0xFF, 0x31, 0xCE, 0x08, 0x00, 0x00, 0x10, 0x18, 0x03,
                                      0xDE, 0xAD, 0xBE, 0xEF, 0x03 ^ 0xDE ^ 0xAD ^ 0xBE ^ 0xEF,
                                      0x11, 0xEE, 0x08, 0x00, 0x00, 0x10, 0x18, 0x03, 0xFC};
    // A resident-loader session in hex text: sync, one packet, the end.
    flashers::MemoryMap map(kIapBlockSize);
    const uint8_t nine[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    mmapPut(map, 0x08008000, 9, nine);
    std::string text = "CC4D01000900";
    // Appends the digits 1 to 9 as hex text, "31" to "39".
    for (size_t i = 0; i < 9; ++i)
        text += "3" + std::to_string(i + 1);
    // Nine digits and 1015 bytes of 0xFF make the 1024-byte block, two characters to a byte. B740
    // is its CRC 0x40B7, low byte first, and 04 ends the session.
    text += std::string(1015 * 2, 'F') + "B740" + "04";

    // Steps of 1, 3 and 7 cut commands, and the two characters of a hex byte, at odd places; 4096
    // exceeds both inputs and feeds each in one call.
    for (size_t step : {size_t(1), size_t(3), size_t(7), size_t(4096)}) {
        SCOPED_TRACE(step);
        // New flash and loaders for each step, so nothing written or half parsed carries over from
        // the previous one.
        loadersim::Flash romFlash(0x08000000, 64 * 1024), iapFlash(0x08000000, 64 * 1024);
        loadersim::RomBootloader bootloader(romFlash, 0x0414, 0x44, {});
        loadersim::ResidentLoader loader(iapFlash, 0x08008000, true, {});
        loadersim::Bytes romOut, iapOut;
        for (size_t i = 0; i < rom.size(); i += step)
            bootloader.feed(rom.data() + i, std::min(step, rom.size() - i), romOut);
        for (size_t i = 0; i < text.size(); i += step)
            loader.feed(reinterpret_cast<const uint8_t *>(text.data()) + i, std::min(step, text.size() - i), iapOut);

        // Two acknowledgements answer the sync and the Get command. Then 11 is one less than the
        // 12 bytes that follow, a version and eleven command codes, closed by another 0x79. Write
        // and read take three acknowledgements each, and the four bytes read back come last.
        std::vector<uint8_t> expectRom = {0x79, 0x79, 11, 0x31, 0x00, 0x01, 0x02, 0x11, 0x21, 0x31, 0x44,
                                          0x63, 0x73, 0x82, 0x92, 0x79, 0x79, 0x79, 0x79,
                                          0x79, 0x79, 0x79, 0xDE, 0xAD, 0xBE, 0xEF};
        EXPECT_EQ(romOut, expectRom);
        // One 0x06 each for the sync, the packet and the end.
        EXPECT_EQ(iapOut, (loadersim::Bytes{0x06, 0x06, 0x06}));
        EXPECT_TRUE(loader.finished());
        EXPECT_EQ(std::string(iapFlash.bytes.begin() + 0x8000, iapFlash.bytes.begin() + 0x8009), "123456789");
    }
}
