#include "src/CommandStream.h"

#include "src/SdkLog.h"

#include <boost/regex.hpp>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace ztsdk {

namespace {

// Perl syntax with the library's default flags: the caret also matches after a
// line end inside the text, and the dot takes every byte to the end.
const boost::regex &commandPattern()
{
    static const boost::regex pattern("^\\s*~(G|M)(\\d+)(.*)");
    return pattern;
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
}

bool CommandStream::parseLine(const std::string &line, Command &command)
{
    if (line.find('~') == std::string::npos)
        return false;
    boost::smatch match;
    if (!boost::regex_search(line, match, commandPattern()) || !match[1].matched || !match[2].matched)
        return false;
    const std::string digits = match[2].str();
    errno = 0;
    char *end = nullptr;
    long value = std::strtol(digits.c_str(), &end, 10);
    if (errno == ERANGE || value > INT_MAX) {
        ZTSDK_LOG("CommServer: command number %s out of range", digits.c_str());
        return false;
    }
    command.letter = match[1].str();
    command.number = static_cast<int>(value);
    command.args = match[3].matched ? match[3].str() : std::string();
    return true;
}

bool CommandStream::finishLine(Command &command)
{
    bool found = false;
    if (parseLine(m_line, command)) {
        command.tooLong = m_discarding;
        found = true;
    } else if (!m_discarding && !isBlankLine(m_line)) {
        ZTSDK_LOG("CommServer: not cmd searched");
    }
    m_line.clear();
    m_discarding = false;
    return found;
}

bool CommandStream::isUploadLine(const std::string &line)
{
    Command command;
    return parseLine(line, command) && command.letter == "M" && command.number == 28;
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
                if (!m_discarding)
                    m_line += '\n';
                ++used;
                if (finishLine(command)) {
                    found = true;
                    return used;
                }
                continue;
            }
            // Anything else: that CR was inside the upload's name; the line goes on.
        }
        // Take the run of ordinary bytes up to the next line end at once.
        size_t end = used;
        while (end < length && data[end] != '\n' && data[end] != '\r')
            ++end;
        const size_t run = end - used + (end < length ? 1 : 0);
        if (!m_discarding) {
            if (m_line.size() + run > kMaxLine) {
                ZTSDK_LOG("CommServer: command line longer than %zu bytes dropped", kMaxLine);
                // Its first kMaxLine bytes whatever the split (never its line
                // end): enough to know which command goes unanswered otherwise.
                m_line.append(data + used, kMaxLine - m_line.size());
                m_discarding = true;
            } else {
                m_line.append(data + used, run);
            }
        }
        used += run;
        if (end == length)
            break;
        if (data[end] == '\r') {
            if (used < length && data[used] == '\n') {
                if (!m_discarding)
                    m_line += '\n';
                ++used;
            } else if (isUploadLine(m_line)) {
                // Where an upload's data begins must not depend on how the
                // bytes were split: its line ends only at a line feed, so a
                // CR inside its name stays there (and the name is refused).
                if (used == length)
                    m_pendingCR = true;
                continue;
            } else if (used == length) {
                // A lone CR ends the line now; a LF still to come belongs to it.
                m_dropLF = true;
            }
        }
        if (finishLine(command)) {
            found = true;
            return used;
        }
    }
    return used;
}

}  // namespace ztsdk
