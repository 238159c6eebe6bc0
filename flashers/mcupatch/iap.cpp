// In-application loader protocol module of mcupatch.
#include "iap.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "flashers/board.h"
#include "flashers/crc16.h"
#include "flashers/gpio.h"
#include "flashers/serial.h"

namespace mcupatch {

using namespace flashers;

namespace {

// Each attempt resets the board and runs one stm32Sync of up to 2 + 2 exchanges, so a silent board
// is sent at most 2 x 4 = 8 sync codes.
constexpr int kConnectAttempts = 2;
constexpr int kSyncTries = 2;

// Shared by exchange, stm32Init and stm32Close; -1 means no port. stm32Close also closes a
// descriptor that came in through useDescriptor.
int g_fd = -1;

const char *stepText(int result) { return result == kReadTimedOut ? " timed-out." : " failed."; }

// Sends bytes after discarding stale input, lets them drain, and waits for
// one answer byte: kReadOk with ACK, kReadTimedOut, or kReadFailed.
int exchange(const uint8_t *bytes, size_t len)
{
    // A late answer to an earlier send would otherwise be read as the answer to this one.
    serialFlush(g_fd);
    if (serialWrite(g_fd, bytes, len) < 0)
        return kReadFailed;
    ::tcdrain(g_fd);
    uint8_t c = 0;
    const int r = serialRead(g_fd, &c, 1, kMcupatchSerial);
    if (r != kReadOk)
        return r;
    return c == kAck ? kReadOk : kReadFailed;
}

// Leaves last untouched when a stop request comes before the first try, so the caller must give it
// a starting value.
int syncPhase(const uint8_t *bytes, size_t len, int &last)
{
    for (int i = 0; i < kSyncTries && !stopRequested(); ++i) {
        printNow(".");
        last = exchange(bytes, len);
        if (last == kReadOk)
            return 0;
    }
    return -1;
}

int writeAll(const MemoryMap &map, bool asText)
{
    std::printf("STM-32 Wirting\n");
    for (const MemBlock *b = map.first.get(); b != nullptr; b = b->next.get()) {
        const Packet packet = buildPacket(*b);
        // Has to live as long as the resend loop below, because bytes points into it; 1030 packet
        // bytes become 2060 characters.
        const std::string text = asText ? hexText(packet.data(), packet.size()) : std::string();
        const uint8_t *bytes = asText ? reinterpret_cast<const uint8_t *>(text.data()) : packet.data();
        const size_t len = asText ? text.size() : packet.size();
        int sends = 1;
        // sends counts the first transmission too: the tenth failure finds it at 10 and ends the
        // transfer, so a block gets at most nine repeats, with sequence number and CRC unchanged.
        while (exchange(bytes, len) != kReadOk) {
            if (stopRequested() || sends >= kMaxSends) {
                std::printf("The %dth frame was not acknowledged after %d sends.\n", b->sequence, sends);
                std::printf("STM32Write: failed.\n");
                return -1;
            }
            std::printf("send error. again\n");
            ++sends;
        }
        std::printf("The %dth frame data transmission is completed.\n", b->sequence);
    }
    const uint8_t end = kEndOfTransfer;
    // Unlike a packet, the end mark is sent just once; a missing ACK here fails the whole write.
    const int r = asText ? exchange(reinterpret_cast<const uint8_t *>(kEndHexText), 2) : exchange(&end, 1);
    if (r != kReadOk) {
        std::printf("STM32Write: end of transfer not acknowledged, failed.\n");
        return -1;
    }
    std::printf("STM32Write: success.\n");
    return 0;
}

}  // namespace

// Must run before stm32Write or MM32Write, since buildPacket only copies the three fields set
// here.
void fillPacket(MemoryMap &map)
{
    unsigned sequence = 0;
    for (MemBlock *b = map.first.get(); b != nullptr; b = b->next.get(), ++sequence) {
        b->sequence = uint8_t(sequence);  // the 257th block counts from 0 again
        b->usedLength = uint16_t(b->end - b->start);
        // The CRC covers all 1024 data bytes, so whatever lies past usedLength counts too; the
        // four header bytes are left out.
        b->crc = crc16(b->data.data(), kPacketData);
    }
}

Packet buildPacket(const MemBlock &block)
{
    Packet p;
    p[0] = kPacketStart;
    p[1] = block.sequence;
    // Low byte first, as for the CRC: a full block of 1024, 0x0400, is sent as 0x00 0x04.
    p[2] = uint8_t(block.usedLength);
    p[3] = uint8_t(block.usedLength >> 8);
    std::copy(block.data.begin(), block.data.begin() + kPacketData, p.begin() + 4);
    p[kPacketSize - 2] = uint8_t(block.crc);
    p[kPacketSize - 1] = uint8_t(block.crc >> 8);
    return p;
}

std::string hexText(const uint8_t *bytes, size_t len)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out(len * 2, '0');
    for (size_t i = 0; i < len; ++i) {
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 0x0F];
    }
    return out;
}

int stm32Init(const std::string &device, int baud)
{
    g_fd = serialOpen(device, baud, 8, 'E', 1, kMcupatchSerial);
    if (g_fd <= 0) {
        g_fd = -1;
        std::printf("Serial port %s open failed.\n", device.c_str());
        return kPortOpenFailed;
    }
    std::printf("Serial port %s open.\n", device.c_str());
    for (int attempt = 0; attempt < kConnectAttempts && !stopRequested(); ++attempt) {
        stm32Reboot();
        const int mode = stm32Sync();
        if (mode != kNoLoader)
            return mode;
    }
    // The port is still open here, so the caller has to run stm32Close.
    return kNoLoader;
}

// Tries the binary sync byte first and the text form only if that gets no ACK; the result tells
// the caller which of the two write functions to use.
int stm32Sync()
{
    int binaryLast = kReadTimedOut;
    const uint8_t c = kSyncBinary;
    if (syncPhase(&c, 1, binaryLast) == 0) {
        std::printf("\nConnected to board.\n");
        return kBinaryMode;
    }
    std::printf("\nCan not connect to board, ");
    int textLast = kReadTimedOut;
    if (syncPhase(reinterpret_cast<const uint8_t *>(kSyncHexText), 2, textLast) == 0) {
        std::printf("\nCan not connect to board, \n timed-out.\n%s\n", stepText(binaryLast));
        return kHexTextMode;
    }
    std::printf("\nCan not connect to board, %s%s\n", stepText(textLast), stepText(binaryLast));
    return kNoLoader;
}

int stm32Write(const MemoryMap &map) { return writeAll(map, false); }

int MM32Write(const MemoryMap &map) { return writeAll(map, true); }

void stm32UpdateFLag(unsigned value) { gpio_out(kUpdateFlagLine, value); }

void stm32Unexport() { gpio_unexport(kUpdateFlagLine); }

void useDescriptor(int fd) { g_fd = fd; }

void stm32Close()
{
    if (g_fd >= 0)
        serialClose(g_fd);
    g_fd = -1;
}

}  // namespace mcupatch
