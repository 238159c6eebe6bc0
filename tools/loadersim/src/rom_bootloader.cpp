// The chip's USART ROM bootloader as the board's microcontroller answers it.
#include "loadersim/protocols.h"

namespace loadersim {
namespace {

constexpr uint8_t kSync = 0x7F;
constexpr uint8_t kVersion = 0x31;
constexpr uint8_t kGet = 0x00, kGetVersion = 0x01, kGetId = 0x02, kRead = 0x11, kGo = 0x21, kWrite = 0x31,
                  kErase = 0x43, kExtErase = 0x44, kWriteProtect = 0x63, kWriteUnprotect = 0x73,
                  kReadoutProtect = 0x82, kReadoutUnprotect = 0x92;
// Four address bytes, highest first, then their XOR.
constexpr size_t kAddressFrame = 5;
constexpr size_t kMaxTransfer = 256;

}  // namespace

RomBootloader::RomBootloader(Flash &flash, uint16_t productId, uint8_t eraseCode, const RomFaults &faults)
    : m_flash(flash), m_productId(productId), m_eraseCode(eraseCode), m_faults(faults)
{
}

// m_address can stay, since an address frame sets it before each read or write.
void RomBootloader::reset()
{
    m_synced = false;
    m_state = State::Command;
    m_buf.clear();
    m_need = 2;
}

// Answers the address frame itself: 08 00 40 00 needs the checksum 0x48. Only the first byte's
// address is checked here; the whole range is checked when the flash is read or programmed.
bool RomBootloader::addressOk(Bytes &out, uint32_t &address, size_t maxLen)
{
    const uint8_t x = uint8_t(m_buf[0] ^ m_buf[1] ^ m_buf[2] ^ m_buf[3]);
    address = uint32_t(m_buf[0]) << 24 | uint32_t(m_buf[1]) << 16 | uint32_t(m_buf[2]) << 8 | m_buf[3];
    const bool ok = x == m_buf[4] && m_flash.contains(address, 1);
    out.push_back(ok ? kAck : kNack);
    return ok;
}

// Runs with the state already back at Command and m_need at 2. Commands answered in full leave
// both alone; the others set what the next frame is and how long.
void RomBootloader::command(uint8_t code, Bytes &out)
{
    const bool known = code == kGet || code == kGetVersion || code == kGetId || code == kRead || code == kWrite ||
                       code == m_eraseCode;
    if (!known || m_faults.refusedCommands.count(code) != 0) {
        out.push_back(kNack);
        return;
    }
    out.push_back(kAck);
    switch (code) {
    case kGet: {
        const uint8_t codes[] = {kGet, kGetVersion, kGetId, kRead, kGo, kWrite, m_eraseCode,
                                 kWriteProtect, kWriteUnprotect, kReadoutProtect, kReadoutUnprotect};
        // The 11 codes and the version make 12 bytes, so 11 is sent.
        out.push_back(uint8_t(sizeof codes));  // bytes to follow minus one: version and codes
        out.push_back(kVersion);
        out.insert(out.end(), codes, codes + sizeof codes);
        out.push_back(kAck);
        break;
    }
    case kGetVersion:
        out.insert(out.end(), {kVersion, 0x00, 0x00, kAck});
        break;
    case kGetId:
        // The leading 0x01 is again a count minus one, for the two bytes of the product id, high
        // byte first.
        out.insert(out.end(), {0x01, uint8_t(m_productId >> 8), uint8_t(m_productId), kAck});
        break;
    case kRead:
        m_state = State::ReadAddress;
        m_need = kAddressFrame;
        break;
    case kWrite:
        m_state = State::WriteAddress;
        m_need = kAddressFrame;
        break;
    case kErase:  // only the erase command this chip speaks gets here
        m_state = State::EraseData;
        m_need = 2;
        break;
    case kExtErase:
        m_state = State::ExtEraseData;
        m_need = 3;
        break;
    }
}

void RomBootloader::feed(const uint8_t *data, size_t len, Bytes &out)
{
    if (m_faults.silent)
        return;
    for (size_t i = 0; i < len; ++i) {
        const uint8_t b = data[i];
        if (!m_synced) {
            if (b == kSync) {
                m_synced = true;
                out.push_back(m_faults.nackSync ? kNack : kAck);
            }
            continue;
        }
        // Only between frames: inside one, 0x7F is an ordinary byte of an address, a length or
        // data.
        if (m_state == State::Command && m_buf.empty() && b == kSync) {
            out.push_back(kNack);  // synchronised already
            continue;
        }
        m_buf.push_back(b);
        // The frame's length is known only from its first byte: 0x03 announces four data bytes, so
        // six are needed in all.
        if (m_state == State::WriteData && m_buf.size() == 1)
            m_need = size_t(b) + 1 + 2;  // length byte, data, checksum
        if (m_buf.size() < m_need)
            continue;

        const State state = m_state;
        // Back to Command before the frame is judged, so every refusal below leaves the loader
        // ready for a new command; only an accepted step moves the state on.
        m_state = State::Command;
        size_t need = 2;
        switch (state) {
        case State::Command:
            // A code comes with its complement, such as 0x11 with 0xEE, and the two give 0xFF by
            // XOR.
            if (uint8_t(m_buf[0] ^ m_buf[1]) != 0xFF)
                out.push_back(kNack);
            else {
                command(m_buf[0], out);
                // command() may have asked for a longer frame; without this the assignment after
                // the switch would put 2 back.
                need = m_need;
            }
            break;
        case State::ReadAddress:
            if (addressOk(out, m_address, 1)) {
                m_state = State::ReadLength;
                need = 2;
            }
            break;
        case State::ReadLength: {
            // The byte is the count minus one, so 0 reads one byte and 255 reads 256.
            const size_t n = size_t(m_buf[0]) + 1;
            Bytes chunk(n);
            // The flash is read before anything is answered, so a refused range gets a lone NACK
            // and no data.
            if (uint8_t(m_buf[0] ^ m_buf[1]) != 0xFF || !m_flash.read(m_address, chunk.data(), n)) {
                out.push_back(kNack);
                break;
            }
            out.push_back(kAck);
            out.insert(out.end(), chunk.begin(), chunk.end());
            break;
        }
        case State::WriteAddress:
            if (addressOk(out, m_address, 1)) {
                m_state = State::WriteData;
                need = 1;
            }
            break;
        case State::WriteData: {
            const size_t n = size_t(m_buf[0]) + 1;
            // The checksum takes in the length byte as well: 01 AA 55 needs 0xFE.
            uint8_t x = m_buf[0];
            for (size_t k = 1; k <= n; ++k)
                x ^= m_buf[k];
            // program() comes last in the chain, so a frame with a wrong checksum leaves the flash
            // untouched.
            const bool ok = n <= kMaxTransfer && x == m_buf[n + 1] && m_flash.program(m_address, &m_buf[1], n);
            // The flipped bit does not change the answer: the write is still acknowledged, and
            // only reading back shows the damage. The sums are 64 bits wide so that the end of the
            // range cannot wrap.
            if (ok && m_faults.corruptAddress >= 0 && uint64_t(m_faults.corruptAddress) >= m_address &&
                uint64_t(m_faults.corruptAddress) < uint64_t(m_address) + n)
                m_flash.bytes[size_t(m_faults.corruptAddress) - m_flash.base] ^= 0x01;
            out.push_back(ok ? kAck : kNack);
            break;
        }
        case State::EraseData:
        case State::ExtEraseData: {
            // Only the erase of the whole flash is taken: FF 00 for one command, FF FF 00 for the
            // other. The last byte is the check byte, and any other request gets NACK.
            const bool global = state == State::EraseData ? (m_buf[0] == 0xFF && m_buf[1] == 0x00)
                                                          : (m_buf[0] == 0xFF && m_buf[1] == 0xFF && m_buf[2] == 0x00);
            const bool ok = global && !m_faults.refuseEraseData;
            if (ok)
                m_flash.eraseAll();
            out.push_back(ok ? kAck : kNack);
            break;
        }
        }
        // Cleared only now, because the cases above read the frame from it.
        m_buf.clear();
        m_need = need;
    }
}

}  // namespace loadersim
