// The resident loader of the board's firmware: packets of 1024 data bytes
// written one after another from the application base.
#include "loadersim/protocols.h"

#include "flashers/crc16.h"

namespace loadersim {
namespace {

constexpr uint8_t kPacketStart = 0x01;
constexpr uint8_t kEnd = 0x04;
constexpr uint8_t kSyncBinary = 0x43;
constexpr uint8_t kSyncText = 0x4D;  // "4D" read as one hexadecimal byte
constexpr size_t kData = 1024;
// Start byte at 0, sequence at 1, length at 2 and 3, data from 4 to 1027, CRC at 1028 and 1029;
// both 16-bit fields have the low byte first.
constexpr size_t kPacket = kData + 6;

int hexValue(uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

ResidentLoader::ResidentLoader(Flash &flash, uint32_t appBase, bool hexText, const LoaderFaults &faults)
    : m_flash(flash), m_appBase(appBase), m_hexText(hexText), m_faults(faults)
{
}

// The flash keeps its contents; only the protocol starts over, with packet 0 expected next.
void ResidentLoader::reset()
{
    m_synced = m_finished = m_inPacket = false;
    m_nibble = -1;
    m_buf.clear();
    m_written = 0;
    m_sendsOfCurrent = 0;
    m_lastSequence = -1;
}

void ResidentLoader::feed(const uint8_t *data, size_t len, Bytes &out)
{
    for (size_t i = 0; i < len; ++i) {
        if (!m_hexText) {
            unit(data[i], out);
            continue;
        }
        if (!m_synced) {
            // The two characters "4D", wherever they fall, announce the text form.
            if (m_nibble == 4 && data[i] == 'D') {
                m_synced = true;
                m_nibble = -1;
                out.push_back(kAck);
            } else {
                // Until the sync, m_nibble only remembers a '4' just seen. A second '4' keeps it,
                // so "44D" still synchronises.
                m_nibble = data[i] == '4' ? 4 : -1;
            }
            continue;
        }
        const int v = hexValue(data[i]);
        if (v < 0) {
            m_nibble = -1;  // a stray character starts the pair afresh
            continue;
        }
        // The first digit of a pair is the high half: '0' then '4' gives 0x04.
        if (m_nibble < 0) {
            m_nibble = v;
        } else {
            unit(uint8_t(m_nibble << 4 | v), out);
            m_nibble = -1;
        }
    }
}

void ResidentLoader::unit(uint8_t byte, Bytes &out)
{
    if (m_finished)
        return;  // the loader has started the new firmware
    // Inside a packet each byte is content, so data equal to the sync, start or end byte is not
    // taken as a command.
    if (m_inPacket) {
        m_buf.push_back(byte);
        if (m_buf.size() == kPacket) {
            m_inPacket = false;
            packet(out);
        }
        return;
    }
    const uint8_t sync = m_hexText ? kSyncText : kSyncBinary;
    if (byte == sync) {
        m_synced = true;
        out.push_back(kAck);
    } else if (m_synced && byte == kPacketStart) {
        m_inPacket = true;
        m_buf.assign(1, byte);
    } else if (m_synced && byte == kEnd) {
        if (m_faults.silentAfterPackets >= 0 && m_written >= m_faults.silentAfterPackets)
            return;
        m_finished = true;
        out.push_back(kAck);
    }
}

void ResidentLoader::packet(Bytes &out)
{
    // The packet has been collected but is dropped unanswered and unwritten: with a limit of 2,
    // packets 0 and 1 are written and silence follows.
    if (m_faults.silentAfterPackets >= 0 && m_written >= m_faults.silentAfterPackets)
        return;
    const uint8_t sequence = m_buf[1];
    const size_t used = size_t(m_buf[2]) | size_t(m_buf[3]) << 8;
    const uint16_t crc = uint16_t(m_buf[kPacket - 2] | m_buf[kPacket - 1] << 8);
    if (sequence != m_lastSequence)
        m_sendsOfCurrent = 0;
    m_lastSequence = sequence;
    // The send is counted before the other checks, so damaged sends count too. The CRC covers all
    // 1024 data bytes, even when fewer are used.
    if (++m_sendsOfCurrent <= m_faults.nackFirstSends || used > kData ||
        flashers::crc16(&m_buf[4], kData) != crc) {
        out.push_back(kNak);
        return;
    }
    // The sequence byte is the packet count modulo 256: after 256 packets 0 is expected and 255 is
    // the repeat.
    const uint8_t expected = uint8_t(m_written);
    // A sender that missed the ACK sends again; writing that packet twice would shift all later
    // ones. Before the first write there is nothing to repeat, so sequence 255 must not pass here.
    if (m_written > 0 && sequence == uint8_t(expected - 1)) {
        out.push_back(kAck);  // a repeat of the packet already written
        return;
    }
    if (sequence != expected) {
        out.push_back(kNak);
        return;
    }
    // The old firmware stays until a first packet has passed every check. The erase must come
    // before program(), which cannot set bits.
    if (m_written == 0)
        m_flash.erase(m_appBase, m_flash.base + m_flash.bytes.size() - m_appBase);
    // The address comes from the full count, not the wrapping sequence byte: packet 256 goes to
    // the base plus 262144.
    const uint32_t at = m_appBase + uint32_t(m_written) * kData;
    if (!m_flash.program(at, &m_buf[4], used)) {
        out.push_back(kNak);
        return;
    }
    ++m_written;
    out.push_back(kAck);
}

}  // namespace loadersim
