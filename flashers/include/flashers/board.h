#pragma once
// The board as both flashers drive it: reset pulse, stop requests from
// signals, and the small end-of-run chores.
#include <string>

namespace flashers {

// Pulses the reset line: prints "stm32 reset", low 200 ms, high 200 ms.
void stm32Reboot();

// SIGINT, SIGTERM and SIGHUP only raise a stop request (no restart of system
// calls), so waits and loops end and the program's exit path still puts the
// board's lines back.
void installStopHandlers();
bool stopRequested();

// Creates the file empty when missing, else updates its time.
void touchMarker(const std::string &path);

// Prints and flushes standard output at once (progress dots).
void printNow(const char *text);

}  // namespace flashers
