// Framing, reply reading and the start handshake on the board's serial port.
#include "serial/serial.h"

#include "platform/terminalport.h"
#include "platform/timescale.h"

#include <QDebug>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/select.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
constexpr int kBaud = 115200;
constexpr int kReadWaitTenths = 10;  // a read returns with nothing after 1.0 s
}  // namespace

const char *const Serial::READ_FAILED_TEXT = "read data failed,please retry\n";

Serial::Serial(const std::string &path) : m_path(path) {}

Serial::~Serial() { close(); }

int Serial::open()
{
    if (m_fd >= 0)
        return 0;
    m_fd = tessaro::openTerminal(m_path);
    if (m_fd < 0) {
        m_errmsg = std::strerror(errno);
        return -1;
    }
    if (tessaro::setTextLine(m_fd, kBaud, kReadWaitTenths, m_saved) != 0) {
        m_errmsg = std::strerror(errno);
        return -1;
    }
    return 0;
}

int Serial::close()
{
    if (m_fd < 0)
        return 0;
    if (tessaro::restoreAttributes(m_fd, m_saved) != 0) {
        m_errmsg = std::strerror(errno);
        return -1;
    }
    ::close(m_fd);
    m_fd = -1;
    m_have = 0;
    m_frameAnswered = false;
    return 0;
}

int Serial::send(const std::string &code)
{
    if (code.size() > static_cast<size_t>(MAX_CODE_LEN)) {
        m_errmsg = "message size is too long";
        return -1;
    }
    // Built in place: the frame's room is reused from one command to the next.
    m_codeSent.assign(1, '~').append(code).append("\r\n", 2);
    if (m_fd < 0) {
        m_errmsg = std::strerror(EBADF);
        return -1;
    }

    // The whole frame or a failure: a partly written command would reach the
    // board as garbage followed by the next frame. A write cut short by a
    // signal (an alarm among them) is continued, so no signal is blocked
    // around it: that saves two system calls an exchange.
    const char *p = m_codeSent.data();
    size_t left = m_codeSent.size();
    m_frameAnswered = false;
    while (left > 0) {
        ssize_t n = ::write(m_fd, p, left);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            m_errmsg = std::strerror(errno);
            return -1;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return 0;
}

ssize_t Serial::timedRead(void *room, size_t size)
{
    // The read time-out judges the board by its silence: it has the silence
    // scale. Unscaled, the port's own read time-out (VTIME) does the waiting;
    // a scaled run waits with poll so the time-out shrinks with it.
    if (tessaro::silenceScale() != 1.0) {
        struct pollfd p = {m_fd, POLLIN, 0};
        int n = ::poll(&p, 1, static_cast<int>(tessaro::silenceScaledMs(READ_TIMEOUT_MS)));
        if (n < 0)
            return errno == EINTR ? 0 : -1;
        if (n == 0)
            return 0;
    }
    ssize_t n = ::read(m_fd, room, size);
    if (n < 0 && errno == EINTR)
        return 0;
    return n;
}

int Serial::recv(std::string &reply)
{
    reply = READ_FAILED_TEXT;
    if (m_fd < 0)
        return -1;

    int pauses = 0;
    for (;;) {
        // Complete: at least 3 bytes up to a line feed. Everything up to the last
        // line feed is the reply (lines that came together stay together); an
        // unfinished line after it is kept in the room for the next reply.
        if (m_have >= MIN_REPLY_LEN) {
            const void *lf = ::memrchr(m_room, '\n', static_cast<size_t>(m_have));
            const int end = lf ? static_cast<int>(static_cast<const char *>(lf) - m_room) + 1 : 0;
            if (end >= MIN_REPLY_LEN) {
                reply.assign(m_room, strnlen(m_room, static_cast<size_t>(end)));
                m_frameAnswered = true;
                m_have -= end;
                if (m_have > 0)
                    std::memmove(m_room, m_room + end, static_cast<size_t>(m_have));
                return end;
            }
            if (m_have >= MAX_COM_BUF) {
                m_have = 0;
                qWarning() << "serial/Serial.cpp" << "recv" << __LINE__
                           << " n_have_read >= MAX_COM_BUF - 2. not run this";
                return MAX_COM_BUF;
            }
        }
        const ssize_t n = timedRead(m_room + m_have, static_cast<size_t>(MAX_COM_BUF - m_have));
        if (n < 0) {
            std::printf("Serial No Response %s\n", std::strerror(errno));
            std::fflush(stdout);
            return -1;
        }
        m_have += static_cast<int>(n);
        if (n > 0)
            continue;
        if (pauses < MAX_EMPTY_READ_PAUSES) {
            ++pauses;
            tessaro::scaledSleepMs(EMPTY_READ_PAUSE_MS);
            continue;
        }
        // What came stays in the room: its line may still end (tcflush drops it).
        qWarning() << "serial/Serial.cpp" << "recv" << __LINE__ << " read count timeout.";
        return -1;
    }
}

int Serial::dumpWrite(int fd, char *bytes, int count)
{
    int done = 0;
    while (done < count) {
        ssize_t n = ::write(fd, bytes + done, static_cast<size_t>(count - done));
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return -1;
        }
        done += static_cast<int>(n);
    }
    return count;
}

