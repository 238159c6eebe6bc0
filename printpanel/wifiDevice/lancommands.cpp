/*
 * Takes apart the argument text of commands, a board's reply and the header bytes of a file, and
 * gives back values to act on. The functions keep no state between calls and share only the small
 * helpers at the top, so their order does not matter. Failure shows in the result as false, 0 or
 * an empty string. Some fill their output argument even when they return false, so the result has
 * to be tested first.
 */
#include "wifiDevice/lancommands.h"

#include "serial/boardprotocol.h"
#include "src/CommServer.h"

#include <boost/regex.hpp>

#include <cstring>

namespace lan {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string trimmed(const std::string &text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

bool hasControl(const std::string &text)
{
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f)
            return true;
    return false;
}

// The top byte is widened before its shift, because 0x80 or more shifted by 24 does not fit an
// int. Reading byby byte makes host byte order and alignment irrelevant: 01 02 00 00 gives 513.
uint32_t le32(const unsigned char *p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const unsigned char *p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Searches from the start after each cut, so a match formed by the cut goes too: "/da/data/ta/"
// without "/data/" ends empty. The searched text must not be empty, or the loop would not end.
void removeAll(std::string &text, const std::string &what)
{
    for (size_t at; (at = text.find(what)) != std::string::npos;)
        text.erase(at, what.size());
}

}  // namespace

bool singleLineArgs(const std::string &args, std::string &line)
{
    std::string first = args.substr(0, args.find_first_of("\r\n"));
    // Blanks at the ends are harmless; anything else below 0x20 is not.
    size_t begin = 0, end = first.size();
    while (begin < end && (first[begin] == ' ' || first[begin] == '\t'))
        ++begin;
    while (end > begin && (first[end - 1] == ' ' || first[end - 1] == '\t'))
        --end;
    line = first.substr(begin, end - begin);
    // A "~" would start a second board frame inside this one.
    if (!boardprotocol::fitsInOneFrame(line))
        return false;
    // Whatever follows the first line must be line ends only.
    const std::string rest = args.substr(first.size());
    // A text without a line end leaves rest empty and passes this test, as does "G28\r\n";
    // "G28\nG1" is refused.
    return rest.find_first_not_of("\r\n") == std::string::npos;
}

// Reads the number after the first "S": "S210 T0" gives 210. Malformed text gives 0, the same as
// "S0", and so does "S 210", because the number ends at the first blank.
int temperatureArg(const std::string &args)
{
    const std::string text = trimmed(args);
    const size_t s = text.find('S');
    if (s == std::string::npos)
        return 0;
    const size_t end = text.find(' ', s + 1);
    const std::string number = trimmed(text.substr(s + 1, end == std::string::npos ? std::string::npos : end - s - 1));
    // Nine characters make at most 999999999, so std::stoi below cannot overflow and throw.
    if (number.empty() || number.size() > 9)
        return 0;
    size_t i = (number[0] == '-' || number[0] == '+') ? 1 : 0;
    if (i == number.size())
        return 0;
    for (size_t k = i; k < number.size(); ++k)
        if (number[k] < '0' || number[k] > '9')
            return 0;
    return std::stoi(number);
}

bool parseUploadArgs(const std::string &args, int64_t &size, std::string &remotePath, std::string &name)
{
    static const boost::regex pattern(R"(^\s*(\d+)\s+(0:/user/([^\n]+)))");
    boost::smatch match;
    try {
        // match_continuous ties the match to the start of the text, as "^" alone can also match
        // after a line end. "1024 0:/user/a b.gcode" gives the path "0:/user/a b.gcode" and the
        // name "a b.gcode". The name is not judged here; that is the work of acceptableFileName.
        if (!boost::regex_search(args, match, pattern, boost::match_continuous))
            return false;
    } catch (const std::runtime_error &) {
        return false;  // the matcher gave up on a pathological text
    }
    // The server reads the same size to know where the file ends.
    size = ztsdk::CommServer::announcedSize(match[1].str());
    remotePath = match[2].str();
    name = trimmed(match[3].str());
    return true;
}

bool acceptableFileName(const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos && !hasControl(name);
}

std::string printFileName(const std::string &args)
{
    // Both prefixes may occur, one after the other: "0:/user//data/a.gcode" becomes
    // "/data/a.gcode", then "a.gcode".
    std::string name = trimmed(args);
    if (name.find("0:/user/") != std::string::npos) {
        removeAll(name, "0:/user/");
        name = trimmed(name);
    }
    if (name.find("/data/") != std::string::npos) {
        removeAll(name, "/data/");
        name = trimmed(name);
    }
    return name;
}

// Only the first word counts and it must match exactly: "r255 g0" is on, "r254" is off.
bool lightOn(const std::string &args)
{
    const std::string text = trimmed(args);
    return trimmed(text.substr(0, text.find(' '))) == "r255";
}

std::string positionText(const std::string &boardReply)
{
    // Words at single blanks, empty ones counted: from the start of word 1 to
    // the end of word 4.
    size_t begin = boardReply.find(' ');
    if (begin == std::string::npos)
        return std::string();
    ++begin;
    size_t end = begin;
    // Up to word 4, end moves past the blank so the next search starts at the next word. "ok X:1
    // Y:2 Z:3 E:4 B:5" gives "X:1 Y:2 Z:3 E:4"; a reply with fewer words is taken to its end.
    for (int word = 1; word <= 4; ++word) {
        const size_t blank = boardReply.find(' ', end);
        if (blank == std::string::npos) {
            end = boardReply.size();
            break;
        }
        end = word == 4 ? blank : blank + 1;
    }
    return trimmed(boardReply.substr(begin, end - begin));
}

// An empty name is accepted; only control characters left after trimming are refused.
bool printerName(const std::string &args, std::string &name)
{
    name = trimmed(args);
    return !hasControl(name);
}

bool thumbnailRange(const unsigned char *header, size_t headerSize, uint64_t fileSize, ThumbnailRange &range)
{
    if (headerSize < 60)
        return false;
    if (le16(header + 50) >= 800)
        return false;
    const uint32_t w16 = le32(header + 16), w20 = le32(header + 20), w24 = le32(header + 24);
    // The range ends at w24 and starts at w20, or at w16 when w20 equals the end and would leave
    // nothing. With 80, 100, 100 it starts at 80 and is 20 long.
    range.start = (w24 == w20) ? w16 : w20;
    range.length = w24 - range.start;  // unsigned: a word smaller than the start wraps and fails below
    return range.length > 0 && range.length < fileSize && range.length <= kMaxThumbnailBytes;
}

}  // namespace lan
