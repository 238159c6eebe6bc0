#pragma once
// The termios serial port of the boards, for the application and both
// flashers: opening the device, the rate table and the two line set-ups they
// use (the application's text line, the flashers' raw framed line).
#include <string>
#include <termios.h>

namespace tessaro {

// Opens a terminal device for reading and writing, never as the controlling
// terminal. nonBlockingOpen: open with O_NONBLOCK (a port without carrier does
// not hold the open), cleared again at once so reads and writes block.
// The descriptor, or -1 with errno set.
int openTerminal(const std::string &device, bool nonBlockingOpen = false);

// The termios rate for a baud rate; unknown rates give 19200.
speed_t baudToSpeed(int baud);

// The application's line: carriage-return translation (ICRNL, ONLCR), canonical
// input and echo off, VMIN 0, VTIME as given, the rate; every other flag (size,
// parity, flow control, signal characters, output processing) as the port had it.
void makeTextLineAttributes(struct termios &t, int baud, int vtimeTenths);

// A raw line (no input or output processing, no echo, no signals) with the given
// framing: dataBits 5 to 8, parity 'E', 'O' or none, 1 or 2 stop bits; no
// hardware flow control, VMIN 0, VTIME as given.
void makeRawAttributes(struct termios &t, int baud, int dataBits, char parity, int stopBits, int vtimeTenths);

// The set-ups applied to an open port: the only place that calls tcgetattr and
// tcsetattr. setTextLine keeps what the port had in `saved` (for
// restoreAttributes); 0, or -1 with errno set.
int setTextLine(int fd, int baud, int vtimeTenths, struct termios &saved);
int restoreAttributes(int fd, const struct termios &saved);
// A raw line as makeRawAttributes makes it. Some devices (a pseudo-terminal
// among them) ignore parity, and the C library may then refuse a change of
// parity alone: what the port took stands, so only a failed read is an error.
int setRawLine(int fd, int baud, int dataBits, char parity, int stopBits, int vtimeTenths);

}  // namespace tessaro
