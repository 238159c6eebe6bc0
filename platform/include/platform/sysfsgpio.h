#pragma once
// The sysfs GPIO interface, for the application and both flashers: a line is
// exported through "<class folder>/export", and its files ("direction",
// "edge", "value") are read and written in "<lines folder>/gpio<N>/", where
// the lines folder is the class folder or the board's own device folder.
// Results are 0 or a negated errno.
#include <string>

namespace tessaro::gpio {

// What follows each written word: nothing (the exact bytes), or a line end.
constexpr const char *kBare = "";
constexpr const char *kLineEnd = "\n";

// "<linesDir>/gpio<line>/<name>".
std::string lineFile(const std::string &linesDir, unsigned line, const char *name);
// True when the class folder has an entry for the line.
bool exported(unsigned line);
// Writes the line's number to "export" ("unexport") unless it already is (is
// not), then gives the entry up to settleMs to appear (go): the kernel is
// immediate, a slow udev or an emulation may not be. -errno when the control
// file cannot be opened or written.
int exportLine(unsigned line, const char *end, int settleMs);
int unexportLine(unsigned line, const char *end, int settleMs);
// Replaces an existing attribute file's content with text + end in one write;
// -EEXIST when the file does not exist.
int writeAttribute(const std::string &path, const std::string &text, const char *end);
// A line's level from its value file: "0" is low, anything else (an empty
// file too) high. -EEXIST when the file does not exist.
int readLevel(const std::string &path, unsigned *value);
// The same from an open value file, read again from its start.
int readLevel(int fd, unsigned *value);

}  // namespace tessaro::gpio