int Serial::dumpRead(int fd, unsigned char *room, int count)
{
    int have = 0;
    while (have < count) {
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        int64_t us = tessaro::scaledUs(1000000);
        struct timeval tv = {static_cast<time_t>(us / 1000000), static_cast<suseconds_t>(us % 1000000)};
        int r = ::select(fd + 1, &set, nullptr, nullptr, &tv);
        if (r < 0)
            return -1;
        if (r == 0)
            return -2;
        ssize_t n = ::read(fd, room + have, static_cast<size_t>(count - have));
        if (n < 0)
            return -1;
        have += static_cast<int>(n);
    }
    return 0;
}

int Serial::dumpBoot()
{
    if (m_fd < 0)
        return -1;
    int last = 0;
    for (int attempt = 0; attempt < HANDSHAKE_TRIES; ++attempt) {
        char byte = HANDSHAKE_BYTE;
        if (dumpWrite(m_fd, &byte, 1) != 1) {
            last = -1;
            continue;
        }
        unsigned char answer = 0;
        last = dumpRead(m_fd, &answer, 1);
        if (last == 0 && answer == ACK) {
            qCritical() << "serial/Serial.cpp" << "dumpBoot receive ACK";
            qCritical() << "serial/Serial.cpp" << "ret == 0";
            return 0;
        }
        if (last == 0)
            last = -3;  // a byte, but not ACK
    }
    if (last == -1)
        qCritical() << "serial/Serial.cpp" << "failed";
    else
        qCritical() << "serial/Serial.cpp" << "timed-out";
    return -1;
}

void Serial::tcflush()
{
    // Bytes read but not yet handed over are stale input like the queues'.
    m_have = 0;
    if (m_fd < 0)
        return;
    // Flushing empty queues changes nothing, but on some drivers it still wakes
    // the far side; look first, so the common case costs no wake-up. Once the
    // board has answered the last frame it has taken all of it, so only the
    // input can hold anything and one look does.
    int pendingIn = 0;
    int pendingOut = 0;
    if (::ioctl(m_fd, FIONREAD, &pendingIn) == 0 && pendingIn == 0 &&
        (m_frameAnswered || (::ioctl(m_fd, TIOCOUTQ, &pendingOut) == 0 && pendingOut == 0)))
        return;
    ::tcflush(m_fd, TCIOFLUSH);
}

void Serial::discardLateReply(int waitMs)
{
    m_have = 0;  // the start of the late reply, when a read had taken it
    if (m_fd < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(tessaro::scaledMs(waitMs));
    char room[MAX_COM_BUF];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        struct pollfd p = {m_fd, POLLIN, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        const ssize_t got = ::read(m_fd, room, sizeof room);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || std::memchr(room, '\n', static_cast<size_t>(got)) != nullptr)
            return;
    }
}

void Serial::drain()
{
    if (m_fd >= 0)
        ::tcdrain(m_fd);
}

std::string Serial::cleanSerialBuff()
{
    std::string out;
    for (int i = 0; i < m_have; ++i) {
        if (m_room[i] != '\0')
            out.push_back(m_room[i]);
    }
    m_have = 0;
    if (m_fd < 0)
        return out;
    for (;;) {
        char c = 0;
        ssize_t n = timedRead(&c, 1);
        if (n <= 0)
            break;
        if (c != '\0')
            out.push_back(c);
    }
    return out;
}
