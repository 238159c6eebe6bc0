#pragma once
// The pure parts of the slicer's commands: argument rules, names, the
// thumbnail of a gx header. No I/O here, so each rule can be tested and
// fuzzed on its own.
#include <cstdint>
#include <string>

namespace lan {

// The first line of a G1/G92 argument text, trimmed at its ends; false when
// that line holds a "~" or a control character (it would reach the board as a
// second command or garble the frame), or when more than line ends follow it.
bool singleLineArgs(const std::string &args, std::string &line);

// The integer after the first capital "S" up to the next blank (0 when none or
// not a number), as M104 and M140 read it.
int temperatureArg(const std::string &args);

// M28's arguments: "<size> 0:/user/<name>". False when they do not match. A
// size too large for 64 bits reads as the largest one, as the command server
// reads it: no storage has room for it.
bool parseUploadArgs(const std::string &args, int64_t &size, std::string &remotePath, std::string &name);

// A name the slicer may store under "/data": not empty, no "/", not "." or
// "..", no control character.
bool acceptableFileName(const std::string &name);

// M23's file name: the trimmed arguments without "0:/user/" and "/data/".
std::string printFileName(const std::string &args);

// M146's switch: true (light on) when the first word is "r255".
bool lightOn(const std::string &args);

// M114: words 1 to 4 of the board's reply, trimmed; empty when there are none.
std::string positionText(const std::string &boardReply);

// M610's printer name, trimmed; false when it holds a control character
// (it would break the keyed settings file it is stored in).
bool printerName(const std::string &args, std::string &name);

// The thumbnail of a gx file from its 60-byte header.
struct ThumbnailRange {
    uint32_t start = 0;
    uint32_t length = 0;
};
// No preview is anywhere near this large; a header claiming more is corrupt.
constexpr uint32_t kMaxThumbnailBytes = 1024 * 1024;
bool thumbnailRange(const unsigned char *header, size_t headerSize, uint64_t fileSize, ThumbnailRange &range);

}  // namespace lan
