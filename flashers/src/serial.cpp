// Serial port of the flashers.
#include "flashers/serial.h"

#include <cerrno>
#include <sys/select.h>
#include <unistd.h>

#include "flashers/board.h"
#include "platform/terminalport.h"
#include "platform/timescale.h"

namespace flashers {

// Opens and sets up a serial line and moves bytes over it, leaving the terminal details to the
// tessaro helpers. The descriptor from serialOpen goes to serialWrite and serialRead, and at the
// end to serialClose. Both transfers loop until the full length is done or an error, a limit or a
// stop request ends them.
speed_t baudToSpeed(int baud)
{
    return tessaro::baudToSpeed(baud);
}

void makeRawAttributes(struct termios &t, int baud, int dataBits, char parity, int stopBits,
                       const SerialSettings &settings)
{
    tessaro::makeRawAttributes(t, baud, dataBits, parity, stopBits, settings.vtimeTenths);
}

int serialOpen(const std::string &device, int baud, int dataBits, char parity, int stopBits,
               const SerialSettings &settings)
{
    const int fd = tessaro::openTerminal(device, settings.nonBlockingOpen);
    if (fd <= 0)
        return fd;

    // On failure the descriptor is closed here, since the caller only gets -1 and could not close
    // it.
    if (tessaro::setRawLine(fd, baud, dataBits, parity, stopBits, settings.vtimeTenths) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Waits for pending output to be sent, then drops input that was received but not read.
void serialFlush(int fd)
{
    ::tcdrain(fd);
    ::tcflush(fd, TCIFLUSH);
}

int serialClose(int fd)
{
    serialFlush(fd);
    ::close(fd);
    return 0;
}

int serialWrite(int fd, const uint8_t *bytes, size_t len)
{
    // A write of nothing is tried again, a few times, before it counts as failed.
    constexpr int kMaxEmptyWrites = 100;
    size_t done = 0;
    int empty = 0;
    while (done < len) {
        const ssize_t n = ::write(fd, bytes + done, len - done);
        if (n < 0) {
            // An interrupted write goes on unless a stop was requested; then the result is -1,
            // even if part was sent.
            if (errno == EINTR && !stopRequested())
                continue;
            return -1;
        }
        if (n == 0) {
            // The count covers the whole call and progress does not reset it: the 101st empty
            // write fails.
            if (++empty > kMaxEmptyWrites)
                return -1;
            ::usleep(1000);
            continue;
        }
        done += size_t(n);
    }
    return int(done);
}

int serialRead(int fd, uint8_t *buffer, size_t len, const SerialSettings &settings)
{
    // The wait judges the boot loader by its silence: it has the silence scale.
    const int64_t limitUs = tessaro::silenceScaledMs(int64_t(settings.waitLimitMs)) * 1000;
    size_t got = 0;
    int64_t idleUs = 0;
    while (got < len) {
        if (stopRequested())
            return kReadFailed;
        fd_set readable;
        // select changes the set and may change the timeout, so both are built anew each round.
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        struct timeval tv;
        // A limit of 2500 ms becomes 2 s and 500000 us.
        tv.tv_sec = limitUs / 1000000;
        tv.tv_usec = limitUs % 1000000;
        const int r = ::select(fd + 1, &readable, nullptr, nullptr, &tv);
        if (r < 0) {
            if (errno == EINTR && !stopRequested())
                continue;
            return kReadFailed;
        }
        if (r == 0)
            return kReadTimedOut;
        const ssize_t n = ::read(fd, buffer + got, len - got);
        if (n > 0) {
            got += size_t(n);
            // Any byte restarts the wait, so the limit bounds a silence and not the whole read.
            idleUs = 0;
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            return kReadFailed;  // a port that hung up stays "readable" for ever
        } else {
            // Readable but nothing came: count it against the wait limit.
            ::usleep(1000);
            idleUs += 1000;
            if (idleUs >= limitUs)
                return kReadTimedOut;
        }
    }
    return kReadOk;
}

}  // namespace flashers
