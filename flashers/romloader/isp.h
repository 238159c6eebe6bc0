#pragma once
// USART ROM-bootloader protocol: sync 0x7F, then commands as code and
// complement, each answered by ACK 0x79 or NACK 0x1F.
#include <cstddef>
#include <cstdint>
#include <string>

#include "flashers/memmap.h"

namespace romloader {

constexpr uint8_t STM32_INIT = 0x7F;
constexpr uint8_t kAck = 0x79;
constexpr uint8_t kNack = 0x1F;

constexpr uint8_t kCmdGet = 0x00;
constexpr uint8_t kCmdGetVersion = 0x01;
constexpr uint8_t kCmdGetId = 0x02;
constexpr uint8_t kCmdReadMemory = 0x11;
constexpr uint8_t kCmdWriteMemory = 0x31;
constexpr uint8_t kCmdErase = 0x43;
constexpr uint8_t kCmdExtendedErase = 0x44;

constexpr size_t kMaxCommandCodes = 16;
constexpr size_t kMaxIdBytes = 19;
constexpr size_t kMaxChunk = 256;  // bytes of one Write Memory or Read Memory

struct Board {
    int fd = -1;
    uint8_t version = 0;
    uint8_t commands[kMaxCommandCodes] = {};
    size_t commandCount = 0;
    uint8_t id[kMaxIdBytes] = {};
    size_t idCount = 0;
};

extern Board board;

// Results of stm32Init besides 0 and -1.
constexpr int kPortOpenFailed = -2;

int stm32Init(const std::string &device, int baud);
int stm32Sync();
int stm32CmdGet();
int stm32GetVersion();
int stm32GetID(uint8_t &first, uint8_t &second);
int stm32Read(uint8_t *buffer, size_t len, uint32_t address);
int stm32Erase();
int stm32Write(const flashers::MemoryMap &map);
int stm32Verify(const flashers::MemoryMap &map);
void stm32Close();

}  // namespace romloader
