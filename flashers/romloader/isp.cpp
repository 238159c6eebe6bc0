// USART ROM-bootloader protocol module of romloader.
#include "isp.h"

#include <cstdio>
#include <unistd.h>
#include <vector>

#include "flashers/board.h"
#include "flashers/gpio.h"
#include "flashers/serial.h"

namespace romloader {

using namespace flashers;

// State of the one connection: stm32Init sets fd, stm32CmdGet fills the command list that
// stm32Erase consults, and stm32GetID fills the ID bytes.
Board board;

namespace {

constexpr int kConnectAttempts = 4;
constexpr int kSyncTries = 4;
constexpr int kBootSelectSettleMs = 2;

int readBytes(uint8_t *buffer, size_t len) { return serialRead(board.fd, buffer, len, kRomloaderSerial); }

int writeBytes(const uint8_t *bytes, size_t len) { return serialWrite(board.fd, bytes, len) < 0 ? -1 : 0; }

// 0 on ACK; -1 on NACK, another byte or no answer.
int waitAck()
{
    uint8_t c = 0;
    if (readBytes(&c, 1) != kReadOk)
        return -1;
    return c == kAck ? 0 : -1;
}

// Discards stale input, sends the code and its complement, waits for ACK.
int sendCommand(uint8_t code)
{
    serialFlush(board.fd);
    // XOR with 0xFF gives the complement, so Write Memory 0x31 goes out as 0x31 0xCE.
    const uint8_t bytes[2] = {code, uint8_t(code ^ 0xFF)};
    if (writeBytes(bytes, 2) != 0)
        return -1;
    return waitAck();
}

int sendAddress(uint32_t address)
{
    // The address goes out high byte first, followed by the XOR of its four bytes: 0x08000400
    // becomes 08 00 04 00 with checksum 0C.
    uint8_t bytes[5] = {uint8_t(address >> 24), uint8_t(address >> 16), uint8_t(address >> 8), uint8_t(address), 0};
    bytes[4] = uint8_t(bytes[0] ^ bytes[1] ^ bytes[2] ^ bytes[3]);
    if (writeBytes(bytes, 5) != 0)
        return -1;
    return waitAck();
}

// Reads the count byte N and N + 1 bytes into out (at most max).
int readCounted(uint8_t *out, size_t max, size_t &count)
{
    // The count byte is one less than the number of bytes that follow, so 0x01 announces two. The
    // ACK that closes the reply is left for the caller to read.
    uint8_t n = 0;
    if (readBytes(&n, 1) != kReadOk)
        return -1;
    if (size_t(n) + 1 > max)
        return -1;  // more than the board record holds: a protocol error
    count = size_t(n) + 1;
    return readBytes(out, count) == kReadOk ? 0 : -1;
}

}  // namespace

// Returns 0 once synchronised, kPortOpenFailed before any GPIO line is touched, or -1 with the
// port closed again. After -1 the boot-select line may still be high, and the caller has to lower
// it and reset the board.
int stm32Init(const std::string &device, int baud)
{
    board.fd = serialOpen(device, baud, 8, 'E', 1, kRomloaderSerial);
    if (board.fd <= 0) {
        std::printf("Serial port %s open failed.\n", device.c_str());
        board.fd = -1;
        return kPortOpenFailed;
    }
    std::printf("Serial port %s open.\n", device.c_str());
    for (int attempt = 0; attempt < kConnectAttempts && !stopRequested(); ++attempt) {
        // The line must be high before the reset, because the chip picks between its ROM
        // bootloader and its firmware as it comes out of reset. It is set anew for each attempt.
        gpio_out(kBootSelectLine, 1);
        ::usleep(kBootSelectSettleMs * 1000);
        std::printf("Reboot board to isp.\n");
        stm32Reboot();
        if (stm32Sync() == 0)
            return 0;
    }
    stm32Close();
    return -1;
}

int stm32Sync()
{
    int last = kReadOk;
    for (int i = 0; i < kSyncTries && !stopRequested(); ++i) {
        printNow(".");
        // Stale input goes before the byte is sent, and the byte is left to
        // drain: flushing after the write could discard it unsent.
        serialFlush(board.fd);
        // The sync byte travels alone, without the complement that sendCommand adds to a command
        // code.
        const uint8_t sync = STM32_INIT;
        if (writeBytes(&sync, 1) != 0) {
            last = kReadFailed;
            continue;
        }
        ::tcdrain(board.fd);
        uint8_t c = 0;
        last = readBytes(&c, 1);
        // ACK, or NACK from a bootloader that was synchronised already.
        if (last == kReadOk && (c == kAck || c == kNack)) {
            std::printf("\nConnected to board.\n");
            return 0;
        }
    }
    std::printf("\nCan not connect to board, %s\n", last == kReadFailed ? " failed." : " timed-out.");
    return -1;
}

// The first reply byte is the version and the rest are command codes: a count byte of 11 means 12
// bytes, hence 11 codes. The buffer has one byte more than kMaxCommandCodes to make room for the
// version.
int stm32CmdGet()
{
    uint8_t reply[kMaxCommandCodes + 1];
    size_t count = 0;
    if (sendCommand(kCmdGet) != 0 || readCounted(reply, sizeof reply, count) != 0 || waitAck() != 0) {
        // With no codes on record, stm32Erase falls back to the extended erase.
        board.commandCount = 0;
        std::printf("STM32-Get: command error!\n");
        return -1;
    }
    board.version = reply[0];
    board.commandCount = count - 1;
    for (size_t i = 1; i < count; ++i)
        board.commands[i - 1] = reply[i];
    return 0;
}

// The reply has a fixed length of three bytes and no count byte. The version holds one digit in
// each half, so 0x31 prints as 3.1. Nothing is stored in board.
int stm32GetVersion()
{
    uint8_t reply[3];
    if (sendCommand(kCmdGetVersion) != 0 || readBytes(reply, 3) != kReadOk || waitAck() != 0) {
        std::printf("STM32-GetVersion: command error!\n");
        return -1;
    }
    std::printf("Bootloader version: %x.%x\n", reply[0] >> 4, reply[0] & 0x0F);
    std::printf("%02X-%02X\n", reply[1], reply[2]);
    return 0;
}

// Fills first and second before the closing ACK is checked, so they may have changed even when -1
// is returned; use them only after 0.
int stm32GetID(uint8_t &first, uint8_t &second)
{
    size_t count = 0;
    if (sendCommand(kCmdGetId) != 0 || readCounted(board.id, sizeof board.id, count) != 0) {
        board.idCount = 0;
        std::printf("Command-getID: command error!\n");
        return -1;
    }
    board.idCount = count;
    std::printf("Product ID=");
    for (size_t i = 0; i < count; ++i)
        std::printf("%02X", board.id[i]);
    std::printf("\n");
    first = board.id[0];
    // A one-byte ID leaves nothing for the second half, which then reads as 0.
    second = count > 1 ? board.id[1] : 0;
    if (waitAck() != 0) {
        std::printf("Command-getID: command error!\n");
        return -1;
    }
    return 0;
}

// Takes 1 to 256 bytes and passes through three ACKs, for command, address and length, before the
// data arrives. No ACK follows the data. After a failure the buffer may be partly filled.
int stm32Read(uint8_t *buffer, size_t len, uint32_t address)
{
    if (len == 0 || len > kMaxChunk)
        return -1;
    if (sendCommand(kCmdReadMemory) != 0) {
        std::printf("STM32-Read: command error!\n");
        return -1;
    }
    if (sendAddress(address) != 0) {
        std::printf("STM32-Read: address error!\n");
        return -1;
    }
    serialFlush(board.fd);
    // Length minus one fits a full chunk into a byte: 256 is sent as 0xFF with complement 0x00.
    const uint8_t n = uint8_t(len - 1);
    const uint8_t length[2] = {n, uint8_t(n ^ 0xFF)};
    if (writeBytes(length, 2) != 0 || waitAck() != 0) {
        std::printf("STM32-Read: length error!\n");
        return -1;
    }
    if (readBytes(buffer, len) != kReadOk) {
        std::printf("STM32-Read: data error!\n");
        return -1;
    }
    return 0;
}

int stm32Erase()
{
    // The seventh code Get lists is the erase command the bootloader speaks.
    constexpr size_t kEraseCodeIndex = 6;
    // The count is tested first, so an entry that the last Get did not deliver is never compared.
    // Run stm32CmdGet before this, or the extended form is chosen.
    const bool classic = board.commandCount > kEraseCodeIndex && board.commands[kEraseCodeIndex] == kCmdErase;
    if (classic) {
        if (sendCommand(kCmdErase) != 0) {
            std::printf("STM32-Erase: fail\n");
            return -1;
        }
        serialFlush(board.fd);
        const uint8_t global[2] = {0xFF, 0x00};
        if (writeBytes(global, 2) != 0 || waitAck() != 0) {
            std::printf("STM32-GlobalErase: fail\n");
            return -1;
        }
    } else {
        if (sendCommand(kCmdExtendedErase) != 0) {
            std::printf("STM32-ExErase: fail\n");
            return -1;
        }
        // The code 0xFFFF asks for a mass erase, and the last byte is its checksum: 0xFF ^ 0xFF =
        // 0x00.
        const uint8_t mass[3] = {0xFF, 0xFF, 0x00};
        if (writeBytes(mass, 3) != 0 || waitAck() != 0) {
            std::printf("STM32-GlobalExErase: fail\n");
            return -1;
        }
    }
    std::printf("STM32-Erase: OK\n");
    return 0;
}

namespace {

// len must be 1 to 256, as 0 would wrap the count byte to 0xFF. The checksum covers the count and
// the data: for 01 02 03 04 the frame is 03 01 02 03 04 07.
int writeChunk(uint32_t address, const uint8_t *data, size_t len)
{
    if (sendCommand(kCmdWriteMemory) != 0) {
        std::printf("STM32-Write: command error!\n");
        return -1;
    }
    if (sendAddress(address) != 0) {
        std::printf("STM32-Write: address error!\n");
        return -1;
    }
    std::vector<uint8_t> frame(len + 2);
    frame[0] = uint8_t(len - 1);
    uint8_t sum = frame[0];
    for (size_t i = 0; i < len; ++i) {
        frame[i + 1] = data[i];
        sum ^= data[i];
    }
    frame[len + 1] = sum;
    if (writeBytes(frame.data(), frame.size()) != 0 || waitAck() != 0) {
        std::printf("STM32-Write: data error!\n");
        return -1;
    }
    return 0;
}

}  // namespace

// Expects erased flash. A block with 518 used bytes goes out as chunks of 256, 256 and 8, the last
// 6 bytes being rounded up to two words.
int stm32Write(const MemoryMap &map)
{
    std::printf("STM-32 Wirting\n");
    for (const MemBlock *b = map.first.get(); b != nullptr; b = b->next.get()) {
        std::printf("%08X", b->start);
        for (uint32_t offset = 0; offset < b->end - b->start; offset += kMaxChunk) {
            const size_t remain = b->end - b->start - offset;
            // The last chunk is padded with the block's 0xFF fill to whole words.
            const size_t len = remain > kMaxChunk ? kMaxChunk : (remain + 3) & ~size_t(3);
            printNow(".");
            // A chunk that fails ends the write: the image on the chip is incomplete.
            if (stopRequested() || writeChunk(b->start + offset, b->data.data() + offset, len) != 0) {
                std::printf("\nSTM32Write: failed.\n");
                return -1;
            }
        }
        std::printf("Done.\n");
    }
    std::printf("STM32Write: success.\n");
    return 0;
}

// Reads back only the used bytes, so the padding that stm32Write added is not compared: 518 bytes
// are checked as 256, 256 and 6. The first difference, failed read or stop request ends the run.
int stm32Verify(const MemoryMap &map)
{
    std::printf("STM-32 Verifying\n");
    uint8_t chip[kMaxChunk];
    for (const MemBlock *b = map.first.get(); b != nullptr; b = b->next.get()) {
        std::printf("%08X:", b->start);
        for (uint32_t offset = 0; offset < b->end - b->start; offset += kMaxChunk) {
            const size_t remain = b->end - b->start - offset;
            const size_t len = remain > kMaxChunk ? kMaxChunk : remain;
            if (stopRequested() || stm32Read(chip, len, b->start + offset) != 0) {
                std::printf("\nSTM32-Verify: can not read!\n");
                return -1;
            }
            for (size_t i = 0; i < len; ++i) {
                if (chip[i] != b->data[offset + i]) {
                    std::printf("\nSTM32-Verify: not match at %08X:data=%02X,chip=%02X.\n",
                                unsigned(b->start + offset + i), b->data[offset + i], chip[i]);
                    return -1;
                }
            }
            printNow(".");
        }
        std::printf("Done.\n");
    }
    std::printf("STM32 Verity success.\n");
    return 0;
}

void stm32Close()
{
    if (board.fd >= 0)
        serialClose(board.fd);
    // Makes a second call harmless, which matters because stm32Init closes the port on failure and
    // the program's exit path closes it again.
    board.fd = -1;
}

}  // namespace romloader
