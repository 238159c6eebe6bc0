/*
 * Opens serial devices and sets them up as a text line or a raw framed line. Both set-ups start
 * from the port's current attributes, change chosen flags and write the result back at once, so
 * the other flags keep their state. The text set-up also hands out the earlier attributes, which
 * restoreAttributes() puts back.
 */
#include "platform/terminalport.h"

#include <fcntl.h>
#include <unistd.h>

namespace tessaro {

int openTerminal(const std::string &device, bool nonBlockingOpen)
{
    int flags = O_RDWR | O_NOCTTY | O_CLOEXEC;
    if (nonBlockingOpen)
        flags |= O_NONBLOCK;
    const int fd = ::open(device.c_str(), flags);
    // Clears O_NONBLOCK, the only status flag set above; with it left on, reads would return at
    // once instead of waiting for VTIME.
    if (fd >= 0 && nonBlockingOpen)
        ::fcntl(fd, F_SETFL, 0);
    return fd;
}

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

void makeTextLineAttributes(struct termios &t, int baud, int vtimeTenths)
{
    t.c_iflag &= ~tcflag_t(ICRNL);
    t.c_oflag &= ~tcflag_t(ONLCR);
    t.c_lflag &= ~tcflag_t(ICANON | ECHO);
    // With VMIN 0 a read returns as soon as bytes arrive, or gives 0 after VTIME tenths of a
    // second: 5 waits up to 0.5 s, 0 not at all. cc_t holds one byte, so the range is 0 to 255.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = cc_t(vtimeTenths);
    cfsetispeed(&t, baudToSpeed(baud));
    cfsetospeed(&t, baudToSpeed(baud));
}

void makeRawAttributes(struct termios &t, int baud, int dataBits, char parity, int stopBits, int vtimeTenths)
{
    t.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    t.c_oflag &= ~tcflag_t(OPOST);
    t.c_lflag &= ~tcflag_t(ECHO | ECHOE | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = cc_t(vtimeTenths);
    const speed_t speed = baudToSpeed(baud);
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);

    // The size is a field of several bits, so it is cleared before the new one is set; otherwise
    // old and new bits would mix, as CS6 and CS7 together make CS8.
    t.c_cflag &= ~tcflag_t(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    switch (dataBits) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    default: t.c_cflag |= CS8; break;
    }
    // CREAD turns the receiver on, and CLOCAL ignores the modem control lines, so a missing
    // carrier does not matter.
    t.c_cflag |= CREAD | CLOCAL;
    if (parity == 'E' || parity == 'e') {
        t.c_cflag |= PARENB;
        t.c_iflag |= INPCK;
    } else if (parity == 'O' || parity == 'o') {
        // PARENB alone means even parity; PARODD turns it to odd.
        t.c_cflag |= PARENB | PARODD;
        t.c_iflag |= INPCK;
    } else {
        t.c_iflag &= ~tcflag_t(INPCK);
    }
    if (stopBits == 2)
        t.c_cflag |= CSTOPB;
}

int setTextLine(int fd, int baud, int vtimeTenths, struct termios &saved)
{
    if (::tcgetattr(fd, &saved) != 0)
        return -1;
    // The changes go into a copy, so saved keeps what the port had.
    struct termios working = saved;
    makeTextLineAttributes(working, baud, vtimeTenths);
    return ::tcsetattr(fd, TCSANOW, &working) == 0 ? 0 : -1;
}

int restoreAttributes(int fd, const struct termios &saved)
{
    return ::tcsetattr(fd, TCSANOW, &saved) == 0 ? 0 : -1;
}

int setRawLine(int fd, int baud, int dataBits, char parity, int stopBits, int vtimeTenths)
{
    struct termios t {};
    if (::tcgetattr(fd, &t) != 0)
        return -1;
    makeRawAttributes(t, baud, dataBits, parity, stopBits, vtimeTenths);
    (void)::tcsetattr(fd, TCSANOW, &t);
    return 0;
}

}  // namespace tessaro
