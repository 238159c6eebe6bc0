// Board replies assembled byte by byte by Serial::recv from a real pseudo-
// terminal: every reply it hands over must be exactly the bytes that came, in
// order, up to a line end, and nothing may be read past its buffer.
#include "serial/serial.h"

#include "platform/timescale.h"

#include <QtCore/QtGlobal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {
int g_master = -1;
Serial *g_serial = nullptr;

void check(bool ok)
{
    if (!ok)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static tessaro::ScopedTimeScale fast(1e-4);  // the reply waits
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    g_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (g_master < 0 || grantpt(g_master) != 0 || unlockpt(g_master) != 0)
        std::abort();
    struct termios raw {};
    tcgetattr(g_master, &raw);
    cfmakeraw(&raw);
    tcsetattr(g_master, TCSANOW, &raw);
    g_serial = new Serial(ptsname(g_master));
    if (g_serial->open() != 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Fits the terminal's input queue, so every byte is there before the reads.
    if (size > 2048)
        return 0;
    const std::string input(reinterpret_cast<const char *>(data), size);
    if (size > 0 && ::write(g_master, data, size) != static_cast<ssize_t>(size))
        return 0;
    size_t at = 0;
    for (;;) {
        std::string reply;
        const int got = g_serial->recv(reply);
        if (got < 0)
            break;
        check(got > 0 && static_cast<size_t>(got) <= static_cast<size_t>(Serial::MAX_COM_BUF));
        check(at + static_cast<size_t>(got) <= size);
        const std::string chunk = input.substr(at, static_cast<size_t>(got));
        at += static_cast<size_t>(got);
        if (got == Serial::MAX_COM_BUF && chunk.back() != '\n') {
            check(reply == Serial::READ_FAILED_TEXT);  // a full buffer without a line end is no reply
            continue;
        }
        check(chunk.size() >= static_cast<size_t>(Serial::MIN_REPLY_LEN) && chunk.back() == '\n');
        check(reply == std::string(chunk.c_str()));  // up to a zero byte, as the parsers read it
    }
    g_serial->tcflush();  // a tail without a line end goes, as after a failed read
    return 0;
}
