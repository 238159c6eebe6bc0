#include "src/CommandStream.h"

#include "src/SdkLog.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace ztsdk {

namespace {

// The bytes that the command pattern ^\s*~(G|M)(\d+)(.*) reads as it did with
// the regex library's Perl defaults: blanks are the C locale's white space,
// and a line may start after a CR, a LF or a form feed.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isSeparator(char c)
{
    return c == '\n' || c == '\r' || c == '\f';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlankLine(const std::string &line)
{
    return line.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

}  // namespace

void CommandStream::clear()
{
    m_line.clear();
    m_pendingCR = false;
    m_dropLF = false;
    m_discarding = false;
    m_upload = Unknown;
}

// The leftmost match of ^\s*~(G|M)(\d+)(.*) in one pass: a line start, its
// blanks, "~", the letter and every digit that follows; the arguments are the
// rest of the text. The blanks after one start end where those of any later
// start in the same run end, so no byte is read twice.
bool CommandStream::parseLine(const std::string &line, Command &command)
{
    const size_t size = line.size();
    size_t at = 0;
    while (at <= size) {
        // A line start: the text's start, or after a separator. (The pattern's
        // caret does not match between a CR and its LF, but the start after the
        // LF finds the same command: a LF is a blank.)
        if (at > 0 && !isSeparator(line[at - 1])) {
            ++at;
            continue;
        }
        size_t p = at;
        while (p < size && isBlank(line[p]))
            ++p;
        if (p + 2 < size && line[p] == '~' && (line[p + 1] == 'G' || line[p + 1] == 'M') && isDigit(line[p + 2])) {
            size_t digitsEnd = p + 2;
            while (digitsEnd < size && isDigit(line[digitsEnd]))
                ++digitsEnd;
            const std::string digits = line.substr(p + 2, digitsEnd - (p + 2));
            errno = 0;
            char *end = nullptr;
            const long value = std::strtol(digits.c_str(), &end, 10);
            if (errno == ERANGE || value > INT_MAX) {
                ZTSDK_LOG("CommServer: command number %s out of range", digits.c_str());
                return false;
            }
            command.letter = std::string(1, line[p + 1]);
            command.number = static_cast<int>(value);
            command.args = line.substr(digitsEnd);
            return true;
        }
        // No command from any start up to p: the next start lies past it.
        at = p + 1;
    }
    return false;
}

bool CommandStream::finishLine(Command &command)
{
    bool found = false;
    if (parseLine(m_line, command)) {
        command.tooLong = m_discarding;
        found = true;
        if (m_unloggedLines > 0)
            ZTSDK_LOG("CommServer: %zu more lines without a command", m_unloggedLines);
        m_unloggedLines = 0;
        m_loggedNoCommand = false;
    } else if (!m_discarding && !isBlankLine(m_line)) {
        // One line in the log for a run of lines without a command, however
        // many: a peer's junk costs what its length says, not a write each.
        if (m_loggedNoCommand)
            ++m_unloggedLines;
        else
            ZTSDK_LOG("CommServer: not cmd searched");
        m_loggedNoCommand = true;
    }
    m_line.clear();
    m_discarding = false;
    m_upload = Unknown;
    return found;
}

bool CommandStream::isUploadLine()
{
    // Once a CR has followed the command's digits, more bytes cannot change
    // which command the line holds: it is read once per line.
    if (m_upload == Unknown) {
        Command command;
        m_upload = parseLine(m_line, command) && command.letter == "M" && command.number == 28 ? Yes : No;
    }
    return m_upload == Yes;
}

void CommandStream::keep(const char *data, size_t length)
{
    if (m_discarding)
        return;
    if (m_line.size() + length > kMaxLine) {
        ZTSDK_LOG("CommServer: command line longer than %zu bytes dropped", kMaxLine);
        // Its first kMaxLine bytes whatever the split: enough to know which
        // command goes unanswered otherwise.
        m_line.append(data, kMaxLine - m_line.size());
        m_discarding = true;
        return;
    }
    m_line.append(data, length);
}

bool CommandStream::endLine(const char *terminator, Command &command)
{
    // The line end is no part of the limit, and a line cut short loses it.
    if (!m_discarding)
        m_line += terminator;
    return finishLine(command);
}

size_t CommandStream::feed(const char *data, size_t length, Command &command, bool &found)
{
    found = false;
    size_t used = 0;
    while (used < length) {
        if (m_dropLF) {
            // The LF of a line already ended at its CR.
            m_dropLF = false;
            if (data[used] == '\n') {
                ++used;
                continue;
            }
        }
        if (m_pendingCR) {
            m_pendingCR = false;
            if (data[used] == '\n') {
                ++used;
                if ((found = endLine("\r\n", command)))
                    return used;
                continue;
            }
            // Anything else: that CR was inside the upload's name; the line goes on.
            keep("\r", 1);
        }
        // Take the run of ordinary bytes up to the next line end at once.
        size_t end = used;
        while (end < length && data[end] != '\n' && data[end] != '\r')
            ++end;
        keep(data + used, end - used);
        used = end;
        if (used == length)
            break;
        const char *terminator = "\n";
        if (data[used++] == '\r') {
            terminator = "\r";
            if (used < length && data[used] == '\n') {
                terminator = "\r\n";
                ++used;
            } else if (isUploadLine()) {
                // Where an upload's data begins must not depend on how the
                // bytes were split: its line ends only at a line feed, so a
                // CR inside its name stays there (and the name is refused).
                if (used == length)
                    m_pendingCR = true;
                else
                    keep("\r", 1);
                continue;
            } else if (used == length) {
                // A lone CR ends the line now; a LF still to come belongs to it.
                m_dropLF = true;
            }
        }
        if ((found = endLine(terminator, command)))
            return used;
    }
    return used;
}

}  // namespace ztsdk
