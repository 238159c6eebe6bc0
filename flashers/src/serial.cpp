// Serial port of the flashers.
#include "flashers/serial.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/select.h>
#include <unistd.h>

#include "flashers/board.h"
#include "platform/timescale.h"

namespace flashers {

speed_t baudToSpeed(int baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 1800: return B1800;
    case 4800: return B4800;
    case 9600: return B9600;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B19200;
    }
}

void makeRawAttributes(struct termios &t, int baud, int dataBits, char parity, int stopBits,
                       const SerialSettings &settings)
{
    t.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    t.c_oflag &= ~tcflag_t(OPOST);
    t.c_lflag &= ~tcflag_t(ECHO | ECHOE | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = cc_t(settings.vtimeTenths);
    const speed_t speed = baudToSpeed(baud);
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);

    t.c_cflag &= ~tcflag_t(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    switch (dataBits) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    default: t.c_cflag |= CS8; break;
    }
    t.c_cflag |= CREAD | CLOCAL;
    if (parity == 'E' || parity == 'e') {
        t.c_cflag |= PARENB;
        t.c_iflag |= INPCK;
    } else if (parity == 'O' || parity == 'o') {
        t.c_cflag |= PARENB | PARODD;
        t.c_iflag |= INPCK;
    } else {
        t.c_iflag &= ~tcflag_t(INPCK);
    }
    if (stopBits == 2)
        t.c_cflag |= CSTOPB;
}

int serialOpen(const std::string &device, int baud, int dataBits, char parity, int stopBits,
               const SerialSettings &settings)
{
    int flags = O_RDWR | O_NOCTTY | O_CLOEXEC;
    if (settings.nonBlockingOpen)
        flags |= O_NONBLOCK;
    const int fd = ::open(device.c_str(), flags);
    if (fd <= 0)
        return fd;
    ::fcntl(fd, F_SETFL, 0);  // reads and writes block from here on

    struct termios t {};
    if (::tcgetattr(fd, &t) != 0) {
        ::close(fd);
        return -1;
    }
    makeRawAttributes(t, baud, dataBits, parity, stopBits, settings);
    // Some devices (a pseudo-terminal among them) ignore parity, and the C
    // library may then refuse a change of parity alone with EINVAL; what the
    // port took is what tcgetattr reads back, so that is not fatal.
    (void)::tcsetattr(fd, TCSANOW, &t);
    return fd;
}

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
            if (errno == EINTR && !stopRequested())
                continue;
            return -1;
        }
        if (n == 0) {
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
    const int64_t limitUs = tessaro::scaledUs(int64_t(settings.waitLimitMs) * 1000);
    size_t got = 0;
    int64_t idleUs = 0;
    while (got < len) {
        if (stopRequested())
            return kReadFailed;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        struct timeval tv;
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
