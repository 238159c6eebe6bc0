// Intel HEX reader: records are checked in full (digits, length, checksum,
// type) and the file must end with its end-of-file record, so a damaged or cut
// file is refused before anything is sent to the board.
#include "flashers/hexfile.h"

#include <cstdint>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace flashers {
namespace {

// Turns the text of an Intel HEX file into the blocks of a MemoryMap. readHexFile loads the whole
// file into memory and hands it to parseHex, which runs a Parser over it once, front to back. The
// parser stores data as it goes, before later records have been checked, so parseHex empties the
// map again when a record is refused. Errors come back as text that gives the number of the
// record.
enum RecordType : uint8_t {
    kData = 0x00,
    kEndOfFile = 0x01,
    kExtendedSegment = 0x02,
    kStartSegment = 0x03,
    kExtendedLinear = 0x04,
    kStartLinear = 0x05,
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

class Parser {
public:
    Parser(const char *text, size_t size) : m_p(text), m_end(text + size) {}

    bool run(MemoryMap &map, std::string &error)
    {
        mmapInit(map);
        uint32_t upper = 0;
        skipBlanks();
        for (;;) {
            if (m_p == m_end)
                return fail(error, "no end-of-file record");
            if (*m_p != ':')
                return fail(error, "a record does not begin with ':'");
            ++m_p;
            uint8_t head[4];
            for (uint8_t &b : head)
                if (!readByte(b))
                    return fail(error, "truncated record or bad hexadecimal digit");
            const size_t count = head[0];
            // The address field has its high byte first: 01 00 gives 0x0100.
            const uint32_t address = (uint32_t(head[1]) << 8) | head[2];
            const uint8_t type = head[3];
            uint8_t sum = uint8_t(head[0] + head[1] + head[2] + head[3]);
            m_data.resize(count);
            for (uint8_t &b : m_data) {
                if (!readByte(b))
                    return fail(error, "truncated record or bad hexadecimal digit");
                sum = uint8_t(sum + b);
            }
            uint8_t checksum = 0;
            if (!readByte(checksum))
                return fail(error, "truncated record or bad hexadecimal digit");
            // The checksum byte brings the sum of the record's bytes to zero modulo 256. In
            // ":00000001FF" the sum is 0x01, and 0x01 + 0xFF = 0x100, whose low byte is 0.
            if (uint8_t(sum + checksum) != 0)
                return fail(error, "checksum error");
            // Records may follow each other with no line end between them, but a stray digit after
            // the checksum is refused.
            if (m_p != m_end && !isBlank(*m_p) && *m_p != ':')
                return fail(error, "extra characters after a record");

            switch (type) {
            case kData:
                if (count > 0)
                    mmapPut(map, upper + address, count, m_data.data());
                break;
            case kEndOfFile:
                // Reading stops here, so text after the end-of-file record and a blank is never
                // looked at.
                return true;
            case kExtendedSegment:
            case kExtendedLinear:
                if (count != 2)
                    return fail(error, "extended address record of wrong length");
                // The new base replaces the old one and holds until the next such record. Bytes 08
                // 00 give 0x08000000 in a linear record, while 10 00 give 0x10000 in a segment
                // record.
                upper = (uint32_t(m_data[0]) << 8 | m_data[1]) << (type == kExtendedLinear ? 16 : 4);
                break;
            case kStartSegment:
            case kStartLinear:
                break;  // entry point: not needed to program the flash
            default:
                return fail(error, "unknown record type");
            }
            ++m_line;
            skipBlanks();
        }
    }

private:
    bool readByte(uint8_t &out)
    {
        // Both digits must be there before either is read; on failure m_p stays where it was.
        if (m_end - m_p < 2)
            return false;
        const int hi = hexDigit(m_p[0]);
        const int lo = hexDigit(m_p[1]);
        if (hi < 0 || lo < 0)
            return false;
        out = uint8_t(hi << 4 | lo);
        m_p += 2;
        return true;
    }

    void skipBlanks()
    {
        while (m_p != m_end && isBlank(*m_p))
            ++m_p;
    }

    bool fail(std::string &error, const char *what)
    {
        error = std::string(what) + " in record " + std::to_string(m_line);
        return false;
    }

    const char *m_p;
    const char *m_end;
    // Counts records from 1, not text lines: blank lines do not raise it.
    size_t m_line = 1;
    std::vector<uint8_t> m_data;
};

}  // namespace

bool parseHex(const char *text, size_t size, MemoryMap &map, std::string *errorText)
{
    std::string error;
    const bool ok = Parser(text, size).run(map, error);
    if (!ok)
        mmapInit(map);  // a refused file leaves no partial image behind
    // On success this clears the caller's text, as error is still empty.
    if (errorText != nullptr)
        *errorText = error;
    return ok;
}

bool readHexFile(const std::string &path, MemoryMap &map, std::string *errorText)
{
    // Cleared before the file is opened, so a file that cannot be read also leaves an empty map.
    mmapInit(map);
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    bool ok = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    while (ok) {
        char buf[65536];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is the normal end of the file; a negative result makes the whole read fail, even if
        // some text has arrived.
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        text.append(buf, size_t(n));
    }
    if (fd >= 0)
        ::close(fd);
    if (!ok) {
        if (errorText != nullptr)
            *errorText = "cannot read " + path;
        return false;
    }
    return parseHex(text.data(), text.size(), map, errorText);
}

}  // namespace flashers
