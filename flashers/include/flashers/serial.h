#pragma once
// The board's serial line (termios). Both flashers use 8 data bits, even
// parity and 1 stop bit; they differ in open mode and timing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <termios.h>

namespace flashers {

struct SerialSettings {
    bool nonBlockingOpen;  // open with O_NONBLOCK, cleared again at once
    int vtimeTenths;       // inter-byte read time (VTIME)
    int waitLimitMs;       // one wait in serialRead, before the silence scale
};

constexpr SerialSettings kRomloaderSerial{true, 20, 2000};
constexpr SerialSettings kMcupatchSerial{false, 50, 5000};

constexpr int kDefaultBaud = 115200;

// Results of serialRead.
constexpr int kReadOk = 0;
constexpr int kReadFailed = -1;
constexpr int kReadTimedOut = -2;

// Fills t with the raw mode, rate and framing that serialOpen applies.
void makeRawAttributes(struct termios &t, int baud, int dataBits, char parity, int stopBits,
                       const SerialSettings &settings);
// The termios rate for a baud rate; unknown rates give 19200.
speed_t baudToSpeed(int baud);

// Descriptor, or 0 or less on failure.
int serialOpen(const std::string &device, int baud, int dataBits, char parity, int stopBits,
               const SerialSettings &settings);
// Lets pending output leave, then discards input that arrived before: flushing
// output on a UART (or a pseudo-terminal) would throw away bytes not yet sent.
void serialFlush(int fd);
int serialClose(int fd);
// Writes every byte; the count on success, -1 on failure.
int serialWrite(int fd, const uint8_t *bytes, size_t len);
// 0 when len bytes arrived, kReadFailed when waiting failed, kReadTimedOut
// when one wait passed the settings' limit with nothing to read.
int serialRead(int fd, uint8_t *buffer, size_t len, const SerialSettings &settings);

}  // namespace flashers
