// Fuzzes the LAN command line parser: any bytes, cut anywhere, must give the
// same commands as the same bytes in one piece, and no command may carry a
// second line inside its arguments.
#include "src/CommServer.h"
#include "src/CommandStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

// Present when a sanitizer runtime is linked in.
extern "C" void __sanitizer_set_report_fd(void *fd) __attribute__((weak));

namespace {

int g_stderr = -1;  // the fuzzer's own standard error
int g_null = -1;

std::vector<ztsdk::Command> parse(const uint8_t *data, size_t size, const std::vector<size_t> &cuts)
{
    ztsdk::CommandStream stream;
    std::vector<ztsdk::Command> commands;
    size_t start = 0;
    for (size_t i = 0; i <= cuts.size(); ++i) {
        const size_t end = i < cuts.size() ? cuts[i] : size;
        size_t at = start;
        while (at < end) {
            ztsdk::Command command;
            bool found = false;
            at += stream.feed(reinterpret_cast<const char *>(data) + at, end - at, command, found);
            if (found)
                commands.push_back(command);
        }
        start = end;
    }
    return commands;
}

std::string withoutLineEnd(std::string args)
{
    while (!args.empty() && (args.back() == '\n' || args.back() == '\r'))
        args.pop_back();
    return args;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The parser logs every line that is no command on standard error, as the
    // fuzzer does its progress: only the parser's lines are dropped, and a
    // sanitizer's report always reaches the real standard error.
    g_stderr = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
    g_null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (g_stderr >= 0 && __sanitizer_set_report_fd != nullptr)
        __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<intptr_t>(g_stderr)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes choose where the rest is cut.
    const unsigned step = 1u + data[0] % 17u;
    const unsigned seed = data[1];
    data += 2;
    size -= 2;

    std::vector<size_t> cuts;
    for (size_t at = step + seed % step; at < size; at += step + (at * seed) % 7)
        cuts.push_back(at);

    std::fflush(stderr);
    if (g_stderr >= 0 && g_null >= 0)
        ::dup2(g_null, 2);
    const auto whole = parse(data, size, {});
    const auto pieces = parse(data, size, cuts);
    if (g_stderr >= 0)
        ::dup2(g_stderr, 2);
    if (whole.size() != pieces.size())
        std::abort();
    for (size_t i = 0; i < whole.size(); ++i) {
        const ztsdk::Command &a = whole[i];
        const ztsdk::Command &b = pieces[i];
        // A command ended by a lone CR is answered at once, so only whether
        // the LF of a split CR LF is in its arguments may depend on the cuts.
        if (a.letter != b.letter || a.number != b.number || withoutLineEnd(a.args) != withoutLineEnd(b.args) ||
            a.tooLong != b.tooLong)
            std::abort();
        if ((a.letter != "G" && a.letter != "M") || a.number < 0)
            std::abort();
        if (a.args.size() > ztsdk::CommandStream::kMaxLine)
            std::abort();
        // A line end may only close the arguments; an upload's line ends
        // only at a LF, so a CR may stand inside it.
        const bool upload = a.letter == "M" && a.number == 28;
        const size_t end = a.args.find_first_of(upload ? "\n" : "\r\n");
        if (upload) {
            if (end != std::string::npos && end + 1 != a.args.size())
                std::abort();
        } else {
            if (end != std::string::npos && end + 2 < a.args.size())
                std::abort();
            if (end != std::string::npos && end + 2 == a.args.size() && a.args.substr(end) != "\r\n")
                std::abort();
        }
        (void)ztsdk::CommServer::announcedSize(a.args);
    }
    return 0;
}
