#pragma once
// In-application loader protocol: 1030-byte packets (0x01, sequence, used
// length, 1024 data bytes, CRC-16), sent raw or as upper-case hexadecimal
// text, each acknowledged by the byte 0x06; 0x04 (or "04") ends the transfer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "flashers/memmap.h"

namespace mcupatch {

constexpr uint8_t kPacketStart = 0x01;
constexpr uint8_t kAck = 0x06;
constexpr uint8_t kEndOfTransfer = 0x04;
constexpr uint8_t kSyncBinary = 0x43;         // 'C'
constexpr const char *kSyncHexText = "4D";
constexpr const char *kEndHexText = "04";
constexpr size_t kPacketData = flashers::kIapBlockSize;
constexpr size_t kPacketSize = kPacketData + 6;
constexpr size_t kHexPacketSize = kPacketSize * 2;
// A packet that stays unacknowledged this many times ends the transfer.
constexpr int kMaxSends = 10;

enum LoaderMode { kPortOpenFailed = -2, kNoLoader = -1, kBinaryMode = 0, kHexTextMode = 1 };

using Packet = std::array<uint8_t, kPacketSize>;

// Sets each block's sequence number, used length and CRC.
void fillPacket(flashers::MemoryMap &map);
Packet buildPacket(const flashers::MemBlock &block);
std::string hexText(const uint8_t *bytes, size_t len);

int stm32Init(const std::string &device, int baud);
int stm32Sync();
// 0 when every packet and the end were acknowledged, -1 otherwise.
int stm32Write(const flashers::MemoryMap &map);
int MM32Write(const flashers::MemoryMap &map);
void stm32UpdateFLag(unsigned value);
void stm32Unexport();
void stm32Close();
// Talks over an already open link instead of opening a port (tests and fuzzing).
void useDescriptor(int fd);

}  // namespace mcupatch
