#pragma once
// Byte-stream state machines of the two board loaders. They take input in
// pieces of any size and append their answers to an output buffer.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "loadersim/flash.h"

namespace loadersim {

using Bytes = std::vector<uint8_t>;

// Faults a test can ask of the ROM bootloader.
struct RomFaults {
    bool silent = false;                 // never answers, not even the sync byte
    bool nackSync = false;               // answers the sync byte as if synchronised already
    std::set<uint8_t> refusedCommands;   // answered with NACK
    bool refuseEraseData = false;        // the erase command is taken, the erase refused
    int64_t corruptAddress = -1;         // flips a bit there after it is written
};

// The chip's USART ROM bootloader (sync 0x7F, then commands with complements).
class RomBootloader {
public:
    static constexpr uint8_t kAck = 0x79;
    static constexpr uint8_t kNack = 0x1F;

    RomBootloader(Flash &flash, uint16_t productId, uint8_t eraseCode, const RomFaults &faults);

    void reset();
    void feed(const uint8_t *data, size_t len, Bytes &out);
    bool synced() const { return m_synced; }

private:
    enum class State { Command, ReadAddress, ReadLength, WriteAddress, WriteData, EraseData, ExtEraseData };

    void command(uint8_t code, Bytes &out);
    bool addressOk(Bytes &out, uint32_t &address, size_t maxLen);

    Flash &m_flash;
    uint16_t m_productId;
    uint8_t m_eraseCode;
    RomFaults m_faults;
    bool m_synced = false;
    State m_state = State::Command;
    Bytes m_buf;
    size_t m_need = 2;
    uint32_t m_address = 0;
};

// Faults a test can ask of the resident loader.
struct LoaderFaults {
    int silentAfterPackets = -1;   // consumes but stops answering after this many packets
    int nackFirstSends = 0;        // answers NAK to the first sends of every packet
};

// The board firmware's resident loader: 1030-byte packets with CRC-16, raw or
// as hexadecimal text, written one after another from the application base.
class ResidentLoader {
public:
    static constexpr uint8_t kAck = 0x06;
    static constexpr uint8_t kNak = 0x15;

    ResidentLoader(Flash &flash, uint32_t appBase, bool hexText, const LoaderFaults &faults);

    void reset();
    void feed(const uint8_t *data, size_t len, Bytes &out);
    bool finished() const { return m_finished; }
    int packetsWritten() const { return m_written; }

private:
    void unit(uint8_t byte, Bytes &out);
    void packet(Bytes &out);

    Flash &m_flash;
    uint32_t m_appBase;
    bool m_hexText;
    LoaderFaults m_faults;
    bool m_synced = false;
    bool m_finished = false;
    bool m_inPacket = false;
    int m_nibble = -1;
    Bytes m_buf;
    int m_written = 0;
    int m_sendsOfCurrent = 0;
    int m_lastSequence = -1;
};

}  // namespace loadersim
