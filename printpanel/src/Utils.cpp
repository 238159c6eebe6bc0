/*
 * Byte-wise string helpers sit beside two process operations, one that kills by name through /proc
 * and one that runs a command. The white-space split serves both: killall takes the process name
 * out of a status line with it, and system builds its argument list from it. Both process
 * operations report failure as a negative result plus a log line. No data is shared between calls,
 * so they may come in any order.
 */
#include "src/Utils.h"

#include "src/SdkLog.h"
#include "platform/process.h"
#include "platform/rootpath.h"

#include <boost/regex.hpp>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>

namespace ztsdk {

namespace {

// The cast is needed because std::isspace is undefined for negative values other than EOF, and
// bytes of non-ASCII text are negative where char is signed.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

unsigned char lowered(char c) { return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c))); }

// Both buffers must hold at least length bytes, so callers compare the sizes first.
bool sameBytes(const char *a, const char *b, size_t length, bool caseSensitive)
{
    for (size_t i = 0; i < length; ++i) {
        if (a[i] == b[i])
            continue;
        if (caseSensitive || lowered(a[i]) != lowered(b[i]))
            return false;
    }
    return true;
}

// Accepts "123" and rejects "", "-1" and "12a".
bool isDecimal(const char *text)
{
    if (*text == '\0')
        return false;
    for (; *text; ++text)
        if (!std::isdigit(static_cast<unsigned char>(*text)))
            return false;
    return true;
}

}  // namespace

std::string Utils::leftTrim(const std::string &text)
{
    size_t start = 0;
    while (start < text.size() && isSpace(text[start]))
        ++start;
    return text.substr(start);
}

std::string Utils::rightTrim(const std::string &text)
{
    // end is one past the last byte kept, so text of nothing but white space counts down to 0 and
    // gives an empty string.
    size_t end = text.size();
    while (end > 0 && isSpace(text[end - 1]))
        --end;
    return text.substr(0, end);
}

std::string Utils::trim(const std::string &text) { return leftTrim(rightTrim(text)); }

std::string Utils::toUpper(const std::string &text)
{
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string Utils::toLower(const std::string &text)
{
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(lowered(c));
    return out;
}

std::vector<std::string> Utils::split(const std::string &text)
{
    std::vector<std::string> words;
    size_t end = 0;
    while (end < text.size()) {
        size_t start = end;
        while (start < text.size() && isSpace(text[start]))
            ++start;
        end = start;
        while (end < text.size() && !isSpace(text[end]))
            ++end;
        // For " a b " the rounds push "a" and "b", then the last space starts a third round with
        // start and end both at 5, which pushes the empty word. Callers must expect it.
        words.push_back(text.substr(start, end - start));
    }
    return words;
}

// With the pattern "," the text "a, ,b" gives "a", "" and "b" when keepEmpty is set, else "a" and
// "b". A malformed pattern makes the regex constructor throw.
std::vector<std::string> Utils::split(const std::string &text, const std::string &pattern, bool keepEmpty)
{
    std::vector<std::string> pieces;
    const boost::regex expression(pattern);
    std::string rest = text;
    boost::smatch match;
    // An empty match would leave rest as long as before and loop for ever, so it ends the search.
    while (boost::regex_search(rest, match, expression) && match.length(0) > 0) {
        std::string piece = trim(match.prefix().str());
        if (!piece.empty() || keepEmpty)
            pieces.push_back(piece);
        // match points into rest, so the prefix has to be taken before this assignment replaces
        // the string.
        rest = match.suffix().str();
    }
    std::string last = trim(rest);
    if (!last.empty() || keepEmpty)
        pieces.push_back(last);
    return pieces;
}

// "dir" and "dir/" both give "dir/f" for the name "f", an empty directory gives "./f", and an
// empty name leaves the directory unchanged.
std::string Utils::combine(const std::string &directory, const std::string &name)
{
    if (directory.empty())
        return "./" + name;
    const bool needSlash = directory.back() != '/' && !name.empty();
    return directory + (needSlash ? "/" : "") + name;
}

bool Utils::startWith(const std::string &text, const std::string &prefix, bool caseSensitive)
{
    if (prefix.empty())
        return true;
    if (text.size() < prefix.size())
        return false;
    return sameBytes(text.data(), prefix.data(), prefix.size(), caseSensitive);
}

bool Utils::endWith(const std::string &text, const std::string &suffix, bool caseSensitive)
{
    if (suffix.empty())
        return true;
    // A name that is only the ending (".gx") is not a file of that type.
    if (text.size() <= suffix.size())
        return false;
    return sameBytes(text.data() + text.size() - suffix.size(), suffix.data(), suffix.size(), caseSensitive);
}

bool Utils::isThreadExists(pthread_t thread)
{
    if (thread == 0)
        return false;
    // Signal 0 delivers nothing; only the check for the thread is made.
    return pthread_kill(thread, 0) != ESRCH;
}

// Returns 0 also when no process matched. A failed kill does not end the walk, and the last
// failure becomes the result.
int Utils::killall(const std::string &name)
{
    const std::string proc = tessaro::rootPath("/proc");
    std::unique_ptr<DIR, int (*)(DIR *)> dir(opendir(proc.c_str()), closedir);
    if (!dir) {
        int error = errno;
        ZTSDK_LOG("Utils: opendir '/proc' error, %s", std::strerror(error));
        return -error;
    }
    int result = 0;
    while (struct dirent *entry = readdir(dir.get())) {
        // Only process folders: their names are the process numbers.
        if (!isDecimal(entry->d_name))
            continue;
        // A process can end between readdir and this open; it is then skipped, not reported.
        std::ifstream status(proc + "/" + entry->d_name + "/status");
        std::string firstLine;
        if (!status || !std::getline(status, firstLine))
            continue;
        // The line reads "Name:" followed by the name, so words[1] is the name. Linux cuts it to
        // 15 bytes, so a longer argument does not match.
        std::vector<std::string> words = split(firstLine);
        if (words.size() < 2 || words[1] != name)
            continue;
        if (::kill(static_cast<pid_t>(std::atol(entry->d_name)), SIGKILL) != 0) {
            int error = errno;
            ZTSDK_LOG("Utils: kill SIGKILL %s error, %s", entry->d_name, std::strerror(error));
            result = -error;
        }
    }
    return result;
}

int Utils::system(const std::string &commandLine, int timeoutMs)
{
    std::vector<std::string> argv;
    for (const std::string &word : split(commandLine))
        if (!word.empty())
            argv.push_back(word);
    // A blank command line counts as success and starts nothing.
    if (argv.empty())
        return 0;
    tessaro::ProcessOptions options;
    options.captureOutput = true;  // read and thrown away, so a chatty command never blocks
    tessaro::ProcessResult run = tessaro::runProcess(argv, timeoutMs, options);
    if (!run.started) {
        ZTSDK_LOG("system: start error, %s", run.errorText.c_str());
        return -1;
    }
    if (!run.ok()) {
        // The status is logged in the form wait() uses: exit code 2 shows as 512 (2 << 8), while a
        // signal shows as its own number.
        ZTSDK_LOG("system: cmd (%s) return status (%d), return value(%d)", commandLine.c_str(),
                  run.signal != 0 ? run.signal : run.exitCode << 8, run.exitCode);
        return -1;
    }
    return 0;
}

}  // namespace ztsdk
